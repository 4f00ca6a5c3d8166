// The window's menu: each item reports itself, is reached by an access key
// of its own in its menu and by a shortcut of its own; radio groups keep
// one mark; the menus read in German as the program starts; the option
// marks follow the rules (a No to the question keeps the old mark), and
// sound and full screen toggle.
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <numeric>

#include "shell/gamemenu.h"
#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

// Drives the menu through its QActions and compares the marks with the game state behind them, so
// a mark that drifts from the options shows up. One test builds a bare GameMenu on a plain window;
// the others use the whole program window that the shared fixture starts. A question opens inside
// trigger(), which returns only when the box is gone, so its answer has to be queued in the
// BoxScript first. The expected captions are German and the expected marks are those of default
// options.
Q_DECLARE_METATYPE(quadrilla::MenuItem)

namespace {

// The menu on a window of its own, with nothing behind its items.
struct MenuAlone {
  QMainWindow window;
  GameMenu menu{window};
  QSignalSpy chosen{&menu, &GameMenu::chosen};

  // The window's own actions, one for each item.
  QList<QAction*> Items() const { return window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly); }
  // Shown and active, for the keys to reach it.
  bool ShownActive() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
};

}  // namespace

class TestGameMenu : public QObject {
  Q_OBJECT

 private:
  // One fixture serves all tests, so init and cleanup must frame each of them; otherwise options
  // or a game from one test would leak into the next.
  WindowFixture fx_;

  const GameState& State() const { return fx_.State(); }

