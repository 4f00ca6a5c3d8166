// The window's menu: one closed set of items, one table of their captions,
// shortcuts and places, and the one signal that says which was chosen.
#pragma once

#include <QObject>
#include <vector>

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

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar of `window` and the window's own shortcuts.
  explicit GameMenu(QMainWindow& window);

  QAction& operator[](MenuItem item) const { return *actions_.at(static_cast<std::size_t>(item)); }

 signals:
  void chosen(quadrilla::MenuItem item);

 private:
  std::vector<QAction*> actions_;  // indexed by MenuItem
};

}  // namespace quadrilla
