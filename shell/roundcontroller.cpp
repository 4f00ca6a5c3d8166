#include "shell/roundcontroller.h"

#include <exception>
#include <optional>

#include "shell/highscore/prompt.h"
#include "shell/highscore/store.h"
#include "shell/messageboxes.h"
#include "shell/questions.h"

namespace quadrilla {

RoundController::RoundController(Devices devices, QWidget* boxParent)
    : dealer_(devices.dealer != nullptr ? *devices.dealer : ownDealer_.emplace()),
      game_(Game::Devices{devices.field, devices.sound, devices.random, reasoning_, dealer_}),
      ticks_(devices.ticks),
      highscores_(devices.highscores),
      boxParent_(boxParent) {
  dealer_.DeliverTo([this](const DealOrder& order, const Board& board, const RandomSource& drawn, bool ahead) {
    Delivered(order, board, drawn, ahead);
  });
  // One precise shot at a time, armed for the tick the rules ask for: the
  // process wakes once a second while a round runs, and not at all otherwise.
  // A child, so that it is found by its name under the window.
  clock_.setParent(this);
  clock_.setObjectName("roundClock");
  clock_.setSingleShot(true);
  clock_.setTimerType(Qt::PreciseTimer);
  connect(&clock_, &QTimer::timeout, this, &RoundController::ClockDue);
  dealWait_.setParent(this);
  dealWait_.setSingleShot(true);
  dealWait_.setInterval(kSlowDealMs);
  connect(&dealWait_, &QTimer::timeout, this, [this] { SetDealKeepsWaiting(true); });
}

void RoundController::NewGame() { Run([this] { game_.NewGame(ticks_.Now()); }); }
void RoundController::NewPuzzle() { Run([this] { game_.NewPuzzle(); }); }
void RoundController::Continue() { Run([this] { game_.Continue(ticks_.Now()); }); }
void RoundController::Pause() { Run([this] { game_.Pause(); }); }
void RoundController::Resume() { Run([this] { game_.Resume(); }); }
void RoundController::Move(Direction direction) { Run([&] { game_.Move(direction); }); }
void RoundController::Mark(Square square) { Run([&] { game_.Mark(square); }); }
void RoundController::SetOptions(const Options& options) { Run([&] { game_.SetOptions(options); }); }
// A hint the rules asked about was shown or declined; only one that found
// nothing to frame says so.
void RoundController::Hint() {
  if (!game_.controls().marks) return;
  bool asked = false;
  Run([this, &asked] {
    game_.ShowHint();
    asked = game_.question() == Question::FirstHint;
  });
  if (!asked && !game_.state().hint) ShowMessage(boxParent_, MessageType::Information, NothingProvenText());
}
void RoundController::ExplosionReachedLid(Square square) {
  Run([&] { game_.ExplosionReachedLid(square); });
}

// A deal that comes back within the command that ordered it is part of
// that command; one that comes later is a command of its own.
void RoundController::Delivered(const DealOrder& order, const Board& board, const RandomSource& drawn,
                                bool ahead) {
  const auto deliver = [&] { ahead ? game_.DealtAhead(order, board, drawn) : game_.Dealt(order, board, drawn); };
  if (inCommand_) {
    deliver();
  } else {
    Run(deliver);
  }
}

void RoundController::ShowError(const QString& text) { ShowMessage(boxParent_, MessageType::Error, text); }

void RoundController::Run(const std::function<void()>& command) {
  const std::optional<QString> failure = Guarded(command);
  Changed();
  if (failure) ShowError(*failure);
  AskQuestions();
}

std::optional<QString> RoundController::Guarded(const std::function<void()>& command, bool ofRules) {
  const bool outer = ofRules && !inCommand_;
  if (outer) inCommand_ = true;
  std::optional<QString> failure;
  try {
    command();
  } catch (const std::exception& e) {  // a failing high-score file among them
    failure = QString::fromUtf8(e.what());
  }
  if (outer) inCommand_ = false;
  return failure;
}

// A round the command showed counts from now: its deal may have taken a
// moment.
void RoundController::Changed() {
  const bool dealt = game_.RoundJustDealt();
  game_.RoundClockStartsAt(ticks_.Now());
  WatchDealWait();
  emit stateChanged();
  if (dealt) emit roundDealt();
  ArmClock();
}

void RoundController::WatchDealWait() {
  if (game_.state().phase == Phase::Dealing) {
    if (!dealKeepsWaiting_ && !dealWait_.isActive()) dealWait_.start();
    return;
  }
  dealWait_.stop();
  SetDealKeepsWaiting(false);
}

void RoundController::SetDealKeepsWaiting(bool waiting) {
  if (dealKeepsWaiting_ == waiting) return;
  dealKeepsWaiting_ = waiting;
  emit dealWaitChanged(waiting);
}

// Each question in its box, the window already showing what led to it. The
// clock runs on under the box; the answer acts on the state as it is then,
// and may lead to the next question. A lost game's score is offered first,
// unless the game showed a hint; when the high-score file fails there, the
// error box ends the command and the game stays over.
void RoundController::AskQuestions() {
  if (asking_) return;  // a clock tick under an open box asks nothing more
  asking_ = true;
  while (const std::optional<Question> question = game_.question()) {
    bool yes = false;
    const bool hintUsed = game_.state().hintUsed;
    const bool offer = *question == Question::GameLost && !hintUsed;
    std::optional<QString> failure;
    if (offer) failure = Guarded([this] { OfferScore(); }, /*ofRules=*/false);
    if (failure) {
      ShowError(*failure);
    } else {
      const QuestionBox box = BoxFor(*question, hintUsed);
      yes = AskYesNo(boxParent_, box.type, box.text);
    }
    failure = Guarded([&] { game_.Answer(yes, ticks_.Now()); });
    Changed();
    if (failure) ShowError(*failure);
  }
  asking_ = false;
}

// The game is over and its score ranks: the player names it, in the boxes
// of the name question, and the store enters it. A failing file asks nothing.
void RoundController::OfferScore() {
  const std::optional<HighscorePlace> place = highscores_.PlaceReached(game_.state().score);
  if (!place) return;
  highscores_.Enter(*place, AskHighscoreName(boxParent_));
}

void RoundController::ArmClock() {
  const std::optional<std::uint32_t> due = game_.NextTickAt();
  if (!due) {
    clock_.stop();
    return;
  }
  // Signed 32-bit difference: right across the counter's wrap; a second
  // already due (after a pause) fires at once.
  const auto wait = static_cast<std::int32_t>(*due - ticks_.Now());
  clock_.start(std::max(0, static_cast<int>(wait)));
}

void RoundController::ClockDue() {
  const std::optional<QString> failure = Guarded([this] { game_.Tick(ticks_.Now()); });
  Changed();  // the next second, or this one again if the timer fired early
  if (failure) ShowError(*failure);
}

}  // namespace quadrilla
