// The rules of a round and of a game, driven only through the commands and
// events below. The game keeps its one GameState and reaches the play
// field, the sounds, the questions, the high-score list, the tick counter
// and the random generator through the interfaces of game/devices.h.
#pragma once

#include <cstdint>
#include <functional>

#include "game/devices.h"
#include "game/gamestate.h"

namespace quadrilla {

enum class MouseButton { Left, Right, Middle };
enum class GameKey { Left, Right, Up, Down, W };

class Game {
 public:
  struct Devices {
    SpriteField& field;
    SoundPlayer& sound;
    Dialogs& dialogs;
    HighscoreList& highscores;
    TickCounter& ticks;
    RandomSource& random;
  };

  // The state of a freshly started program: no game, flags as the main
  // window's creation sets them. Makes nothing on the play field yet.
  explicit Game(Devices devices);

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }

  // Start-up: the board background and the probe, so the play field shows
  // the empty board (DrawChessBoard, then MakeDummy). When start-up ends
  // before this, the first round reset makes them.
  void MakeEmptyBoard();

  // Round reset.
  void ResetValues(bool newGame);
  void SetFigures();
  void SetEndangeredSquares();
  void ShowEndangeringFigures(int col, int row);

  // Moves, marks and the explosion.
  void SpeedButton1Click();  // up
  void SpeedButton2Click();  // down
  void SpeedButton3Click();  // right
  void SpeedButton4Click();  // left
  // The queen sprite's move handler after its animation step; run by the
  // sprite field for each move of the queen's sprite (frame loop: every
  // frame; arrow commands: once).
  void PlayerMoveHandler();
  void Explode();
  // A mouse press on the play field at play-field pixel (x, y). Ignored
  // while controls.DXDraw1 is off (no round in play, or paused) and
  // outside the 360x360 field.
  void DXDraw1MouseDown(MouseButton button, int x, int y);

  // The round clock's 20 ms timer event; ignored while controls.Timer1 is
  // off, so the shell may either mirror Timer1 or send every event.
  void Timer1Timer();

  // Game flow. A command whose control is disabled in GameState::controls
  // does nothing, as the disabled widget would never have sent it.
  void Neu1Click();
  void NeuesRtsel1Click();
  void SpeedButton6Click();  // W
  void RemoveDame();
  void Pause1Click();
  void Weiter1Click();
  void gbClick();
  void fig1Click();
  void fig2Click();
  void normClick(RoundDuration chosen);
  void Soundeffekte1Click();

  // A key release: arrow keys and W act only while their button is enabled.
  void FormKeyUp(GameKey key);

 private:
  // MoveDirection codes.
  static constexpr std::int32_t kMoveDown = 1;
  static constexpr std::int32_t kMoveUp = 2;
  static constexpr std::int32_t kMoveLeft = 3;
  static constexpr std::int32_t kMoveRight = 4;

  void Move(bool buttonEnabled, std::int32_t direction);
  void JudgeMark(int x, int y, int x0, int y0);
  void AddPoints(std::int64_t points);
  void ChangeOption(const std::function<void()>& change);
  void SetArrowButtons(bool enabled);
  void EndPause();
  bool OnlyLastLifeLeft() const;
  void PlaySound(const char* name);

  Devices devices_;
  GameState state_;
  bool emptyBoardMade_ = false;  // by MakeEmptyBoard at start-up
};

}  // namespace quadrilla
