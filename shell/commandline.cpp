#include "shell/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace quadrilla {

void ProcessCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Quadrilla – ein Denkspiel: Finden Sie die unter den Deckeln versteckten Schachfiguren.\n"
      "Regeln und Tasten beschreiben die Hilfe im Spiel (F1) und die Handbuchseite quadrilla(6).");
  // Qt's option texts come in German through the translation installed before.
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(app);
  const QStringList arguments = parser.positionalArguments();
  if (!arguments.isEmpty()) {
    // Worded like the parser's own errors ("Quadrilla: Unbekannte Option 'x'.").
    const QString error = QString("%1: Unerwartetes Argument '%2'.").arg(app.applicationName(), arguments.first());
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace quadrilla
