// The rules of a round and of a game: dealing a round, the queen's moves,
// the marks and their points, the explosion, the round clock and the flow
// of games, rounds and lives.
//
// The phase says what the player may do (ControlsFor); a command that the
// phase does not offer does nothing, as its disabled control would never
// have sent it. Each command writes the state and tells the play field and
// the sound player what happened, in squares and sounds.
//
// Where a sequence of commands would leave a round unplayable or
// inconsistent, the player's expectation decides:
//  - New puzzle after an explosion or a won round acts as W does there: a
//    won round costs no life, an explosion one.
//  - New puzzle on the last life ends the game; on No to the "new game?"
//    question the game stays over with no round started behind it.
//  - A won round of an abandoned game never makes a later explosion free:
//    the next game starts in its own phase.
//  - New game, New puzzle and a restarting option change end a pause.
//  - No marks while paused or between rounds, and none off the board.
//  - The game is over (phase and lives) when the "new game?" question
//    waits, so the window offers the score of a consistent, lost game; a
//    failing high-score file there answers the question No.
//  - Yes to the "new game?" question after W or New puzzle starts the new
//    game with one round: the round the command was to deal is the new
//    game's first.
//  - While a round waits for its deal (Dealing) only New game and the
//    options act, and they ask as during any round; a Yes orders a new deal
//    and the one on its way is never shown.
//  - The score saturates at the 32-bit limits instead of overflowing.
//  - The first hint of a game asks before it takes the game off the
//    high-score list, and only when there is a square to frame; until a
//    hint has been shown, the next one asks again.
#include "game/game.h"

#include "game/playedround.h"
#include "game/puzzle.h"
#include "game/scoring.h"

