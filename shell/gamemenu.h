// The window's menu: one closed set of items, one table of their captions,
// shortcuts, places and the options of the rules they stand for, and the one
// signal that says which was chosen.
#pragma once

#include <QObject>
#include <vector>
#include <array>
#include <optional>

#include "game/gamestate.h"

class QAction;
class QMainWindow;

namespace quadrilla {

enum class MenuItem {
  NewGame,
  ResumeKeptGame,
  NewPuzzle,
  Hint,
  ShowHighscores,
  ShowStatistics,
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
// How many items there are, counted from the menu's table.
int MenuItemCount();

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Builds the menu bar of `window` and the window's own shortcuts.
  explicit GameMenu(QMainWindow& window);

  QAction& operator[](MenuItem item) const { return *actions_.at(static_cast<std::size_t>(item)); }

  // The options that choosing `item` asks the rules for, from the options as
  // they are: a radio item's value, or a check item's option turned over.
  // None for an item that stands for no option of the rules.
  static std::optional<Options> OptionsChosen(MenuItem item, const Options& now);
  // Every option item's check mark as `options` have it.
  void ShowOptions(const Options& options) const;

 signals:
  void chosen(quadrilla::MenuItem item);

 private:
  std::vector<QAction*> actions_;  // indexed by MenuItem
};

}  // namespace quadrilla
