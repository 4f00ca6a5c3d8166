// The program's command line: --help and --version, in German like the game.
#pragma once

class QCoreApplication;

namespace quadrilla {

// Reads the command line (Qt's own options are already taken out by the
// application object). --help and --version print their text and end the
// process with 0; an unknown option or any argument prints a German error
// and ends it with 1. Returns only when the game is to start.
void ProcessCommandLine(const QCoreApplication& app);

}  // namespace quadrilla