namespace quadrilla {
namespace {

constexpr std::uint32_t kSecondMs = 1000;
constexpr std::int32_t kErrorsThatExplode = 5;

}  // namespace

Game::Game(Devices devices) : devices_(devices) { devices_.field.ShowEmptyBoard(); }

std::optional<Question> Game::question() const {
  if (!pending_) return std::nullopt;
  return pending_->question;
}

std::optional<std::uint32_t> Game::NextTickAt() const {
  if (!controls().clockRuns) return std::nullopt;
  return state_.lastTick + kSecondMs;  // wraps as the counter does
}

// ---------------------------------------------------------------------------
// Keeping

// While a round waits for its deal the record is the last round's: the
// game as it stood before the command that dealt stays kept.
std::optional<KeptGame> Game::Kept() const {
  if (!GameInProgress() || !round_ || state_.phase == Phase::Dealing) return std::nullopt;
  return KeptGame{state_, round_->seen()};
}

void Game::Restore(const KeptGame& kept, std::uint32_t now) {
  if (pending_ || GameInProgress()) return;
  SetOptions(kept.state.options);
  state_ = kept.state;
  state_.options = kept.state.options;
  if (state_.phase == Phase::Running) state_.phase = Phase::Paused;
  state_.lastTick = now;
  roundJustDealt_ = false;
  round_.emplace(PlayedRound::Resumed(state_.deal, kept.seen));
  StandingRound round{state_.deal, state_.closedLids, {}, state_.queen,
                      state_.phase == Phase::Exploded || state_.phase == Phase::GameOver};
  for (const FoundFigure& figure : kept.seen.found()) round.crosses(figure.square) = true;
  devices_.field.ShowStandingRound(round);
}

// ---------------------------------------------------------------------------
// Game flow

void Game::NewGame(std::uint32_t now) {
  if (pending_) return;
  if (GameInProgress()) {
    Ask(Question::AbandonGame);
  } else {
    StartNewGame(now);
  }
}

void Game::NewPuzzle() {
  if (pending_ || !controls().newPuzzle) return;
  Ask(Question::NewPuzzle);
}

void Game::Continue(std::uint32_t now) {
  if (pending_ || !controls().continueRound) return;
  NextRound(now);
}

void Game::Pause() {
  if (!controls().pause) return;
  state_.phase = Phase::Paused;
}

void Game::Resume() {
  if (!controls().resume) return;
  // The last counted second stays: after a pause of a second or more the
  // first tick counts one second at once.
  state_.phase = Phase::Running;
}

void Game::Ask(Question question, const Options& options) { pending_ = PendingQuestion{question, options}; }

void Game::Answer(bool yes, std::uint32_t now) {
  if (!pending_) return;
  const PendingQuestion asked = *pending_;
  pending_.reset();
  if (!yes) return;
  switch (asked.question) {
    case Question::AbandonGame:
      StartNewGame(now);
      break;
    case Question::NewPuzzle:
      NewPuzzleConfirmed(now);
      break;
    case Question::OptionChange:
      ApplyAskedOptions(asked.options);
      if (GameInProgress()) StartNewGame(now);
      break;
    case Question::GameLost:
      StartNewGame(now);  // with the round W or New puzzle was to deal
      break;
    case Question::FirstHint:
      FrameHint();
      break;
  }
}

// The question may have waited while the clock ran out: go on from the
// phase as it is now.
void Game::NewPuzzleConfirmed(std::uint32_t now) {
  switch (state_.phase) {
    case Phase::Exploded:
    case Phase::RoundWon:
      NextRound(now);
      break;
    case Phase::Running:
    case Phase::Paused:
      if (events_) events_->RoundEnded(state_, RoundEnd::GivenUp);
      LoseLife();
      if (state_.lives > 0) StartRound(now);
      break;
    case Phase::NoGame:
    case Phase::Dealing:
    case Phase::GameOver:
      break;
  }
}

bool Game::GameInProgress() const {
  return state_.phase != Phase::NoGame && state_.phase != Phase::GameOver;
}

void Game::StartNewGame(std::uint32_t now) {
  state_.score = 0;
  state_.hintUsed = false;
  state_.lives = kLives;
  StartRound(now);
}

// The round's counters start at once; its board once its deal is there,
// at once when the deal made ahead makes the same draws.
void Game::StartRound(std::uint32_t now) {
  GameState& s = state_;
  s.errors = 0;
  s.found = 0;
  s.secondsLeft = RoundSeconds(s.options.duration);
  s.lastTick = now;
  s.phase = Phase::Dealing;
  s.hint.reset();
  const DealOrder order = NewOrder();
  std::optional<ReadyDeal> ready = std::move(ready_);
  ready_.reset();
  if (ready && ready->order.SameDraws(order)) {
    ShowRound(ready->order, ready->board, *ready->drawn);
    return;
  }
  // Any deal made or making ahead draws what this one draws, or is never
  // taken: the dealer drops it with the new order.
  ahead_.reset();
  wanted_ = order;
  devices_.dealer.Order(order);
}

DealOrder Game::NewOrder() {
  const Options& o = state_.options;
  const int sets = SetCount(o.sets);
  const DealOptions deal = o.noGuessing ? NoGuessOptions(sets, o.protectedArea) : DealOptions{sets, o.protectedArea};
  return DealOrder{++ordersPlaced_, dealsTaken_, o.noGuessing, deal, devices_.random.Copy()};
}

void Game::Dealt(const DealOrder& order, const Board& board, const RandomSource& drawn) {
  if (!wanted_ || wanted_->number != order.number) return;
  wanted_.reset();
  ShowRound(order, board, drawn);
}

void Game::ShowRound(const DealOrder& order, const Board& board, const RandomSource& drawn) {
  devices_.random.Adopt(drawn);
  ++dealsTaken_;
  GameState& s = state_;
  s.board = board;
  s.deal = s.board;
  s.roundStartScore = s.score;
  s.threats = ThreatsOf(s.board);
  s.closedLids.Fill(true);
  s.closedLids(kStartSquare) = false;
  s.queen = kStartSquare;
  s.phase = Phase::Running;
  roundJustDealt_ = true;
  round_.emplace(s.board, order.options);  // the start square's clue is the first seen
  devices_.field.StartRound(s.board);
  if (s.options.noGuessing) OrderNextRoundAhead();
}

// The next round's deal, as it would be ordered if nothing changed.
void Game::OrderNextRoundAhead() {
  ahead_ = NewOrder();
  devices_.dealer.OrderAhead(ahead_);
}

void Game::DealtAhead(const DealOrder& order, const Board& board, const RandomSource& drawn) {
  if (!ahead_ || ahead_->number != order.number) return;
  ahead_.reset();
  ready_ = ReadyDeal{order, board, drawn.Copy()};
}

// Nothing of it is left: the generator never saw its draws.
void Game::DropDealAhead() {
  ready_.reset();
  if (!ahead_) return;
  ahead_.reset();
  devices_.dealer.OrderAhead(std::nullopt);
}

void Game::NextRound(std::uint32_t now) {
  if (state_.phase != Phase::RoundWon) {
    LoseLife();
    if (state_.lives == 0) return;
  }
  StartRound(now);
}

// The sixth life ends the game and asks whether to begin a new one.
void Game::LoseLife() {
  state_.hint.reset();  // the round is over: nothing left to frame
  --state_.lives;
  if (state_.lives > 0) return;
  state_.phase = Phase::GameOver;
  if (events_) events_->GameEnded(state_);
  Ask(Question::GameLost);
}

// ---------------------------------------------------------------------------
// Hints

// Only a hint there is to show asks: one that finds nothing asks nothing
// and leaves the game on the list.
void Game::ShowHint() {
  if (pending_ || !controls().marks) return;
  if (!state_.hintUsed && devices_.reasoning.Hint(round_->seen())) return Ask(Question::FirstHint);
  FrameHint();
}

// The question may have waited while the round ran out: a hint needs the
// round still open.
void Game::FrameHint() {
  if (!controls().marks) return;
  const std::optional<HintMove> move = devices_.reasoning.Hint(round_->seen());
  if (!move) {
    state_.hint.reset();
    return;
  }
  state_.hint = *move;
  state_.hintUsed = true;
}

// ---------------------------------------------------------------------------
// Moves and the explosion

void Game::Move(Direction direction) {
  if (!controls().arrows) return;
  state_.hint.reset();
  const Square target = Neighbour(state_.queen, direction);
  if (OnBoard(target)) {
    state_.queen = target;
    devices_.field.MoveQueen(target);
  }
  OpenLid(state_.queen, /*withSound=*/true);
  // The record follows the queen, and knows whether a figure lay there.
  if (!round_->Move(direction)) Explode(RoundEnd::HiddenFigure);
}

void Game::Explode(RoundEnd cause) {
  GameState& s = state_;
  s.board(s.queen) = kNoFigure;  // the figure under the queen is gone, not found
  s.phase = Phase::Exploded;
  s.hint.reset();  // the board is shown: nothing is left to prove
  // Every figure still hidden shows, column by column; these lids open silently.
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (s.board(col, row) != kNoFigure) OpenLid({col, row}, /*withSound=*/false);
    }
  }
  devices_.field.ExplodeQueen();
  PlaySound(Sound::Explosion);
  if (events_) events_->RoundEnded(s, cause);
}

