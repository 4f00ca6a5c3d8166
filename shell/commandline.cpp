#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/translation.h"
#include "shell/version.h"

namespace quadrilla {

namespace {

// Worded like the parser's own errors ("Quadrilla: Unbekannte Option 'x'.").
[[noreturn]] void Fail(const QCoreApplication& app, const QString& what) {
  std::fprintf(stderr, "%s\n", qPrintable(QString("%1: %2").arg(app.applicationName(), what)));
  std::exit(EXIT_FAILURE);
}

struct Options {
  QCommandLineOption seed;
  QCommandLineOption language;
};

// The options and texts both readings share.
Options AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine",
                                  "Quadrilla – ein Denkspiel: Finden Sie die unter den Deckeln versteckten "
                                  "Schachfiguren.\nRegeln und Tasten beschreiben die Hilfe im Spiel (F1) und die "
                                  "Handbuchseite quadrilla(6)."));
  // Qt's option texts come in the program's language through the translation installed before.
  parser.addHelpOption();
  parser.addVersionOption();
  Options options{
      QCommandLineOption("seed",
                         QCoreApplication::translate("CommandLine",
                                                     "Startwert des Zufallsgenerators: gleiche Zahl, gleiche Rätsel."),
                         QCoreApplication::translate("CommandLine", "Zahl")),
      QCommandLineOption("language",
                         QCoreApplication::translate("CommandLine",
                                                     "Sprache der Texte, de oder en; ohne die Option die bevorzugte "
                                                     "der Spracheinstellungen."),
                         QCoreApplication::translate("CommandLine", "Sprache"))};
  parser.addOption(options.seed);
  parser.addOption(options.language);
  return options;
}

}  // namespace

void AnswerPrintOnlyOptions(int argc, char* argv[], Language language) {
  // A core application loads no platform plugin and needs no display.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Quadrilla");
  QCoreApplication::setApplicationVersion(kVersion);
  InstallTranslation(app, language);
  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) return;
  // In the order the full reading answers them.
  if (parser.isSet("version")) parser.showVersion();
  if (parser.isSet("help")) parser.showHelp();
}

CommandLine ProcessCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  const Options options = AddOptions(parser);
  parser.process(app);

  const QStringList arguments = parser.positionalArguments();
  if (!arguments.isEmpty())
    Fail(app, QCoreApplication::translate("CommandLine", "Unerwartetes Argument '%1'.").arg(arguments.first()));

  // ChosenLanguage() has taken a valid language before the texts were chosen.
  if (const QString language = parser.value(options.language); parser.isSet(options.language) &&
                                                                 !LanguageCalled(language))
    Fail(app, QCoreApplication::translate("CommandLine", "Unbekannte Sprache '%1': de oder en.").arg(language));

  CommandLine line;
  if (parser.isSet(options.seed)) {
    const QString text = parser.value(options.seed);
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    // Only plain decimal digits: no sign, no spaces, no 0x.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
      return c >= '0' && c <= '9';
    });
    if (!ok || !digits) Fail(app, QCoreApplication::translate("CommandLine", "Ungültiger Startwert '%1'.").arg(text));
    line.seed = seed;
  }
  return line;
}

}  // namespace quadrilla
