// The rules of a round and of a game: the round reset, the queen's moves,
// the marks and their points, the explosion, the round clock and the flow
// of games, rounds and lives.
//
// Every command writes the state and the plain control values of
// GameState::controls in a fixed order; the shell only mirrors them. A
// command whose control is disabled does nothing, as the disabled widget
// would never have sent it.
//
// Where a sequence of commands would leave a round unplayable or inconsistent,
// the player's expectation decides; each such place says so below:
//  - New puzzle while the round has exploded or been won acts as W does
//    there: a won round costs no life, an explosion one, and the new round
//    is fully playable (play field and Pause enabled).
//  - New puzzle on the last life runs the game-over sequence; on No the
//    game stays over with no round started behind it. The abandoned round's
//    clock and arrows stop first, so it cannot explode under the question
//    and re-enable W in a lost game.
//  - New game clears RoundWon, so a won round of an abandoned game never
//    makes a later explosion free.
//  - New game, New puzzle and a restarting option change end a pause: the
//    play field is 360x360 again and Pause/Continue are as in a running round.
//  - The play field takes no mouse input while paused: shrunk to one pixel
//    at the window's corner, a press there would otherwise mark square (1, 1)
//    and could explode a round that Continue would then bring back to life.
//  - A press outside the play field (beyond pixel 359) is ignored and never
//    reaches the board.
//  - The score saturates at the 32-bit limits instead of overflowing.
#include "game/game.h"

#include <algorithm>
#include <limits>

#include "game/puzzle.h"