void Game::ExplosionReachedLid(Square square) {
  // Only the exploded queen's picture reaches a lid: the one to her right.
  const bool exploded = state_.phase == Phase::Exploded || state_.phase == Phase::GameOver;
  if (!exploded || square != Neighbour(state_.queen, Direction::Right) || !OnBoard(square)) return;
  OpenLid(square, /*withSound=*/true);
}

// ---------------------------------------------------------------------------
// Marks

void Game::Mark(Square square) {
  if (!controls().marks || !OnBoard(square)) return;
  if (!state_.closedLids(square)) return;  // the queen has been there, or it was marked
  state_.hint.reset();
  // The marked lid opens silently; the mark has its own sound.
  OpenLid(square, /*withSound=*/false);
  JudgeMark(square);
}

void Game::JudgeMark(Square square) {
  GameState& s = state_;
  if (!round_->Mark(square)) {
    ++s.errors;
    s.score = AddPoints(s.score, kWrongMarkPoints);
    // The fifth error explodes the queen; its sound is the explosion's.
    if (s.errors < kErrorsThatExplode) {
      PlaySound(Sound::Error);
    } else {
      Explode(RoundEnd::FiveErrors);
    }
    return;
  }

  s.score = AddPoints(s.score, RightMarkPoints(s.options, s.secondsLeft));
  ++s.found;
  // A found figure no longer threatens or blocks: the record has read the
  // queen's clue anew.
  s.board(square) = kNoFigure;
  s.threats = ThreatsOf(s.board);
  devices_.field.CrossOut(square);
  if (s.found < FiguresToFind(s.options.sets)) {
    PlaySound(Sound::Uncover);
    return;
  }
  // The round is won: the mark's own points first, then the bonus.
  s.phase = Phase::RoundWon;
  PlaySound(Sound::Victory);
  s.score = AddPoints(s.score, VictoryBonus(s.options.duration));
  if (events_) events_->RoundEnded(s, RoundEnd::Won);
}

// ---------------------------------------------------------------------------
// Round clock

void Game::Tick(std::uint32_t now) {
  GameState& s = state_;
  if (!controls().clockRuns) return;
  // Unsigned 32-bit difference: right across the counter's wrap to 0.
  if (now - s.lastTick < kSecondMs) return;
  // The next second counts from this reading, so the clock never runs fast.
  s.lastTick = now;
  --s.secondsLeft;
  if (s.secondsLeft == 0) Explode(RoundEnd::TimeOut);
}

void Game::RoundClockStartsAt(std::uint32_t now) {
  if (!roundJustDealt_) return;
  roundJustDealt_ = false;
  state_.lastTick = now;
}

// ---------------------------------------------------------------------------
// Options

// The sound is the one option a question does not wait for: it changes at
// once, and a choice of nothing but the sound asks nothing.
void Game::SetOptions(const Options& options) {
  Options soundAsNow = options;
  soundAsNow.soundEffects = state_.options.soundEffects;
  const bool soundOnly = options.soundEffects != state_.options.soundEffects && soundAsNow == state_.options;
  state_.options.soundEffects = options.soundEffects;
  if (!soundOnly) RequestOptions(options);
}

// With no game in progress the options just change; during a game the
// change asks first, and a Yes sets it and starts a new game. Choosing the
// item already checked asks and restarts just the same.
void Game::RequestOptions(const Options& options) {
  if (pending_) return;
  if (GameInProgress()) {
    Ask(Question::OptionChange, options);
  } else {
    state_.options = options;
    DropDealAhead();
  }
}

// The sound may have changed while the question waited: it stays as it is.
void Game::ApplyAskedOptions(Options options) {
  options.soundEffects = state_.options.soundEffects;
  state_.options = options;
  DropDealAhead();
}

// ---------------------------------------------------------------------------
// Helpers

// A lid opens once; only a lid that was still closed can sound.
void Game::OpenLid(Square square, bool withSound) {
  if (!state_.closedLids(square)) return;
  state_.closedLids(square) = false;
  devices_.field.OpenLid(square);
  if (withSound) PlaySound(Sound::Uncover);
}

void Game::PlaySound(Sound sound) {
  if (state_.options.soundEffects) devices_.sound.Play(sound);
}

}  // namespace quadrilla
