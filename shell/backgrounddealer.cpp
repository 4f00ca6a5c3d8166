#include "shell/backgrounddealer.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "deduction/deal.h"

namespace quadrilla {
namespace {

// The calling thread, and every thread it starts from now on (the fair
// deal's helpers inherit it), runs only when a core would otherwise idle.
void RunOnlyWhenIdle() {
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#ifdef SCHED_IDLE
  const sched_param none{};
  pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
#endif
}

}  // namespace

struct BackgroundDealer::Job {
  int id = 0;
  DealOrder order;
  bool ahead = false;
  std::atomic<bool> ended{false};
  std::jthread thread;  // last: it is stopped and joined before the rest goes
};

BackgroundDealer::BackgroundDealer(QObject* parent) : QObject(parent) {}

// The jthreads are asked to stop, all at once, and then joined.
BackgroundDealer::~BackgroundDealer() {
  if (round_) round_->thread.request_stop();
  if (ahead_) ahead_->thread.request_stop();
  for (const auto& job : stopped_) job->thread.request_stop();
}

void BackgroundDealer::Order(const DealOrder& order) {
  Stop(ahead_);
  Start(round_, order, /*ahead=*/false);
}

void BackgroundDealer::OrderAhead(const std::optional<DealOrder>& order) {
  if (!order) {
    Stop(ahead_);
    return;
  }
  Start(ahead_, *order, /*ahead=*/true);
}

int BackgroundDealer::ThreadsRunning() const {
  int running = 0;
  for (const Job* job : {round_.get(), ahead_.get()}) running += job != nullptr && !job->ended;
  for (const auto& job : stopped_) running += !job->ended;
  return running;
}

void BackgroundDealer::Start(std::unique_ptr<Job>& slot, const DealOrder& order, bool ahead) {
  Stop(slot);
  ReapStopped();
  slot = std::make_unique<Job>();
  Job* job = slot.get();
  job->id = ++jobsStarted_;
  job->order = order;
  job->ahead = ahead;
  job->thread = std::jthread([this, job](std::stop_token stop) {
    if (job->ahead) RunOnlyWhenIdle();
    const std::shared_ptr<RandomSource> drawn = job->order.random->Copy();
    if (const std::optional<Board> board = MakeDeal(job->order, *drawn, stop); board && !stop.stop_requested()) {
      // Back on the dealer's thread; a job stopped meanwhile delivers nothing.
      QMetaObject::invokeMethod(
          this, [this, id = job->id, ahead = job->ahead, board = *board, drawn] { Finished(id, ahead, board, *drawn); },
          Qt::QueuedConnection);
    }
    job->ended = true;
  });
}

// Stopped, it ends within milliseconds; it is joined once it has.
void BackgroundDealer::Stop(std::unique_ptr<Job>& slot) {
  if (!slot) return;
  slot->thread.request_stop();
  stopped_.push_back(std::move(slot));
}

void BackgroundDealer::ReapStopped() {
  stopped_.remove_if([](const std::unique_ptr<Job>& job) { return job->ended.load(); });
}

void BackgroundDealer::Finished(int id, bool ahead, const Board& board, const RandomSource& drawn) {
  std::unique_ptr<Job>& slot = ahead ? ahead_ : round_;
  if (!slot || slot->id != id) return;  // stopped after it was done: no longer wanted
  const DealOrder order = slot->order;
  slot->thread.join();
  slot.reset();
  ReapStopped();
  Deliver(order, board, drawn, ahead);
}

}  // namespace quadrilla