namespace quadrilla {
namespace {

// The questions, verbatim. Only Yes counts as yes.
constexpr const char* kAbandonGameQuestion = "Soll das aktuelle Spiel wirklich abgebrochen werden?";
constexpr const char* kNewPuzzleQuestion = "Soll wirklich ein neues Rätsel generiert werden?";
constexpr const char* kGameLostQuestion =
    "Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?";
constexpr const char* kOptionChangeQuestion =
    "Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell laufendes "
    "Spiel wird beendet. Weiter?";

constexpr std::int32_t kWrongMarkPoints = -75;
constexpr std::int32_t kOpenAreaPoints = 300;  // per found figure without the protected area
constexpr std::uint32_t kSecondMs = 1000;
constexpr std::int32_t kYellowFrom = 50;  // seconds left at which the time turns yellow
constexpr std::int32_t kRedFrom = 20;     // ... and red

// A reveal probe lies 20 pixels left of and above the square's far corner,
// that is 25 pixels right of and below its top-left corner.
constexpr int kRevealInset = 20;

// What the round-duration radio group decides: the seconds of a round and
// the bonus for winning it.
struct DurationRule {
  std::int32_t seconds;
  std::int32_t victoryBonus;
};

constexpr DurationRule RuleOf(RoundDuration duration) {
  switch (duration) {
    case RoundDuration::norm: return {300, 1000};
    case RoundDuration::fgs: return {200, 2500};
    case RoundDuration::gen: return {150, 5000};
  }
  return {300, 1000};
}

constexpr std::int32_t FiguresToFind(FigureSets sets) {
  return sets == FigureSets::fig1 ? kFiguresPerSet : 2 * kFiguresPerSet;
}

constexpr std::int32_t PointsPerSecondLeft(FigureSets sets) {
  return sets == FigureSets::fig1 ? 3 : 5;
}

}  // namespace

Game::Game(Devices devices) : devices_(devices) {
  // As the main window's creation leaves it: no game, six lives shown.
  state_.DoubleSet = false;
  state_.GameInProgress = false;
  state_.GameActive = false;
  state_.RoundWon = false;
  state_.FirstRound = true;
}

void Game::MakeEmptyBoard() {
  devices_.field.DrawChessBoard();
  devices_.field.MakeDummy();
  emptyBoardMade_ = true;
}

// ---------------------------------------------------------------------------
// Round reset

void Game::ResetValues(bool newGame) {
  GameState& s = state_;
  Controls& c = s.controls;
  if (newGame) {
    s.Score = 0;
    c.Panel3 = 0;
    c.lives.fill(true);
  }
  s.ErrorCount = 0;
  c.Panel4 = 0;
  s.FoundCount = 0;
  c.Panel5 = 0;
  s.TimeLeft = RuleOf(s.options.duration).seconds;
  s.LastTick = devices_.ticks.Now();
  c.Timer1 = true;
  c.Panel6Colour = TimeColour::Lime;
  c.Panel6 = s.TimeLeft;

  s.board.Fill(kEmpty);
  s.CoveredSquares.Fill(true);
  s.CoveredSquares(kStartCol, kStartRow) = false;

  // The first round keeps the board background and probe made at start-up;
  // every later one frees all sprites of the previous round first. A
  // start-up cut short by a high-score file error made neither: the first
  // round makes them then, or its open squares stay black and a mark,
  // without the probe, opens no lid. (Made at start-up before the file is
  // written, they would open such a start's window on the board, where it
  // shows a black field until the first game.)
  if (s.FirstRound) {
    s.FirstRound = false;
    if (!emptyBoardMade_) MakeEmptyBoard();
  } else {
    devices_.field.ClearSprites();
    devices_.field.MakeDummy();
    devices_.field.DrawChessBoard();
  }

  SetFigures();
  devices_.field.PlaceFigures(s.board);
  SetEndangeredSquares();
  devices_.field.PlacePlayerSprite();
  s.PlayerCol = kStartCol;
  s.PlayerRow = kStartRow;
  devices_.field.CoverChessBoard();

  SetArrowButtons(true);
  c.SpeedButton6 = false;
}

void Game::SetFigures() {
  quadrilla::SetFigures(state_.board, state_.options.gb, state_.DoubleSet, devices_.random);
}

void Game::SetEndangeredSquares() { quadrilla::SetEndangeredSquares(state_.board, state_.threats); }

void Game::ShowEndangeringFigures(int col, int row) {
  state_.ShowThreatsOnMove = false;
  state_.controls.threatSlots = ThreatKindsAt(state_.threats, col, row);
}

// ---------------------------------------------------------------------------
// Moves

void Game::SpeedButton1Click() { Move(state_.controls.SpeedButton1, kMoveUp); }
void Game::SpeedButton2Click() { Move(state_.controls.SpeedButton2, kMoveDown); }
void Game::SpeedButton3Click() { Move(state_.controls.SpeedButton3, kMoveRight); }
void Game::SpeedButton4Click() { Move(state_.controls.SpeedButton4, kMoveLeft); }

void Game::Move(bool buttonEnabled, std::int32_t direction) {
  if (!buttonEnabled) return;
  state_.MoveDirection = direction;
  devices_.field.RunPlayerMove(1);
  // Set after the move, so the next frame's run of the handler shows the
  // threats of the square the queen now stands on.
  state_.ShowThreatsOnMove = true;
}

void Game::PlayerMoveHandler() {
  GameState& s = state_;
  // Before the first round there is no queen and nothing to move.
  if (!OnBoard(s.PlayerCol, s.PlayerRow)) return;

  int col = s.PlayerCol;
  int row = s.PlayerRow;
  if (s.MoveDirection == kMoveUp && row > 1) {
    --row;
  } else if (s.MoveDirection == kMoveDown && row < kBoardSize) {
    ++row;
  } else if (s.MoveDirection == kMoveLeft && col > 1) {
    --col;
  } else if (s.MoveDirection == kMoveRight && col < kBoardSize) {
    ++col;
  }
  if (col != s.PlayerCol || row != s.PlayerRow) {
    devices_.field.SetPlayerSquare(col, row);
    s.PlayerCol = col;
    s.PlayerRow = row;
  }
  if (s.ShowThreatsOnMove) ShowEndangeringFigures(s.PlayerCol, s.PlayerRow);
  s.MoveDirection = 0;
  devices_.field.PlayerCollisionTest();
  s.CoveredSquares(s.PlayerCol, s.PlayerRow) = false;
  Explode();
}

// ---------------------------------------------------------------------------
// The explosion

void Game::Explode() {
  GameState& s = state_;
  Controls& c = s.controls;
  if (!OnBoard(s.PlayerCol, s.PlayerRow)) return;  // no queen before the first round

  const bool onFigure = s.board(s.PlayerCol, s.PlayerRow) != kEmpty;
  const bool tooManyErrors = s.ErrorCount == 5;
  const bool timeOut = s.TimeLeft == 0;
  if (!onFigure && !tooManyErrors && !timeOut) {
    s.UncoverSoundOn = true;
    return;
  }

  s.UncoverSoundOn = false;
  // Clearing each cause keeps the next frame's check from exploding again.
  // The panels keep showing 5 errors and 0 seconds.
  if (onFigure) s.board(s.PlayerCol, s.PlayerRow) = kEmpty;
  if (tooManyErrors) s.ErrorCount = 0;
  if (timeOut) s.TimeLeft = -1;
  devices_.field.ExplodePlayer();

  // Show every figure still hidden, column by column; these lids open silently.
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (s.board(col, row) == kEmpty) continue;
      devices_.field.SetProbePosition(kSquarePixels * col - kRevealInset,
                                      kSquarePixels * row - kRevealInset);
      devices_.field.ProbeCollisionTest();
    }
  }

  c.Timer1 = false;
  PlaySound("Explosion");
  SetArrowButtons(false);
  c.Pause1 = false;
  c.DXDraw1 = false;
  c.SpeedButton6 = true;
  s.UncoverSoundOn = true;
}

