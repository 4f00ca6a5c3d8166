#include "shell/backgrounddealer.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "deduction/deal.h"

namespace quadrilla {
namespace {

// The calling thread, and every thread it starts from now on (the fair
// deal's helpers inherit it), yields to the window's thread whenever both
// want a core: a round's deal a little, so the frames and boxes the player
// sees while waiting come first...
constexpr int kRoundDealNice = 5;
void YieldToTheWindow() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kRoundDealNice); }

// ...and a deal ahead entirely: it runs only when a core would otherwise idle.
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
  std::jthread thread;  // last: gone, it is asked to stop and joined first
};

BackgroundDealer::Reaper::Reaper() : thread_([this] { Run(); }) {}

BackgroundDealer::Reaper::~Reaper() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundDealer::Reaper::Take(std::unique_ptr<Job> job) {
  job->thread.request_stop();
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void BackgroundDealer::Reaper::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // closing, and every thread joined
    std::unique_ptr<Job> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job.reset();  // joins
    lock.lock();
  }
}

BackgroundDealer::BackgroundDealer(QObject* parent) : QObject(parent) {}

// Every deal asked to stop at once; the reaper, gone next, joins them.
BackgroundDealer::~BackgroundDealer() {
  if (round_) round_->thread.request_stop();
  if (ahead_) ahead_->thread.request_stop();
  Stop(round_);
  Stop(ahead_);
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

void BackgroundDealer::Start(std::unique_ptr<Job>& slot, const DealOrder& order, bool ahead) {
  Stop(slot);
  slot = std::make_unique<Job>();
  Job* job = slot.get();
  job->id = ++jobsStarted_;
  job->order = order;
  job->ahead = ahead;
  job->thread = std::jthread([this, job](std::stop_token stop) {
    YieldToTheWindow();
    const std::shared_ptr<RandomSource> drawn = job->order.random->Copy();
    std::optional<Board> board;
    if (job->ahead) {
      // Made on a thread of the lowest priority, which may wait long for a
      // core under load: it must hold nothing the window's thread could
      // wait for, so the result is handed over from this one.
      std::jthread idle([&] {
        RunOnlyWhenIdle();
        board = MakeDeal(job->order, *drawn, stop);
      });
    } else {
      board = MakeDeal(job->order, *drawn, stop);
    }
    if (!board || stop.stop_requested()) return;
    // Back on the dealer's thread; a job stopped meanwhile delivers nothing.
    QMetaObject::invokeMethod(
        this, [this, id = job->id, ahead = job->ahead, board = *board, drawn] { Finished(id, ahead, board, *drawn); },
        Qt::QueuedConnection);
  });
}

// Stopped, it ends within milliseconds, and the reaper joins it.
void BackgroundDealer::Stop(std::unique_ptr<Job>& slot) {
  if (slot) reaper_.Take(std::move(slot));
}

void BackgroundDealer::Finished(int id, bool ahead, const Board& board, const RandomSource& drawn) {
  std::unique_ptr<Job>& slot = ahead ? ahead_ : round_;
  if (!slot || slot->id != id) return;  // stopped after it was done: no longer wanted
  const DealOrder order = slot->order;
  // Its thread may still be ending, and one at the lowest priority can wait
  // long for a core: the reaper joins it.
  Stop(slot);
  Deliver(order, board, drawn, ahead);
}

}  // namespace quadrilla
