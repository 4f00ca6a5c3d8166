// The program's command line: --help, --version and --seed, in German like
// the game.
#pragma once

#include <cstdint>
#include <optional>

class QCoreApplication;

namespace quadrilla {

struct CommandLine {
  // --seed N: the random generator's start, so that the same number deals
  // the same series of puzzles; none: a different series every start.
  std::optional<std::uint64_t> seed;
};

// Reads the command line (Qt's own options are already taken out by the
// application object). --help and --version print their text and end the
// process with 0; an unknown option, a seed that is no whole number from 0
// to 2^64 - 1, or any argument prints a German error and ends it with 1.
// Returns only when the game is to start.
CommandLine ProcessCommandLine(const QCoreApplication& app);

}  // namespace quadrilla
