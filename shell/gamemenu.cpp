/*
 * Builds the window's menus from one table and reports a triggered item through the signal chosen.
 * The constructor makes an action of each row in kItems and stores it in actions_ under the item's
 * number. The row's setter serves both ways: OptionsChosen uses it to work out the options a
 * choice leads to, ShowOptions to find out which marks to set. The current options are not stored
 * here; the caller passes them in.
 */
#include "shell/gamemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "game/closedset.h"

namespace quadrilla {
namespace {

// None stands for an action that appears in no menu and works by its shortcut alone.
enum class Menu { Game, Options, RoundDuration, Help, None };

// How an item that stands for an option of the rules sets it in a set of
// options: a radio item to its value (`on` is then always true), a check
// item on or off.
using OptionSetter = void (*)(Options& options, bool on);
// One plain function for each value, so that a table row can name its value through an ordinary
// function pointer. The bool is ignored, as choosing a radio item can only set it.
template <RoundDuration kDuration>
void SetDuration(Options& options, bool) { options.duration = kDuration; }
template <FigureSets kSets>
void SetSets(Options& options, bool) { options.sets = kSets; }
void SetProtectedArea(Options& options, bool on) { options.protectedArea = on; }
void SetNoGuessing(Options& options, bool on) { options.noGuessing = on; }
void SetSoundEffects(Options& options, bool on) { options.soundEffects = on; }

// OptionsChosen finds a row by using the item's value as index, so the rows have to stand in the
// order of MenuItem, without gaps. A new item needs its row at the matching place.
struct MenuEntry {
  MenuItem item;
  const char* name;
  // The German source text, which is also the key for the translation lookup.
  const char* caption;
  Menu menu;
  // An int, so that a bare key such as Qt::Key_H and a combination turned into a number by
  // toCombined() both fit.
  int shortcut;  // a key combination, 0: none
  bool checkable;
  // Has no effect on a row with Menu::None.
  bool separatorBefore;
  // In the table 1 joins the three round durations and 2 the two numbers of figure sets.
  int radioGroup;  // items of one group exclude each other; 0: none
  // With nullptr, OptionsChosen returns nothing for the item and ShowOptions leaves its mark
  // alone, as with the full screen item.
  OptionSetter option;  // the option of the rules it sets; nullptr: none
};

// The captions in German, translated as the menu is built.
constexpr MenuEntry kItems[] = {
    {MenuItem::NewGame, "newGameAction", QT_TRANSLATE_NOOP("GameMenu", "&Neu"), Menu::Game, 0, false, false, 0,
     nullptr},
    {MenuItem::ResumeKeptGame, "resumeKeptGameAction", QT_TRANSLATE_NOOP("GameMenu", "Gespeichertes Spiel &fortsetzen"),
     Menu::Game, 0, false, false, 0, nullptr},
    {MenuItem::NewPuzzle, "newPuzzleAction", QT_TRANSLATE_NOOP("GameMenu", "Neues &Rätsel"), Menu::Game, 0, false,
     false, 0, nullptr},
    {MenuItem::Hint, "hintAction", QT_TRANSLATE_NOOP("GameMenu", "&Tipp"), Menu::Game, Qt::Key_H, false, false, 0,
     nullptr},
    {MenuItem::ShowHighscores, "showHighscoresAction", QT_TRANSLATE_NOOP("GameMenu", "&Highscore anzeigen"),
     Menu::Game, 0, false, false, 0, nullptr},
    {MenuItem::ShowStatistics, "showStatisticsAction", QT_TRANSLATE_NOOP("GameMenu", "&Statistik"), Menu::Game, 0,
     false, false, 0, nullptr},
    {MenuItem::Pause, "pauseAction", QT_TRANSLATE_NOOP("GameMenu", "&Pause"), Menu::Game,
     (Qt::CTRL | Qt::Key_P).toCombined(), false, true, 0, nullptr},
    {MenuItem::Resume, "resumeAction", QT_TRANSLATE_NOOP("GameMenu", "&Weiter"), Menu::Game,
     (Qt::CTRL | Qt::Key_W).toCombined(), false, false, 0, nullptr},
    {MenuItem::Quit, "quitAction", QT_TRANSLATE_NOOP("GameMenu", "&Beenden"), Menu::Game, 0, false, true, 0, nullptr},
    {MenuItem::NormalDuration, "normalDurationAction", QT_TRANSLATE_NOOP("GameMenu", "&Normal 300 sec."),
     Menu::RoundDuration, 0, true, false, 1, SetDuration<RoundDuration::Normal>},
    {MenuItem::AdvancedDuration, "advancedDurationAction", QT_TRANSLATE_NOOP("GameMenu", "&Fortgeschritten 200 sec."),
     Menu::RoundDuration, 0, true, false, 1, SetDuration<RoundDuration::Advanced>},
    {MenuItem::GeniusDuration, "geniusDurationAction", QT_TRANSLATE_NOOP("GameMenu", "&Genie 150 sec."),
     Menu::RoundDuration, 0, true, false, 1, SetDuration<RoundDuration::Genius>},
    {MenuItem::OneSet, "oneSetAction", QT_TRANSLATE_NOOP("GameMenu", "&Normal (1 Figurensatz wird versteckt)"),
     Menu::Options, 0, true, true, 2, SetSets<FigureSets::One>},
    {MenuItem::TwoSets, "twoSetsAction",
     QT_TRANSLATE_NOOP("GameMenu", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)"), Menu::Options, 0, true,
     false, 2, SetSets<FigureSets::Two>},
    {MenuItem::ProtectedArea, "protectedAreaAction", QT_TRANSLATE_NOOP("GameMenu", "&Geschützter Bereich"),
     Menu::Options, 0, true, true, 0, SetProtectedArea},
    {MenuItem::NoGuessing, "noGuessingAction", QT_TRANSLATE_NOOP("GameMenu", "&Ohne Raten"), Menu::Options, 0, true,
     false, 0, SetNoGuessing},
    {MenuItem::SoundEffects, "soundEffectsAction", QT_TRANSLATE_NOOP("GameMenu", "&Soundeffekte"), Menu::Options, 0,
     true, true, 0, SetSoundEffects},
    {MenuItem::FullScreen, "fullScreenAction", QT_TRANSLATE_NOOP("GameMenu", "&Vollbild"), Menu::Options, Qt::Key_F4,
     true, false, 0, nullptr},
    {MenuItem::LeaveFullScreen, "leaveFullScreenAction", "", Menu::None, Qt::Key_Escape, false, false, 0, nullptr},
    {MenuItem::Help, "helpAction", QT_TRANSLATE_NOOP("GameMenu", "&Hilfe"), Menu::Help, Qt::Key_F1, false, false, 0,
     nullptr},
    {MenuItem::ProgramInfo, "programInfoAction", QT_TRANSLATE_NOOP("GameMenu", "&Programminfo"), Menu::Help,
     Qt::Key_F2, false, true, 0, nullptr},
};

constexpr int kMenuItemCount = SizeInOrder(kItems, &MenuEntry::item);

// Whether the option item carries its check mark under `options`: they
// already hold what it sets.
bool CheckedUnder(const MenuEntry& entry, const Options& options) {
  // Sets the option in a copy and looks whether that changed anything. With duration at Advanced,
  // the Normal row changes the copy, so it is unchecked; the Advanced row changes nothing, so it
  // is checked. The entry must have a setter, which both callers test first, and the comparison
  // has to cover every option a row can set.
  Options checked = options;
  entry.option(checked, true);
  return checked == options;
}

QString Translated(const char* caption) { return QCoreApplication::translate("GameMenu", caption); }

}  // namespace

int MenuItemCount() { return kMenuItemCount; }

// actions_ gets its full size at once because the loop assigns by index instead of appending. The
// window is the parent of this object and of the actions, so it deletes them.
GameMenu::GameMenu(QMainWindow& window) : QObject(&window), actions_(kMenuItemCount) {
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("menuBar");
  QMenu* gameMenu = bar->addMenu(QCoreApplication::translate("GameMenu", "&Spiel"));
  gameMenu->setObjectName("gameMenu");
  QMenu* optionsMenu = bar->addMenu(QCoreApplication::translate("GameMenu", "&Optionen"));
  optionsMenu->setObjectName("optionsMenu");
  QMenu* durationMenu = optionsMenu->addMenu(QCoreApplication::translate("GameMenu", "&Rundendauer"));
  durationMenu->setObjectName("roundDurationMenu");
  durationMenu->menuAction()->setObjectName("roundDurationMenuAction");
  QMenu* helpMenu = bar->addMenu(QCoreApplication::translate("GameMenu", "&Hilfe"));
  helpMenu->setObjectName("helpMenu");
  // Menu::None has no entry, and at() throws for a missing key, so the loop tests for None before
  // it looks up a menu.
  const std::map<Menu, QMenu*> menus = {
      {Menu::Game, gameMenu}, {Menu::Options, optionsMenu}, {Menu::RoundDuration, durationMenu}, {Menu::Help, helpMenu}};
  std::map<int, QActionGroup*> groups;

  for (const MenuEntry& entry : kItems) {
    auto* action = new QAction(Translated(entry.caption), &window);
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
      // A reference into the map: the first item of a group finds a null pointer and puts the new
      // group in its place, and later items of that number join it.
      QActionGroup*& group = groups[entry.radioGroup];
      if (!group) group = new QActionGroup(this);
      group->addAction(action);
    }
    const MenuItem item = entry.item;
    // Connected to triggered, which setChecked does not emit, so ShowOptions can set marks without
    // reporting a choice. The item is captured by value, since the loop variable is gone when the
    // signal comes.
    connect(action, &QAction::triggered, this, [this, item] { emit chosen(item); });
    actions_[static_cast<std::size_t>(item)] = action;
  }
}

std::optional<Options> GameMenu::OptionsChosen(MenuItem item, const Options& now) {
  const MenuEntry& entry = kItems[static_cast<int>(item)];
  if (entry.option == nullptr) return std::nullopt;
  // Worked out from `now`, not from the action's mark, which Qt has already turned over when
  // triggered arrives. With protectedArea on in `now`, the row counts as checked and its setter
  // gets false; with it off, the setter gets true.
  Options chosen = now;
  // A radio item is checked by choosing it; a check item turns its mark over.
  entry.option(chosen, entry.radioGroup != 0 || !CheckedUnder(entry, now));
  return chosen;
}

// Within a radio group at most one row matches, since each sets a different value of the same
// option.
void GameMenu::ShowOptions(const Options& options) const {
  for (const MenuEntry& entry : kItems)
    if (entry.option != nullptr) actions_[static_cast<int>(entry.item)]->setChecked(CheckedUnder(entry, options));
}

}  // namespace quadrilla
