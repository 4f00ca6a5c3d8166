// The window's menu: every item in its place with its caption, shortcut and
// mark; each item reports itself; the option marks follow the rules (a No
// to the question keeps the old mark), and sound and full screen toggle.
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>

#include "shell/gamemenu.h"
#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

Q_DECLARE_METATYPE(quadrilla::MenuItem)

class TestGameMenu : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;

  const GameState& State() const { return fx_.State(); }

 private slots:
  void initTestCase() { WindowFixture::PrepareApplication(); }
  void init() { fx_.Init(); }
  void cleanup() { fx_.Cleanup(); }

  // Each item's action says it was chosen, and only it; the actions are
  // the window's, each with a name of its own.
  void everyItemReportsItselfWhenTriggered() {
    QMainWindow window;
    GameMenu menu(window);
    QSignalSpy chosen(&menu, &GameMenu::chosen);
    QSet<QString> names;
    for (int i = 0; i < kMenuItemCount; ++i) {
      const auto item = static_cast<MenuItem>(i);
      QAction& action = menu[item];
      QVERIFY2(!action.objectName().isEmpty() && !names.contains(action.objectName()), qPrintable(action.objectName()));
      names << action.objectName();
      QCOMPARE(window.findChild<QAction*>(action.objectName()), &action);
      action.trigger();
      QCOMPARE(chosen.size(), 1);
      QCOMPARE(chosen.takeFirst().at(0).value<MenuItem>(), item);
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
      for (int i = 0; i < kMenuItemCount; ++i) checked << menu[static_cast<MenuItem>(i)].isChecked();
      return checked;
    };
    QList<Options> every;
    for (const RoundDuration duration : {RoundDuration::Normal, RoundDuration::Advanced, RoundDuration::Genius})
      for (const FigureSets sets : {FigureSets::One, FigureSets::Two})
        for (int flags = 0; flags < 8; ++flags)
          every << Options{duration, sets, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    int clicks = 0;
    for (int i = 0; i < kMenuItemCount; ++i) {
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

  void theMenuHasEveryItemInItsPlace() {
    MainWindow& w = fx_.Started();
    QList<QAction*> menus = w.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QString("&Spiel"));
    QCOMPARE(menus[1]->text(), QString("&Optionen"));
    QCOMPARE(menus[2]->text(), QString("&Hilfe"));

    struct Item {
      QString name, caption;
      QKeySequence shortcut;
      bool enabled, checkable, checked;
      QActionGroup* group;
    };
    QActionGroup* durations = Action(w, "normalDurationAction").actionGroup();
    QActionGroup* sets = Action(w, "oneSetAction").actionGroup();
    QVERIFY(durations && sets && durations != sets);
    QVERIFY(durations->isExclusive() && sets->isExclusive());
    auto names = [](QMenu* menu) {
      QStringList list;
      for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->objectName());
      return list;
    };
    QCOMPARE(names(menus[0]->menu()), (QStringList{"newGameAction", "newPuzzleAction", "hintAction",
                                                   "showHighscoresAction", "-",
                                                   "pauseAction", "resumeAction", "-", "quitAction"}));
    QCOMPARE(names(menus[1]->menu()),
             (QStringList{"roundDurationMenuAction", "-", "oneSetAction", "twoSetsAction", "-", "protectedAreaAction",
                          "noGuessingAction", "-", "soundEffectsAction", "fullScreenAction"}));
    QCOMPARE(names(menus[2]->menu()), (QStringList{"helpAction", "-", "programInfoAction"}));
    QCOMPARE(names(menus[1]->menu()->actions()[0]->menu()),
             (QStringList{"normalDurationAction", "advancedDurationAction", "geniusDurationAction"}));
    QCOMPARE(menus[1]->menu()->actions()[0]->text(), QString("&Rundendauer"));

    const QList<Item> items = {
        {"newGameAction", "&Neu", {}, true, false, false, nullptr},
        {"newPuzzleAction", "Neues &Rätsel", {}, false, false, false, nullptr},
        {"hintAction", "&Tipp", QKeySequence("H"), false, false, false, nullptr},
        {"showHighscoresAction", "&Highscore anzeigen", {}, true, false, false, nullptr},
        {"pauseAction", "&Pause", QKeySequence("Ctrl+P"), false, false, false, nullptr},
        {"resumeAction", "&Weiter", QKeySequence("Ctrl+W"), false, false, false, nullptr},
        {"quitAction", "&Beenden", {}, true, false, false, nullptr},
        {"normalDurationAction", "&Normal 300 sec.", {}, true, true, true, durations},
        {"advancedDurationAction", "&Fortgeschritten 200 sec.", {}, true, true, false, durations},
        {"geniusDurationAction", "&Genie 150 sec.", {}, true, true, false, durations},
        {"oneSetAction", "&Normal (1 Figurensatz wird versteckt)", {}, true, true, true, sets},
        {"twoSetsAction", "&Doppelte Dröhnung (2 Figurensätze werden versteckt)", {}, true, true, false, sets},
        {"protectedAreaAction", "&Geschützter Bereich", {}, true, true, true, nullptr},
        {"noGuessingAction", "&Ohne Raten", {}, true, true, false, nullptr},
        {"soundEffectsAction", "&Soundeffekte", {}, true, true, true, nullptr},
        {"fullScreenAction", "&Vollbild", QKeySequence("F4"), true, true, false, nullptr},
        {"helpAction", "&Hilfe", QKeySequence("F1"), true, false, false, nullptr},
        {"programInfoAction", "&Programminfo", QKeySequence("F2"), true, false, false, nullptr},
    };
    for (const Item& item : items) {
      const QAction& action = Action(w, qPrintable(item.name));
      QCOMPARE(action.text(), item.caption);
      QCOMPARE(action.shortcut(), item.shortcut);
      QCOMPARE(action.isEnabled(), item.enabled);
      QCOMPARE(action.isCheckable(), item.checkable);
      QCOMPARE(action.isChecked(), item.checked);
      QCOMPARE(action.actionGroup(), item.group);
    }
    // Esc leaves full screen from no menu, and only while there is one to leave.
    QCOMPARE(Action(w, "leaveFullScreenAction").shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(!Action(w, "leaveFullScreenAction").isEnabled());
    // Qt's own texts are German: the shortcuts read "Strg+...".
    QCOMPARE(Action(w, "pauseAction").shortcut().toString(QKeySequence::NativeText), QString("Strg+P"));
  }

  void optionChangesAskDuringAGameAndKeepTheirMarkOnNo() {
    MainWindow& w = fx_.Started();
    BoxScript boxes({});
    // With no game the options change without a question.
    Action(w, "twoSetsAction").trigger();
    QVERIFY(Action(w, "twoSetsAction").isChecked() && !Action(w, "oneSetAction").isChecked());
    QCOMPARE(State().options.sets, FigureSets::Two);
    Action(w, "oneSetAction").trigger();
    QVERIFY(boxes.seen.isEmpty());

    StartGame(w);
    boxes.Expect(BoxScript::Answer("&Nein"));
    Action(w, "geniusDurationAction").trigger();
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
    QCOMPARE(Caption(w, "timeCounter"), QString("200"));
    QCOMPARE(State().phase, Phase::Running);
    QCOMPARE(State().found, 0);
    QVERIFY2(boxes.Problems().isEmpty(), qPrintable(boxes.Problems()));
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
    QCOMPARE(fx_.Rig().sound.played, std::vector<Sound>{Sound::Uncover});

    QAction& fullScreen = Action(w, "fullScreenAction");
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
    QVERIFY(State().options == Options{});  // full screen is the window's, not the rules'
  }
};

QTEST_MAIN(TestGameMenu)
#include "test_gamemenu.moc"