// ---------------------------------------------------------------------------
// Marks

void Game::DXDraw1MouseDown(MouseButton button, int x, int y) {
  GameState& s = state_;
  Controls& c = s.controls;
  // Only a round in play takes marks. The play field is disabled before the
  // first game, while paused, after an explosion or a won round until W or a
  // new game, and after a lost game; whatever the window sends then is
  // refused here. (A game lost with a failed high-score entry leaves the
  // field on; its hidden last life refuses the mark below.) A press beyond
  // pixel 359, e.g. in full screen, is ignored so that no square off the
  // board is ever read.
  if (!c.DXDraw1) return;
  if (x < 0 || y < 0 || x >= kFieldPixels || y >= kFieldPixels) return;

  if (button == MouseButton::Left && c.lives[5]) {
    s.UncoverSoundOn = false;  // the lid of the mark opens silently; the mark has its own sound
    const int x0 = x - x % kSquarePixels;
    const int y0 = y - y % kSquarePixels;
    s.MarkCol = x0 / kSquarePixels + 1;
    s.MarkRow = y0 / kSquarePixels + 1;
    if (s.CoveredSquares(s.MarkCol, s.MarkRow)) JudgeMark(x, y, x0, y0);
  }
  s.UncoverSoundOn = true;
}

void Game::JudgeMark(int x, int y, int x0, int y0) {
  GameState& s = state_;
  Controls& c = s.controls;
  // The probe goes to the press itself, so the marked square's lid is the
  // one that opens whatever mouse moves arrived before.
  devices_.field.SetProbePosition(x, y);
  devices_.field.ProbeCollisionTest();
  s.CoveredSquares(s.MarkCol, s.MarkRow) = false;

  if (s.board(s.MarkCol, s.MarkRow) == kEmpty) {
    ++s.ErrorCount;
    AddPoints(kWrongMarkPoints);
    c.Panel4 = s.ErrorCount;
    c.Panel3 = s.Score;
    if (s.ErrorCount < 5) PlaySound("Fehler");
    // The fifth error explodes the queen; its sound is the explosion's.
    if (s.ErrorCount == 5) Explode();
    return;
  }

  AddPoints(PointsPerSecondLeft(s.options.sets) * s.TimeLeft);
  if (!s.options.gb) AddPoints(kOpenAreaPoints);
  c.Panel3 = s.Score;
  ++s.FoundCount;
  c.Panel5 = s.FoundCount;
  s.board(s.MarkCol, s.MarkRow) = kEmpty;

  if (s.FoundCount < FiguresToFind(s.options.sets)) {
    PlaySound("Uncover");
    devices_.field.Durchstreichen(x0, y0);
    SetEndangeredSquares();
    ShowEndangeringFigures(s.PlayerCol, s.PlayerRow);
    return;
  }

  // The round is won: the mark's own points first, then the bonus.
  c.Timer1 = false;
  PlaySound("Victory");
  AddPoints(RuleOf(s.options.duration).victoryBonus);
  c.Panel3 = s.Score;
  devices_.field.Durchstreichen(x0, y0);
  SetEndangeredSquares();
  ShowEndangeringFigures(s.PlayerCol, s.PlayerRow);
  s.RoundWon = true;
  SetArrowButtons(false);
  c.DXDraw1 = false;
  c.Pause1 = false;
  c.SpeedButton6 = true;
}

