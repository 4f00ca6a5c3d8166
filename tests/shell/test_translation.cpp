// The program's two languages: which one the desktop and the command line
// choose, and a walk through every menu, box, label, screen-reader name and
// the help in each. In English no German word is left; in German (the
// desktop's language unset) every text is the German one, as before there
// was a translation. German and English words are told apart by the
// translation file itself and the two helps: a word of the German texts
// that no English text uses is German, and the other way round.
#include <QAccessible>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QResource>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <map>

#include "shell/accessibility/boardwords.h"
#include "shell/highscore/dialog.h"
#include "shell/highscore/format.h"
#include "shell/highscore/prompt.h"
#include "shell/messageboxes.h"
#include "shell/questions.h"
#include "shell/translation.h"
#include "window_driver.h"

using namespace quadrilla;
using namespace quadrilla::testing;

Q_DECLARE_METATYPE(quadrilla::Language)

namespace {

struct Message {
  QString context, source, translation;
};

QList<Message> TranslationFile() {
  QFile file(QStringLiteral(QUADRILLA_TS_FILE));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QList<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    if (xml.name() == QLatin1String("source")) message = {context, xml.readElementText(), {}};
    if (xml.name() == QLatin1String("translation")) {
      message.translation = xml.readElementText();
      messages << message;
    }
  }
  return messages;
}

// The help as built in, in the language asked for, as plain text.
QString HelpText(QLocale::Language language) {
  QResource resource(language == QLocale::English ? QStringLiteral(":/help/en/quadrilla_help.html")
                                                  : QStringLiteral(":/help/quadrilla_help.html"));
  QTextDocument document;
  document.setHtml(QString::fromUtf8(resource.uncompressedData()));
  return document.toPlainText();
}

QSet<QString> WordsOf(const QString& text) {
  static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
  QSet<QString> words;
  for (auto it = word.globalMatch(text); it.hasNext();) words << it.next().captured().toLower();
  return words;
}

// Words of one language's texts that the other language's texts never use.
struct Vocabulary {
  QSet<QString> germanOnly, englishOnly;
};

Vocabulary TheVocabulary() {
  QSet<QString> german = WordsOf(HelpText(QLocale::German));
  QSet<QString> english = WordsOf(HelpText(QLocale::English));
  for (const Message& m : TranslationFile()) {
    german += WordsOf(m.source);
    english += WordsOf(m.translation);
  }
  return {german - english, english - german};
}

// What a walk through the window showed: where, and the text.
struct Shown {
  QList<QPair<QString, QString>> texts;
  void Add(const QString& where, const QString& text) {
    if (!text.isEmpty()) texts.append({where, text});
  }
  bool Contains(const QString& text) const {
    for (const auto& [where, t] : texts)
      if (t == text) return true;
    return false;
  }
};

void AddMenu(Shown& shown, QMenu* menu, QStringList& accessKeyProblems) {
  shown.Add(QStringLiteral("menu"), menu->title());
  QSet<QChar> keys;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    shown.Add(QStringLiteral("menu item"), action->text());
    shown.Add(QStringLiteral("shortcut"), action->shortcut().toString(QKeySequence::NativeText));
    const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= action->text().size()) {
      accessKeyProblems << action->text() + QStringLiteral(": no access key");
    } else if (const QChar key = action->text()[amp + 1].toLower(); keys.contains(key)) {
      accessKeyProblems << action->text() + QStringLiteral(": access key used twice in ") + menu->title();
    } else {
      keys << key;
    }
    if (action->menu()) AddMenu(shown, action->menu(), accessKeyProblems);
  }
}

// Every text of the window as it stands: labels, captions, the names a
// screen reader reads (the board's cells among them).
void AddWindow(Shown& shown, MainWindow& window) {
  shown.Add(QStringLiteral("window title"), window.windowTitle());
  for (QLabel* label : window.findChildren<QLabel*>()) shown.Add(QStringLiteral("label"), label->text());
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) continue;
    shown.Add(QStringLiteral("accessible name of ") + widget->objectName(), face->text(QAccessible::Name));
    shown.Add(QStringLiteral("accessible description"), face->text(QAccessible::Description));
    for (int i = 0; i < face->childCount(); ++i) {
      if (QAccessibleInterface* child = face->child(i); child && !child->object())
        shown.Add(QStringLiteral("cell"), child->text(QAccessible::Name));
    }
  }
}

struct Answers {
  QString yes, no, ok, cancel;
};

Answers AnswersIn(Language language) {
  if (language == Language::English) return {"&Yes", "&No", "OK", "Cancel"};
  return {"&Ja", "&Nein", "OK", "Abbrechen"};
}

