// SIGTERM and SIGHUP end the program through its event loop, not inside the
// signal handler: the handler only writes a byte into a pipe, and the
// pipe's notifier runs the given function in the loop.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quadrilla {

class QuitSignals : public QObject {
 public:
  explicit QuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
  ~QuitSignals() override;

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace quadrilla
