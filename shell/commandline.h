// The program's command line: --help, --version, --seed and --language, in
// the language of the game.
#pragma once

#include <cstdint>
#include <optional>

#include "shell/translation.h"

class QCoreApplication;

namespace quadrilla {

struct CommandLine {
  // --seed N: the random generator's start, so that the same number deals
  // the same series of puzzles; none: a different series every start.
  std::optional<std::uint64_t> seed;
};

// Answers --help and --version before the window system is touched, so
// that they work without a display (a terminal over SSH, a build server):
// prints the text and ends the process with 0. Returns when the command line
// asks for neither, or holds anything only the full reading below can judge
// (errors, and Qt's own window-system options such as -platform). The texts
// are in `language`.
void AnswerPrintOnlyOptions(int argc, char* argv[], Language language);

// Reads the command line (Qt's own options are already taken out by the
// application object). --help and --version print their text and end the
// process with 0; an unknown option, a seed that is no whole number from 0
// to 2^64 - 1, a language other than de or en, or any argument prints an
// error in the program's language and ends it with 1.
// Returns only when the game is to start.
CommandLine ProcessCommandLine(const QCoreApplication& app);

}  // namespace quadrilla