void AddBoxes(Shown& shown, const BoxScript& boxes) {
  for (const SeenBox& box : boxes.seen) {
    shown.Add(QStringLiteral("box title"), box.title);
    shown.Add(QStringLiteral("box text"), box.text);
    for (const QString& button : box.buttons) shown.Add(QStringLiteral("button"), button);
  }
}

}  // namespace

class TestTranslation : public QObject {
  Q_OBJECT

 private:
  WindowFixture fx_;
  Vocabulary vocabulary_;
  QList<Message> messages_;

  // The window walked through from the program info to the closing
  // question: a round played (a move, a right and a wrong mark, an
  // explosion), paused, every question, the high-score list and its name
  // question, the help, the error texts.
  Shown Walk(Language language, QStringList& accessKeyProblems) {
    const Answers answers = AnswersIn(language);
    Shown shown;
    MainWindow& w = fx_.Made();
    {
      BoxScript boxes({BoxScript::Close(answers.ok)});
      if (!w.StartUp(QSize(800, 600))) QTest::qFail("start-up failed", __FILE__, __LINE__);
      AddBoxes(shown, boxes);
      if (!boxes.Problems().isEmpty()) QTest::qFail(qPrintable(boxes.Problems()), __FILE__, __LINE__);
    }
    w.ShowCentred();
    for (QAction* bar : w.menuBar()->actions()) AddMenu(shown, bar->menu(), accessKeyProblems);
    AddWindow(shown, w);

    StartGame(w);
    AddWindow(shown, w);
    Key(w, Qt::Key_Up);
    AddWindow(shown, w);
    ClickSquare(w, kPawnSquare);
    AddWindow(shown, w);
    ClickSquare(w, {5, 8});
    AddWindow(shown, w);
    ExplodeByErrors(w);
    AddWindow(shown, w);
    Key(w, Qt::Key_W);
    // Up the last column onto the rook in its top square.
    for (int row = 7; row >= 1; --row) Key(w, Qt::Key_Up);
    if (fx_.State().phase != Phase::Exploded) QTest::qFail("the queen met no rook", __FILE__, __LINE__);
    AddWindow(shown, w);
    Key(w, Qt::Key_W);
    // The clock turning yellow and red, then running out.
    while (fx_.State().phase == Phase::Running) {
      PassSecond(fx_.Rig());
      if (fx_.State().secondsLeft == 50 || fx_.State().secondsLeft == 20) AddWindow(shown, w);
    }
    AddWindow(shown, w);
    Key(w, Qt::Key_W);
    {
      // A hint after its question, or the box that says there is none.
      BoxScript boxes({});
      boxes.AnswerTheRestWith([&](QWidget* box, SeenBox&) {
        shown.Add(QStringLiteral("hint box title"), box->windowTitle());
        shown.Add(QStringLiteral("hint box"), BoxText(box));
        for (const QString& button : ButtonTexts(box)) shown.Add(QStringLiteral("button"), button);
        return ClickButton(box, answers.yes) || ClickButton(box, answers.ok);
      });
      Action(w, "hintAction").trigger();
      if (boxes.answeredAfterScript == 0) QTest::qFail("the hint asked nothing", __FILE__, __LINE__);
      AddWindow(shown, w);
    }
    Action(w, "pauseAction").trigger();
    AddWindow(shown, w);
    Action(w, "resumeAction").trigger();
    AddWindow(shown, w);

    {
      // The questions of a running game, each answered No.
      BoxScript boxes({BoxScript::Answer(answers.no), BoxScript::Answer(answers.no), BoxScript::Answer(answers.no)});
      Action(w, "newGameAction").trigger();
      Action(w, "newPuzzleAction").trigger();
      Action(w, "twoSetsAction").trigger();
      AddBoxes(shown, boxes);
    }
    for (Question q : {Question::AbandonGame, Question::NewPuzzle, Question::OptionChange, Question::GameLost,
                       Question::FirstHint})
      for (bool hintUsed : {false, true}) shown.Add(QStringLiteral("question"), BoxFor(q, hintUsed).text);
    shown.Add(QStringLiteral("hint box"), NothingProvenText());
    for (MessageType type : {MessageType::Confirmation, MessageType::Warning, MessageType::Information,
                             MessageType::Error})
      shown.Add(QStringLiteral("box title"), MessageTitle(type));
    for (int code : {2, 3, 4, 5, 100, 101, 29}) shown.Add(QStringLiteral("file error"), HighscoreError::TextFor(code));

    {
      // The list shows the names the file holds: those are not the program's texts.
      BoxScript boxes({BoxScript::Custom([&](QWidget* dialog) {
        shown.Add(QStringLiteral("dialog title"), dialog->windowTitle());
        for (QLabel* label : dialog->findChildren<QLabel*>())
          if (!label->objectName().startsWith(QLatin1String("name")))
            shown.Add(QStringLiteral("label"), label->text());
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
          shown.Add(QStringLiteral("button"), button->text());
        return ClickButton(dialog, answers.ok);
      })});
      Action(w, "showHighscoresAction").trigger();
    }
    {
      // Until the file is read, the list shows its own empty places.
      HighscoreDialog unread(&w, fx_.Rig().highscores);
      for (QLabel* label : unread.nameLabels) shown.Add(QStringLiteral("empty place"), label->text());
    }
    {
      BoxScript boxes({BoxScript::Input(QStringLiteral("Ann")), BoxScript::Answer(answers.yes)});
      AskHighscoreName(&w);
      AddBoxes(shown, boxes);
      if (!boxes.Problems().isEmpty()) QTest::qFail(qPrintable(boxes.Problems()), __FILE__, __LINE__);
    }

    Action(w, "helpAction").trigger();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() != QLatin1String("HelpWindow") || !top->isVisible()) continue;
      shown.Add(QStringLiteral("help title"), top->windowTitle());
      shown.Add(QStringLiteral("help"), top->findChild<QTextBrowser*>()->toPlainText());
      top->close();
    }
    {
      BoxScript boxes({BoxScript::Answer(answers.yes)});
      w.close();
      AddBoxes(shown, boxes);
    }
    fx_.Dismantle();
    {
      MainWindow& small = fx_.Made();
      BoxScript boxes({BoxScript::Answer(answers.ok)});
      small.StartUp(QSize(799, 600));
      AddBoxes(shown, boxes);
      fx_.Dismantle();
    }
    return shown;
  }

  // The texts of `shown` that use a word of `foreign`, or any of the German
  // letters when `noUmlauts`.
  static QStringList Foreign(const Shown& shown, const QSet<QString>& foreign, bool noUmlauts) {
    static const QRegularExpression umlauts(QStringLiteral("[äöüÄÖÜß]"));
    QStringList found;
    for (const auto& [where, text] : shown.texts) {
      const QSet<QString> words = WordsOf(text) & foreign;
      if (!words.isEmpty() || (noUmlauts && text.contains(umlauts)))
        found << QStringLiteral("%1: \"%2\" (%3)")
                     .arg(where, text.left(200), QStringList(words.begin(), words.end()).join(", "));
    }
    return found;
  }

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    messages_ = TranslationFile();
    QVERIFY2(messages_.size() > 50, QUADRILLA_TS_FILE);
    vocabulary_ = TheVocabulary();
    // The two languages are told apart by many words each.
    QVERIFY(vocabulary_.germanOnly.contains("bestätigung") && vocabulary_.germanOnly.contains("spielfeld"));
    QVERIFY(vocabulary_.englishOnly.contains("confirmation") && vocabulary_.englishOnly.contains("board"));
  }
  void init() { fx_.Init(); }
  void cleanup() {
    fx_.Dismantle();
    InstallGermanTranslation(*qApp);
  }

  void desktopLanguages_data() {
    QTest::addColumn<QStringList>("environment");  // NAME=value
    QTest::addColumn<Language>("language");
    using L = Language;
    QTest::newRow("nothing set") << QStringList{} << L::German;
    QTest::newRow("C") << QStringList{"LANG=C"} << L::German;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << L::German;
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << L::German;
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << L::German;
    QTest::newRow("Austrian") << QStringList{"LANG=de_AT@euro"} << L::German;
    QTest::newRow("American") << QStringList{"LANG=en_US.UTF-8"} << L::English;
    QTest::newRow("British") << QStringList{"LANG=en_GB"} << L::English;
    QTest::newRow("plain en") << QStringList{"LANG=en"} << L::English;
    QTest::newRow("French only") << QStringList{"LANG=fr_FR.UTF-8"} << L::German;
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=en", "LANG=de_DE.UTF-8"} << L::English;
    QTest::newRow("LANGUAGE prefers German") << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"} << L::German;
    QTest::newRow("LANGUAGE without either")
        << QStringList{"LANGUAGE=fr:es", "LANG=en_US.UTF-8"} << L::English;
    QTest::newRow("English after French") << QStringList{"LANGUAGE=fr:en_GB:de", "LANG=fr_FR.UTF-8"} << L::English;
    QTest::newRow("LANGUAGE under C") << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << L::German;
    QTest::newRow("LANGUAGE without a locale") << QStringList{"LANGUAGE=en"} << L::German;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=en_US.UTF-8", "LANG=de_DE.UTF-8"} << L::English;
    QTest::newRow("LC_ALL German") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=en_US.UTF-8"} << L::German;
    QTest::newRow("LC_ALL C over all")
        << QStringList{"LC_ALL=C", "LANGUAGE=en", "LANG=en_US.UTF-8"} << L::German;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=de_DE.UTF-8"} << L::English;
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << L::German;
  }
  void desktopLanguages() {
    QFETCH(QStringList, environment);
    QFETCH(Language, language);
    std::map<QString, QString> variables;
    for (const QString& pair : environment) variables[pair.section('=', 0, 0)] = pair.section('=', 1);
    const auto variable = [&](const char* name) {
      const auto it = variables.find(QString::fromLatin1(name));
      return it == variables.end() ? QString() : it->second;
    };
    QCOMPARE(PreferredLanguage(DesktopLanguages(variable)), language);
  }

  // --language overrides the desktop for one run; a wrong or missing value
  // leaves the desktop's choice (the full reading of the command line
  // reports it).
  void commandLineLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    using L = Language;
    QTest::newRow("desktop German") << "de_DE.UTF-8" << QStringList{} << L::German;
    QTest::newRow("desktop English") << "en_US.UTF-8" << QStringList{} << L::English;
    QTest::newRow("en over German") << "de_DE.UTF-8" << QStringList{"--language", "en"} << L::English;
    QTest::newRow("de over English") << "en_US.UTF-8" << QStringList{"--language=de"} << L::German;
    QTest::newRow("en over no locale") << "" << QStringList{"--seed", "5", "--language=en"} << L::English;
    QTest::newRow("the last one") << "" << QStringList{"--language=en", "--language", "de"} << L::German;
    QTest::newRow("unknown value") << "en_US.UTF-8" << QStringList{"--language", "fr"} << L::English;
    QTest::newRow("no value") << "de_DE.UTF-8" << QStringList{"--language"} << L::German;
    QTest::newRow("after --") << "" << QStringList{"--", "--language=en"} << L::German;
  }
  void commandLineLanguage() {
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    const QByteArray saved = qgetenv("LANG");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
    lang.isEmpty() ? qunsetenv("LANG") : qputenv("LANG", lang.toUtf8());
    QList<QByteArray> bytes{"quadrilla"};
    for (const QString& a : arguments) bytes << a.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    const Language chosen = ChosenLanguage(int(argv.size()), argv.data());
    saved.isNull() ? qunsetenv("LANG") : qputenv("LANG", saved);
    QCOMPARE(chosen, language);
  }

  // Every text of the English program, the screen reader's words and the
  // help among them, is English: no German word, no umlaut. The walk met
  // every menu item, panel label and box title the translation knows.
  void englishShowsNoGerman() {
    QVERIFY(InstallTranslation(*qApp, Language::English));
    QStringList accessKeyProblems;
    const Shown shown = Walk(Language::English, accessKeyProblems);
    const QStringList german = Foreign(shown, vocabulary_.germanOnly, true);
    QVERIFY2(german.isEmpty(), qPrintable(german.join('\n')));
    QVERIFY2(accessKeyProblems.isEmpty(), qPrintable(accessKeyProblems.join('\n')));
    for (const char* title : {"&Game", "&Options", "&Help"}) QVERIFY2(shown.Contains(title), title);
    for (const Message& m : messages_) {
      if (m.context == "GameMenu" || m.context == "Panel" || m.context == "MessageBox" || m.context == "Question")
        QVERIFY2(shown.Contains(m.translation), qPrintable(m.translation));
    }
    QVERIFY(shown.Contains("Ctrl+P"));  // Qt's own names follow
    QVERIFY(shown.Contains(HelpText(QLocale::English)));
  }

  // With the desktop's language unset the program is German as it always
  // was: every German menu item, label and box text shows, Qt's own texts
  // are German, and no word of the English texts appears.
  void germanWithTheLanguageUnset() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(name);
    char program[] = "quadrilla";
    char* argv[] = {program, nullptr};
    const Language language = ChosenLanguage(1, argv);
    QCOMPARE(language, Language::German);
    QVERIFY(InstallTranslation(*qApp, language));
    QStringList accessKeyProblems;
    const Shown shown = Walk(language, accessKeyProblems);
    const QStringList english = Foreign(shown, vocabulary_.englishOnly, false);
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
    QVERIFY2(accessKeyProblems.isEmpty(), qPrintable(accessKeyProblems.join('\n')));
    for (const Message& m : messages_) {
      if (m.context == "GameMenu" || m.context == "Panel" || m.context == "MessageBox" || m.context == "Question")
        QVERIFY2(shown.Contains(m.source), qPrintable(m.source));
    }
    for (const char* text : {"&Spiel", "&Optionen", "&Hilfe", "Strg+P", "Programminfo", "Quadrilla - Hilfe",
                             "Bitte Name angeben", "Highscoreeintrag", "\"Ann\" übernehmen?", "(leer)",
                             "h1: weiße Dame, bedroht von Turm und König",
                             "e1: frei. Fehler 1, 75 Punkte abgezogen."})
      QVERIFY2(shown.Contains(QString::fromUtf8(text)), text);
    QVERIFY(shown.Contains(HelpText(QLocale::German)));
  }
};

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