  // The key of a caption's access key ("&Neu": N); Qt::Key_unknown unless
  // it has exactly one.
  static Qt::Key AccessKey(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty() || caption.count('&') - 2 * caption.count("&&") != 1) return Qt::Key_unknown;
    return mnemonic[0].key();
  }
  // What keeps the entries of one menu from each having an access key of
  // their own; empty when nothing does.
  static QString AccessKeyProblem(const QList<QAction*>& entries) {
    QHash<Qt::Key, QString> taken;
    for (QAction* entry : entries) {
      if (entry->isSeparator() || !entry->isVisible()) continue;
      const Qt::Key key = AccessKey(entry->text());
      if (key == Qt::Key_unknown) return "no single access key in \"" + entry->text() + "\"";
      if (taken.contains(key)) return "\"" + taken.value(key) + "\" and \"" + entry->text() + "\" share an access key";
      taken.insert(key, entry->text());
    }
    return {};
  }
  static QStringList Names(const QList<QAction*>& actions) {
    QStringList names;
    for (QAction* action : actions) names << action->objectName();
    return names;
  }
  static QMenu* MenuOf(const QAction& action) {
    for (QObject* object : action.associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(object)) return menu;
    return nullptr;
  }
  // One line for each entry of `menu`: "Menu / (x) &Item  Shortcut (gesperrt)".
  static void List(const QMenu& menu, const QString& path, QStringList& lines) {
    for (QAction* action : menu.actions()) {
      if (action->menu()) {
        List(*action->menu(), path + " / " + action->text(), lines);
        continue;
      }
      QString line = path + " / ";
      if (action->isSeparator()) {
        lines << line + "-";
        continue;
      }
      if (action->isCheckable()) {
        const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
        line += QString(radio ? "(%1) " : "[%1] ").arg(action->isChecked() ? 'x' : ' ');
      }
      line += action->text();
      if (!action->shortcut().isEmpty()) line += "  " + action->shortcut().toString(QKeySequence::NativeText);
      if (!action->isEnabled()) line += " (gesperrt)";
      lines << line;
    }
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  // Each item's action says it was chosen, and only it; the actions are
  // the window's, each with a name of its own, and every item has one.
  void everyItemReportsItselfWhenTriggered() {
    MenuAlone bare;
    auto& [window, menu, chosen] = bare;
    QSet<QString> names;
    QList<int> reported;
    for (QAction* action : bare.Items()) {
      QVERIFY2(!action->objectName().isEmpty() && !names.contains(action->objectName()), qPrintable(action->objectName()));
      names << action->objectName();
      action->trigger();
      QCOMPARE(chosen.size(), 1);
      const auto item = chosen.takeFirst().at(0).value<MenuItem>();
      QCOMPARE(&menu[item], action);
      reported << static_cast<int>(item);
    }
    std::sort(reported.begin(), reported.end());
    QList<int> every(reported.size());
    std::iota(every.begin(), every.end(), 0);
    QCOMPARE(reported, every);
  }

  // Every menu and item is reached from the keyboard by its access key: one
  // letter of its caption, no other in the same menu has it, and Alt with
  // the menu's letter, then the letters down to the item, choose it. The
  // letters are read from the captions, so this holds in every language.
  void everyItemIsReachedByAUniqueAccessKey() {
    MenuAlone bare;
    auto& [window, menu, chosen] = bare;
    QVERIFY(bare.ShownActive());
    const QString barProblem = AccessKeyProblem(window.menuBar()->actions());
    QVERIFY2(barProblem.isEmpty(), qPrintable(barProblem));
    int reached = 0;
    // Chooses every item below the last menu of `path` (a menu bar's entry,
    // then submenus), by the access keys of the path and then its own.
    const std::function<void(QList<QAction*>)> walk = [&](QList<QAction*> path) {
      const QString problem = AccessKeyProblem(path.last()->menu()->actions());
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
      for (QAction* action : path.last()->menu()->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu()) {
          walk(path + QList<QAction*>{action});
          if (QTest::currentTestFailed()) return;
          continue;
        }
        QTest::keyClick(&window, AccessKey(path[0]->text()), Qt::AltModifier);
        for (QAction* step : path.mid(1) + QList<QAction*>{action}) {
          QTRY_VERIFY2(QApplication::activePopupWidget(), qPrintable(action->text()));
          QTest::keyClick(QApplication::activePopupWidget(), AccessKey(step->text()));
          if (step->menu()) QTRY_COMPARE(QApplication::activePopupWidget(), step->menu());
        }
        QTRY_COMPARE(chosen.size(), 1);
        QCOMPARE(&menu[chosen.takeFirst().at(0).value<MenuItem>()], action);
        QTRY_VERIFY2(!QApplication::activePopupWidget(), qPrintable(action->text()));
        ++reached;
      }
    };
    for (QAction* title : window.menuBar()->actions()) {
      walk({title});
      if (QTest::currentTestFailed()) return;
    }
    const QList<QAction*> items = bare.Items();
    QCOMPARE(reached, std::count_if(items.begin(), items.end(), [](QAction* item) { return MenuOf(*item); }));
    QVERIFY(reached > 0);
  }

  // Each shortcut chooses its own item, and only it: no two of the window's
  // commands share a key combination, and none takes a key the game reads
  // itself (the arrows, W, the mark cursor's I, J, K, L, Space and Enter).
  void everyShortcutIsUnique() {
    MainWindow& w = fx_.Started();
    QHash<QKeySequence, QString> owners;
    for (QAction* action : w.findChildren<QAction*>())
      for (const QKeySequence& shortcut : action->shortcuts()) {
        QVERIFY2(!owners.contains(shortcut),
                 qPrintable(shortcut.toString() + " is " + owners.value(shortcut) + " and " + action->objectName()));
        owners.insert(shortcut, action->objectName());
      }
    QVERIFY(owners.size() >= 7);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_W, Qt::Key_I, Qt::Key_J,
                        Qt::Key_K, Qt::Key_L, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
      QVERIFY2(!owners.contains(QKeySequence(key)), qPrintable(QKeySequence(key).toString()));

    MenuAlone bare;
    auto& [window, menu, chosen] = bare;
    QVERIFY(bare.ShownActive());
    for (QAction* action : bare.Items()) {
      if (action->shortcut().isEmpty()) continue;
      const QKeyCombination combination = action->shortcut()[0];
      QTest::keyClick(window.windowHandle(), combination.key(), combination.keyboardModifiers());
      QCOMPARE(chosen.size(), 1);
      QCOMPARE(&menu[chosen.takeFirst().at(0).value<MenuItem>()], action);
    }
  }

  // An option item asks the rules for just what its click shows: from any
  // options, the marks Qt moves when the item is clicked are the marks of
  // the options the item asks for. The option items are the checkable ones
  // but full screen, which is the window's own.
  void optionItemsAskForWhatTheirClickShows() {
    QMainWindow window;
    GameMenu menu(window);
    auto marks = [&menu] {
      QList<bool> checked;
      for (int i = 0; i < MenuItemCount(); ++i) checked << menu[static_cast<MenuItem>(i)].isChecked();
      return checked;
    };
    QList<Options> every;
    for (const RoundDuration duration : {RoundDuration::Normal, RoundDuration::Advanced, RoundDuration::Genius})
      for (const FigureSets sets : {FigureSets::One, FigureSets::Two})
        for (int flags = 0; flags < 8; ++flags)
          every << Options{duration, sets, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    int clicks = 0;
    for (int i = 0; i < MenuItemCount(); ++i) {
      const auto item = static_cast<MenuItem>(i);
      QAction& action = menu[item];
      const bool option = action.isCheckable() && item != MenuItem::FullScreen;
      for (const Options& now : every) {
        const std::optional<Options> chosen = GameMenu::OptionsChosen(item, now);
        QCOMPARE(chosen.has_value(), option);
        if (!option) continue;
        menu.ShowOptions(now);
        action.trigger();
        const QList<bool> clicked = marks();
        menu.ShowOptions(*chosen);
        QVERIFY2(marks() == clicked, qPrintable(action.objectName()));
        ++clicks;
      }
    }
    QCOMPARE(clicks, 8 * every.size());
  }

  // Within a radio group one mark at a time: the round durations and the
  // sets of figures, each group in one menu, one of them marked from the
  // start; each choice takes the mark from the others and chooses an
  // option of its own.
  void radioGroupsAreExclusive() {
    MainWindow& w = fx_.Started();
    QSet<QActionGroup*> groups;
    for (QAction* action : w.findChildren<QAction*>())
      if (action->actionGroup()) groups << action->actionGroup();
    QCOMPARE(groups, (QSet<QActionGroup*>{Action(w, "normalDurationAction").actionGroup(),
                                          Action(w, "oneSetAction").actionGroup()}));
    QCOMPARE(Names(Action(w, "normalDurationAction").actionGroup()->actions()),
             (QStringList{"normalDurationAction", "advancedDurationAction", "geniusDurationAction"}));
    QCOMPARE(Names(Action(w, "oneSetAction").actionGroup()->actions()), (QStringList{"oneSetAction", "twoSetsAction"}));
    for (QActionGroup* group : groups) {
      const QList<QAction*> members = group->actions();
      QVERIFY(group->isExclusive());
      QCOMPARE(std::count_if(members.begin(), members.end(), [](QAction* a) { return a->isChecked(); }), 1);
      QList<Options> chosen;
      for (QAction* choice : members) {
        QCOMPARE(MenuOf(*choice), MenuOf(*members[0]));
        choice->trigger();  // no game yet: no question
        for (QAction* member : members) QCOMPARE(member->isChecked(), member == choice);
        QVERIFY2(!chosen.contains(State().options), qPrintable(choice->objectName()));
        chosen << State().options;
      }
    }
  }

  // The menus in German as the player sees them when the program starts:
  // in order, each item with its access key, its shortcut as Qt shows it
  // ("Strg+P": Qt's own texts are German too), its mark and whether it can
  // be chosen yet.
  void theMenusReadInGerman() {
    MainWindow& w = fx_.Started();
    QStringList shown;
    for (QAction* title : w.menuBar()->actions()) List(*title->menu(), title->text(), shown);
    QCOMPARE(shown, (QStringList{
                        "&Spiel / &Neu",
                        "&Spiel / Gespeichertes Spiel &fortsetzen (gesperrt)",
                        "&Spiel / Neues &Rätsel (gesperrt)",
                        "&Spiel / &Tipp  H (gesperrt)",
                        "&Spiel / &Highscore anzeigen",
                        "&Spiel / &Statistik",
                        "&Spiel / -",
                        "&Spiel / &Pause  Strg+P (gesperrt)",
                        "&Spiel / &Weiter  Strg+W (gesperrt)",
                        "&Spiel / -",
                        "&Spiel / &Beenden",
                        "&Optionen / &Rundendauer / (x) &Normal 300 sec.",
                        "&Optionen / &Rundendauer / ( ) &Fortgeschritten 200 sec.",
                        "&Optionen / &Rundendauer / ( ) &Genie 150 sec.",
                        "&Optionen / -",
                        "&Optionen / (x) &Normal (1 Figurensatz wird versteckt)",
                        "&Optionen / ( ) &Doppelte Dröhnung (2 Figurensätze werden versteckt)",
                        "&Optionen / -",
                        "&Optionen / [x] &Geschützter Bereich",
                        "&Optionen / [ ] &Ohne Raten",
                        "&Optionen / -",
                        "&Optionen / [x] &Soundeffekte",
                        "&Optionen / [ ] &Vollbild  F4",
                        "&Hilfe / &Hilfe  F1",
                        "&Hilfe / -",
                        "&Hilfe / &Programminfo  F2",
                    }));
    // Esc leaves full screen from no menu, and only while there is one to leave.
    QCOMPARE(Action(w, "leaveFullScreenAction").shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(!Action(w, "leaveFullScreenAction").isEnabled());
  }

  void optionChangesAskDuringAGameAndKeepTheirMarkOnNo() {
    MainWindow& w = fx_.Started();
    // With no steps yet, a question asked before the game starts would be closed and recorded in
    // seen, which is checked to be empty.
    BoxScript boxes({});
    // With no game the options change without a question.
    Action(w, "twoSetsAction").trigger();
    QVERIFY(Action(w, "twoSetsAction").isChecked() && !Action(w, "oneSetAction").isChecked());
    QCOMPARE(State().options.sets, FigureSets::Two);
    // Back to the default, which the comparison with Options{} further down depends on.
    Action(w, "oneSetAction").trigger();
    QVERIFY(boxes.seen.isEmpty());

    StartGame(w);
    boxes.Expect(BoxScript::Answer("&Nein"));
    Action(w, "geniusDurationAction").trigger();
    // Qt moves the mark to the triggered action by itself, so after a No the old mark has to be
    // put back; both actions are checked for that.
    QVERIFY(Action(w, "normalDurationAction").isChecked() && !Action(w, "geniusDurationAction").isChecked());
    boxes.Expect(BoxScript::Answer("&Nein"));
    Action(w, "protectedAreaAction").trigger();
    QVERIFY(Action(w, "protectedAreaAction").isChecked());
    boxes.Expect(BoxScript::Answer("&Nein"));
    Action(w, "twoSetsAction").trigger();
    QVERIFY(Action(w, "oneSetAction").isChecked() && !Action(w, "twoSetsAction").isChecked());
    QCOMPARE(boxes.Shown(), (QStringList{kOptionChange, kOptionChange, kOptionChange}));
    QVERIFY(State().options == Options{});

    // Yes starts a new game with the option.
    ClickSquare(w, kPawnSquare);
    boxes.Expect(BoxScript::Answer("&Ja"));
    Action(w, "advancedDurationAction").trigger();
    QVERIFY(Action(w, "advancedDurationAction").isChecked() && !Action(w, "normalDurationAction").isChecked());
    // The counter shows the full 200 seconds of the new duration, not what was left of the 300.
    QCOMPARE(Caption(w, "timeCounter"), QString("200"));
    QCOMPARE(State().phase, Phase::Running);
    QCOMPARE(State().found, 0);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
    // Three answers of No and one of Yes; a repeated question would raise the count.
    QCOMPARE(boxes.seen.size(), 4);
  }

  void soundAndFullScreenToggleTheirMarks() {
    MainWindow& w = fx_.Started();
    StartGame(w);
    QAction& sound = Action(w, "soundEffectsAction");
    sound.trigger();
    QVERIFY(!sound.isChecked());
    QVERIFY(!State().options.soundEffects);
    Key(w, Qt::Key_Left);  // a lid opens, silently
    QVERIFY(fx_.Rig().sound.played.empty());
    sound.trigger();
    QVERIFY(State().options.soundEffects);
    Key(w, Qt::Key_Left);
    // Exactly one sound: the second key press is heard, and the silent first one was not saved up
    // for later.
    QCOMPARE(fx_.Rig().sound.played, std::vector<Sound>{Sound::Uncover});

    QAction& fullScreen = Action(w, "fullScreenAction");
    // The shortcut switches full screen on and the action itself switches it off below, so both
    // ways are covered.
    Key(w, Qt::Key_F4);
    QVERIFY(fullScreen.isChecked());
    QVERIFY(w.FullScreen());
    QVERIFY(Action(w, "leaveFullScreenAction").isEnabled());
    // The window covers the whole screen; the field stays in its place among the controls.
    QTRY_COMPARE(w.size(), w.screen()->size());
    QVERIFY(w.isFullScreen());
    QCOMPARE(Field(w).parentWidget(), w.centralWidget());
    fullScreen.trigger();
    QVERIFY(!fullScreen.isChecked());
    QVERIFY(!w.isFullScreen());
    QVERIFY(!Action(w, "leaveFullScreenAction").isEnabled());
    QTRY_COMPARE(w.centralWidget()->size(), kClientSize);
    QCOMPARE(Field(w).geometry(), QRect(0, 0, 360, 360));
    // Holds only because sound was toggled twice and is on again.
    QVERIFY(State().options == Options{});  // full screen is the window's, not the rules'
  }
};

// Creates the QApplication before any slot runs; the moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestGameMenu)
#include "test_gamemenu.moc"
