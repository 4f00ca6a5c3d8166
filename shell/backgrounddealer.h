// The program's dealer: every deal on a thread of its own, so the window
// goes on painting, its menus open and its questions work while a deal is
// made. A deal ordered ahead runs at the lowest priority the system has
// (its threads take only time no one else wants), so that the round's own
// frames never wait for it. A deal no longer wanted stops at once; so do
// all of them when the dealer goes (the program ends), which waits for its
// threads: nothing runs on behind it. The window's thread never waits for
// a deal's thread: one thread of the dealer's own joins them as they end.
#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "game/dealing.h"

namespace quadrilla {

class BackgroundDealer final : public QObject, public Dealer {
  Q_OBJECT

 public:
  explicit BackgroundDealer(QObject* parent = nullptr);
  ~BackgroundDealer() override;

  void Order(const DealOrder& order) override;
  void OrderAhead(const std::optional<DealOrder>& order) override;

  // How many deals are being made: the round's and the one ahead.
  int DealsInFlight() const { return (round_ != nullptr) + (ahead_ != nullptr); }

 private:
  struct Job;
  // Joins the threads of the jobs handed to it, in turn, on a thread of its
  // own; gone, it has joined them all.
  class Reaper {
   public:
    Reaper();
    ~Reaper();
    void Take(std::unique_ptr<Job> job);

   private:
    void Run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::unique_ptr<Job>> jobs_;
    bool closing_ = false;
    std::thread thread_;  // last: it starts once the rest is there
  };

  void Start(std::unique_ptr<Job>& slot, const DealOrder& order, bool ahead);
  void Stop(std::unique_ptr<Job>& slot);
  void Finished(int id, bool ahead, const Board& board, const RandomSource& drawn);

  int jobsStarted_ = 0;
  Reaper reaper_;  // before the jobs: they are handed to it as they go
  std::unique_ptr<Job> round_;  // the deal a round waits for
  std::unique_ptr<Job> ahead_;  // the deal ordered ahead
};

}  // namespace quadrilla
