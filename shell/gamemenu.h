// The window's menu: one closed set of items, one table of their captions,
// shortcuts and places, and the one signal that says which was chosen.
#pragma once

#include <QObject>
#include <array>

class QAction;
class QMainWindow;

namespace quadrilla {

enum class MenuItem {
  NewGame,
  NewPuzzle,
  Hint,
  ShowHighscores,
  Pause,
  Resume,
  Quit,
  NormalDuration,
  AdvancedDuration,
  GeniusDuration,
  OneSet,
  TwoSets,
  ProtectedArea,
  NoGuessing,
  SoundEffects,
  FullScreen,
  LeaveFullScreen,  // Esc; in no menu
  Help,
  ProgramInfo,
};
constexpr int kMenuItemCount = 19;

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar of `window` and the window's own shortcuts.
  explicit GameMenu(QMainWindow& window);

  QAction& operator[](MenuItem item) const { return *actions_[static_cast<int>(item)]; }

 signals:
  void chosen(quadrilla::MenuItem item);

 private:
  std::array<QAction*, kMenuItemCount> actions_{};
};

}  // namespace quadrilla
