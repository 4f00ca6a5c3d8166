#include "shell/gamemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "game/closedset.h"

namespace quadrilla {
namespace {

enum class Menu { Game, Options, RoundDuration, Help, None };

struct MenuEntry {
  MenuItem item;
  const char* name;
  const char* caption;
  Menu menu;
  int shortcut;  // a key combination, 0: none
  bool checkable;
  bool separatorBefore;
  int radioGroup;  // items of one group exclude each other; 0: none
};

constexpr MenuEntry kItems[] = {
    {MenuItem::NewGame, "newGameAction", "&Neu", Menu::Game, 0, false, false, 0},
    {MenuItem::NewPuzzle, "newPuzzleAction", "Neues &Rätsel", Menu::Game, 0, false, false, 0},
    {MenuItem::Hint, "hintAction", "&Tipp", Menu::Game, Qt::Key_H, false, false, 0},
    {MenuItem::ShowHighscores, "showHighscoresAction", "&Highscore anzeigen", Menu::Game, 0, false, false, 0},
    {MenuItem::Pause, "pauseAction", "&Pause", Menu::Game, (Qt::CTRL | Qt::Key_P).toCombined(), false, true, 0},
    {MenuItem::Resume, "resumeAction", "&Weiter", Menu::Game, (Qt::CTRL | Qt::Key_W).toCombined(), false, false, 0},
    {MenuItem::Quit, "quitAction", "&Beenden", Menu::Game, 0, false, true, 0},
    {MenuItem::NormalDuration, "normalDurationAction", "&Normal 300 sec.", Menu::RoundDuration, 0, true, false, 1},
    {MenuItem::AdvancedDuration, "advancedDurationAction", "&Fortgeschritten 200 sec.", Menu::RoundDuration, 0,
     true, false, 1},
    {MenuItem::GeniusDuration, "geniusDurationAction", "&Genie 150 sec.", Menu::RoundDuration, 0, true, false, 1},
    {MenuItem::OneSet, "oneSetAction", "&Normal (1 Figurensatz wird versteckt)", Menu::Options, 0, true, true, 2},
    {MenuItem::TwoSets, "twoSetsAction", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)", Menu::Options, 0,
     true, false, 2},
    {MenuItem::ProtectedArea, "protectedAreaAction", "&Geschützter Bereich", Menu::Options, 0, true, true, 0},
    {MenuItem::NoGuessing, "noGuessingAction", "&Ohne Raten", Menu::Options, 0, true, false, 0},
    {MenuItem::SoundEffects, "soundEffectsAction", "&Soundeffekte", Menu::Options, 0, true, true, 0},
    {MenuItem::FullScreen, "fullScreenAction", "&Vollbild", Menu::Options, Qt::Key_F4, true, false, 0},
    {MenuItem::LeaveFullScreen, "leaveFullScreenAction", "", Menu::None, Qt::Key_Escape, false, false,
     0},
    {MenuItem::Help, "helpAction", "&Hilfe", Menu::Help, Qt::Key_F1, false, false, 0},
    {MenuItem::ProgramInfo, "programInfoAction", "&Programminfo", Menu::Help, Qt::Key_F2, false, true,
     0},
};

constexpr int kMenuItemCount = SizeInOrder(kItems, &MenuEntry::item);

}  // namespace

GameMenu::GameMenu(QMainWindow& window) : QObject(&window), actions_(kMenuItemCount) {
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("menuBar");
  QMenu* gameMenu = bar->addMenu("&Spiel");
  gameMenu->setObjectName("gameMenu");
  QMenu* optionsMenu = bar->addMenu("&Optionen");
  optionsMenu->setObjectName("optionsMenu");
  QMenu* durationMenu = optionsMenu->addMenu("&Rundendauer");
  durationMenu->setObjectName("roundDurationMenu");
  durationMenu->menuAction()->setObjectName("roundDurationMenuAction");
  QMenu* helpMenu = bar->addMenu("&Hilfe");
  helpMenu->setObjectName("helpMenu");
  const std::map<Menu, QMenu*> menus = {
      {Menu::Game, gameMenu}, {Menu::Options, optionsMenu}, {Menu::RoundDuration, durationMenu}, {Menu::Help, helpMenu}};
  std::map<int, QActionGroup*> groups;

  for (const MenuEntry& entry : kItems) {
    auto* action = new QAction(QString::fromUtf8(entry.caption), &window);
    action->setObjectName(entry.name);
    if (entry.shortcut != 0) action->setShortcut(QKeySequence(entry.shortcut));
    action->setCheckable(entry.checkable);
    if (entry.menu == Menu::None) {
      window.addAction(action);  // a shortcut of the window's own
    } else {
      if (entry.separatorBefore) menus.at(entry.menu)->addSeparator();
      menus.at(entry.menu)->addAction(action);
    }
    if (entry.radioGroup != 0) {
      QActionGroup*& group = groups[entry.radioGroup];
      if (!group) group = new QActionGroup(this);
      group->addAction(action);
    }
    const MenuItem item = entry.item;
    connect(action, &QAction::triggered, this, [this, item] { emit chosen(item); });
    actions_[static_cast<std::size_t>(item)] = action;
  }
}

}  // namespace quadrilla
