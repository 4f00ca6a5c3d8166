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

// The options and texts both readings share; returns --seed.
QCommandLineOption AddOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Quadrilla – ein Denkspiel: Finden Sie die unter den Deckeln versteckten Schachfiguren.\n"
      "Regeln und Tasten beschreiben die Hilfe im Spiel (F1) und die Handbuchseite quadrilla(6).");
  // Qt's option texts come in German through the translation installed before.
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption seedOption("seed", "Startwert des Zufallsgenerators: gleiche Zahl, gleiche Rätsel.",
                                      "Zahl");
  parser.addOption(seedOption);
  return seedOption;
}

}  // namespace

void AnswerPrintOnlyOptions(int argc, char* argv[]) {
  // A core application loads no platform plugin and needs no display.
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Quadrilla");
  QCoreApplication::setApplicationVersion(kVersion);
  InstallGermanTranslation(app);
  QCommandLineParser parser;
  AddOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) return;
  // In the order the full reading answers them.
  if (parser.isSet("version")) parser.showVersion();
  if (parser.isSet("help")) parser.showHelp();
}

CommandLine ProcessCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  const QCommandLineOption seedOption = AddOptions(parser);
  parser.process(app);

  const QStringList arguments = parser.positionalArguments();
  if (!arguments.isEmpty()) Fail(app, QString("Unerwartetes Argument '%1'.").arg(arguments.first()));

  CommandLine line;
  if (parser.isSet(seedOption)) {
    const QString text = parser.value(seedOption);
    bool ok = false;
    const qulonglong seed = text.toULongLong(&ok);
    // Only plain decimal digits: no sign, no spaces, no 0x.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
      return c >= '0' && c <= '9';
    });
    if (!ok || !digits) Fail(app, QString("Ungültiger Startwert '%1'.").arg(text));
    line.seed = seed;
  }
  return line;
}

}  // namespace quadrilla