// The score is a 32-bit count of points; it stops at the limits instead of
// wrapping over, which only an endless run of won rounds could reach.
void Game::AddPoints(std::int64_t points) {
  const std::int64_t sum = static_cast<std::int64_t>(state_.Score) + points;
  state_.Score = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

// ---------------------------------------------------------------------------
// Round clock

void Game::Timer1Timer() {
  GameState& s = state_;
  Controls& c = s.controls;
  if (!c.Timer1) return;  // a stopped timer sends no events
  // Unsigned 32-bit difference: right across the counter's wrap to 0.
  const std::uint32_t elapsed = devices_.ticks.Now() - s.LastTick;
  if (elapsed < kSecondMs) return;
  // The next second counts from this reading, so the clock never runs fast.
  s.LastTick = devices_.ticks.Now();
  --s.TimeLeft;
  if (s.TimeLeft > kRedFrom && s.TimeLeft <= kYellowFrom) {
    c.Panel6Colour = TimeColour::Yellow;
  } else if (s.TimeLeft <= kRedFrom) {
    c.Panel6Colour = TimeColour::Red;
  }
  c.Panel6 = s.TimeLeft;
  if (s.TimeLeft == 0) {
    c.Timer1 = false;
    Explode();
  }
}

// ---------------------------------------------------------------------------
// Game flow

void Game::Neu1Click() {
  GameState& s = state_;
  Controls& c = s.controls;
  if (s.GameInProgress && !devices_.dialogs.Ask(MessageType::Confirmation, kAbandonGameQuestion)) {
    return;
  }
  // A round won in the abandoned game must not make this game's first W
  // after an explosion free.
  s.RoundWon = false;
  ResetValues(true);
  ShowEndangeringFigures(kStartCol, kStartRow);
  s.UncoverSoundOn = true;
  s.ShowThreatsOnMove = false;
  c.NeuesRtsel1 = true;
  c.Pause1 = true;
  c.DXDraw1 = true;
  EndPause();
  s.GameInProgress = true;
  s.GameActive = true;
}

void Game::NeuesRtsel1Click() {
  GameState& s = state_;
  Controls& c = s.controls;
  if (!c.NeuesRtsel1) return;
  if (!devices_.dialogs.Ask(MessageType::Confirmation, kNewPuzzleQuestion)) return;
  EndPause();

  if (c.SpeedButton6) {
    // The round has exploded or been won (perhaps while the question
    // waited): continue exactly as W does, so a won round costs no life.
    SpeedButton6Click();
  } else {
    // On the last life the abandoned round stops before the game-over
    // question, so its clock cannot explode the queen behind it.
    if (OnlyLastLifeLeft()) {
      c.Timer1 = false;
      SetArrowButtons(false);
    }
    RemoveDame();
    if (!c.lives[5]) return;  // game lost and no new one wanted: it stays over
    ResetValues(false);
    ShowEndangeringFigures(kStartCol, kStartRow);
    // Fully playable even when the command came during a pause.
    c.Pause1 = true;
    c.DXDraw1 = true;
  }
  if (!c.lives[5]) return;
  s.UncoverSoundOn = true;
  s.ShowThreatsOnMove = false;
}

void Game::SpeedButton6Click() {
  GameState& s = state_;
  Controls& c = s.controls;
  if (!c.SpeedButton6) return;
  c.SpeedButton6 = false;
  c.DXDraw1 = true;
  c.Pause1 = true;
  if (s.RoundWon) {
    s.RoundWon = false;
  } else {
    RemoveDame();
  }
  if (c.lives[5]) {
    ResetValues(false);
    SetEndangeredSquares();
    ShowEndangeringFigures(kStartCol, kStartRow);
  }
}

void Game::RemoveDame() {
  GameState& s = state_;
  Controls& c = s.controls;
  for (int i = 0; i < 5; ++i) {
    if (c.lives[i]) {
      c.lives[i] = false;
      return;
    }
  }
  if (!c.lives[5]) return;

  c.lives[5] = false;
  c.NeuesRtsel1 = false;
  c.Pause1 = false;
  // A failure on the high-score file ends the command here.
  devices_.highscores.CheckScore(s.Score);
  c.DXDraw1 = false;
  s.GameInProgress = false;
  s.GameActive = false;
  if (devices_.dialogs.Ask(MessageType::Information, kGameLostQuestion)) Neu1Click();
}

void Game::Pause1Click() {
  Controls& c = state_.controls;
  if (!c.Pause1) return;
  c.Pause1 = false;
  // The play field shrinks to one pixel so the pause picture beneath shows,
  // and takes no presses: that pixel must not mark square (1, 1).
  c.DXDraw1Height = 1;
  c.DXDraw1Width = 1;
  c.DXDraw1 = false;
  c.Weiter1 = true;
  SetArrowButtons(false);
  c.Timer1 = false;
}

void Game::Weiter1Click() {
  Controls& c = state_.controls;
  if (!c.Weiter1) return;
  c.Pause1 = true;
  EndPause();
  c.DXDraw1 = true;
  SetArrowButtons(true);
  // LastTick stays: after a pause of a second or more the first event
  // counts one second at once.
  c.Timer1 = true;
}

void Game::gbClick() {
  ChangeOption([this] { state_.options.gb = !state_.options.gb; });
}

void Game::fig1Click() {
  ChangeOption([this] {
    state_.options.sets = FigureSets::fig1;
    state_.DoubleSet = false;
  });
}

void Game::fig2Click() {
  ChangeOption([this] {
    state_.options.sets = FigureSets::fig2;
    state_.DoubleSet = true;
  });
}

void Game::normClick(RoundDuration chosen) {
  ChangeOption([this, chosen] { state_.options.duration = chosen; });
}

void Game::ChangeOption(const std::function<void()>& change) {
  GameState& s = state_;
  // Choosing the item already checked asks and restarts just the same.
  if (s.GameActive && !devices_.dialogs.Ask(MessageType::Warning, kOptionChangeQuestion)) return;
  change();
  s.GameInProgress = false;  // so the new game does not ask a second time
  if (s.GameActive) Neu1Click();
}

void Game::Soundeffekte1Click() { state_.options.Soundeffekte1 = !state_.options.Soundeffekte1; }

void Game::FormKeyUp(GameKey key) {
  // Each command checks its own button: a disabled button ignores its key.
  switch (key) {
    case GameKey::Left: SpeedButton4Click(); break;
    case GameKey::Right: SpeedButton3Click(); break;
    case GameKey::Up: SpeedButton1Click(); break;
    case GameKey::Down: SpeedButton2Click(); break;
    case GameKey::W: SpeedButton6Click(); break;
  }
}

// ---------------------------------------------------------------------------
// Helpers

void Game::SetArrowButtons(bool enabled) {
  Controls& c = state_.controls;
  c.SpeedButton1 = enabled;
  c.SpeedButton2 = enabled;
  c.SpeedButton3 = enabled;
  c.SpeedButton4 = enabled;
}

void Game::EndPause() {
  Controls& c = state_.controls;
  c.DXDraw1Height = kFieldPixels;
  c.DXDraw1Width = kFieldPixels;
  c.Weiter1 = false;
}

bool Game::OnlyLastLifeLeft() const {
  const auto& lives = state_.controls.lives;
  return lives[5] && std::none_of(lives.begin(), lives.begin() + 5, [](bool v) { return v; });
}

void Game::PlaySound(const char* name) {
  if (state_.options.Soundeffekte1) devices_.sound.Play(name);
}

}  // namespace quadrilla
