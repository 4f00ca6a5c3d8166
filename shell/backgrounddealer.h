// The program's dealer: every deal on a thread of its own, so the window
// goes on painting, its menus open and its questions work while a deal is
// made. A deal ordered ahead runs at the lowest priority the system has
// (its threads take only time no one else wants), so that the round's own
// frames never wait for it. A deal no longer wanted stops at once; so do
// all of them when the dealer goes (the program ends), which waits for its
// threads: nothing runs on behind it.
#pragma once

#include <QObject>
#include <list>
#include <memory>
#include <optional>

#include "game/dealing.h"

namespace quadrilla {

class BackgroundDealer final : public QObject, public Dealer {
  Q_OBJECT

 public:
  explicit BackgroundDealer(QObject* parent = nullptr);
  ~BackgroundDealer() override;

  void Order(const DealOrder& order) override;
  void OrderAhead(const std::optional<DealOrder>& order) override;

  // How many deal threads run, stopped ones that have not yet ended
  // included (for tests: none once every deal is in).
  int ThreadsRunning() const;

 private:
  struct Job;
  void Start(std::unique_ptr<Job>& slot, const DealOrder& order, bool ahead);
  void Stop(std::unique_ptr<Job>& slot);
  void Finished(int id, bool ahead, const Board& board, const RandomSource& drawn);
  void ReapStopped();

  int jobsStarted_ = 0;
  std::unique_ptr<Job> round_;  // the deal a round waits for
  std::unique_ptr<Job> ahead_;  // the deal ordered ahead
  std::list<std::unique_ptr<Job>> stopped_;  // told to stop, not yet ended
};

}  // namespace quadrilla
