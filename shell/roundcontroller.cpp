#include "shell/roundcontroller.h"

#include <exception>
#include <optional>

#include "shell/gamekeeper.h"
#include "deduction/lookback.h"
#include "deduction/reason.h"
#include "shell/highscore/prompt.h"
#include "shell/highscore/store.h"
#include "shell/messageboxes.h"
#include "shell/questions.h"
#include "shell/statistics.h"

namespace quadrilla {

RoundController::RoundController(Devices devices, QWidget* boxParent)
    : dealer_(devices.dealer != nullptr ? *devices.dealer : ownDealer_.emplace()),
      game_(Game::Devices{devices.field, devices.sound, devices.random, reasoning_, dealer_}),
      ticks_(devices.ticks),
      highscores_(devices.highscores),
      keeper_(devices.keeper),
      statistics_(devices.statistics),
      boxParent_(boxParent) {
  dealer_.DeliverTo([this](const DealOrder& order, const Board& board, const RandomSource& drawn, bool ahead) {
    Delivered(order, board, drawn, ahead);
  });
  game_.SetEvents(statistics_);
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

void RoundController::NewGame() {
  if (!KeptGameGivenUp()) return;
  Run([this] { game_.NewGame(ticks_.Now()); });
}
void RoundController::NewPuzzle() { Run([this] { game_.NewPuzzle(); }); }
void RoundController::Continue() { Run([this] { game_.Continue(ticks_.Now()); }); }
void RoundController::Pause() { Run([this] { game_.Pause(); }); }
void RoundController::Resume() { Run([this] { game_.Resume(); }); }
void RoundController::Move(Direction direction) {
  const Square target = Neighbour(game_.state().queen, direction);
  Play(target, /*step=*/true, [&] { game_.Move(direction); });
}
void RoundController::Mark(Square square) {
  Play(square, /*step=*/false, [&] { game_.Mark(square); });
}
void RoundController::SetOptions(const Options& options) { Run([&] { game_.SetOptions(options); }); }
// A hint the rules asked about was shown or declined; only one that found
// nothing to frame says so.
void RoundController::Hint() {
  if (!game_.controls().marks) return;
  explainedHint_.reset();  // asked again, the same hint says why again
  bool asked = false;
  Run([this, &asked] {
    game_.ShowHint();
    asked = game_.question() == Question::FirstHint;
  });
  if (!asked && !game_.state().hint) ShowMessage(boxParent_, MessageType::Information, NothingProvenText());
}

// A hint is explained once, when it first shows: after its command, or
// after the question the first hint asks.
void RoundController::ExplainHint() {
  const std::optional<HintMove>& hint = game_.state().hint;
  if (hint == explainedHint_) return;
  explainedHint_ = hint;
  if (!hint) return;
  // A square to read again proves nothing: the sentence says where to go.
  if (hint->action == HintAction::ReadAgain) {
    explanation_ = Explanation{ReadAgainText(hint->square), {}, hint->square};
  } else if (const std::optional<Reason> reason = FindReason(*game_.seen(), *hint)) {
    explanation_ = ExplainReason(*reason, *game_.seen());
  }
}

// The rules stay free of the solver: the record is copied before a step or
// a mark that may lose the round (onto a closed lid), and only a round lost
// by it is looked back on; a round lost by the clock is not.
void RoundController::Play(Square square, bool step, const std::function<void()>& command) {
  Run([&] {
    const bool couldLose = game_.state().phase == Phase::Running && OnBoard(square) &&
                           game_.state().closedLids(square) && game_.seen();
    std::optional<Observations> before;
    if (couldLose) before = *game_.seen();
    command();
    if (before && game_.state().phase == Phase::Exploded)
      explanation_ = ExplainLookBack(LookBackAt(*before, square, step), *before);
  });
}

// From the frame loop: the lid it opened is kept with the next command or
// the quit, never from a frame.
void RoundController::ExplosionReachedLid(Square square) {
  inFrame_ = true;
  Run([&] { game_.ExplosionReachedLid(square); });
  inFrame_ = false;
}

bool RoundController::KeptGameWaiting() const { return keeper_ && keeper_->Waiting(); }

bool RoundController::KeptGameGivenUp() {
  if (!KeptGameWaiting() || game_.question()) return true;
  if (!AskYesNo(boxParent_, MessageType::Confirmation, KeptGameLostText())) return false;
  keeper_->DropWaiting();
  return true;
}

void RoundController::ResumeKeptGame() {
  if (!KeptGameWaiting() || game_.question()) return;
  std::variant<KeptGame, QString> taken = keeper_->TakeWaiting();
  if (const QString* why = std::get_if<QString>(&taken)) {
    emit stateChanged();  // nothing waits any more
    ShowError(*why);
    return;
  }
  Run([&] { game_.Restore(std::get<KeptGame>(taken), ticks_.Now()); });
}

void RoundController::StopClock() {
  clock_.stop();
  KeepNow();
}

void RoundController::KeepNow() {
  if (keeper_) keeper_->Keep(game_, /*withSeconds=*/true);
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
  // A reason shows until the next command, a look back while its round's
  // end shows (until W).
  const bool lookingBack = explanation_ && game_.state().phase == Phase::Exploded;
  if (!lookingBack) explanation_.reset();
  const std::optional<QString> failure = Guarded(command);
  if (lookingBack && game_.state().phase != Phase::Exploded) explanation_.reset();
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
  ExplainHint();
  WatchDealWait();
  emit stateChanged();
  if (dealt) emit roundDealt();
  ArmClock();
  Keep();
}

// What changed is kept; a file that failed says so, each once.
void RoundController::Keep() {
  if (inFrame_) return;
  if (keeper_) {
    if (const std::optional<QString> problem = keeper_->Keep(game_)) ShowError(*problem);
  }
  if (statistics_) {
    if (const std::optional<QString> problem = statistics_->TakeProblem()) ShowError(*problem);
  }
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
