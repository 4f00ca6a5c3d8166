// A game in progress as it is kept between two runs of the program: the
// rules' state and the round's record, turned into bytes and back. Standard
// C++ only; the file on disk is the shell's.
//
// The bytes: a line that names the program and the kind of file, the
// format's version (16 bits), the length of the body (32 bits), the body,
// and a CRC-32 of everything before it, all numbers little-endian. A field
// added later comes with a new version; a reader of that version reads the
// older ones as well and gives the new field its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "game/gamestate.h"
#include "game/observations.h"

namespace quadrilla {

struct KeptGame {
  // A game in progress (never NoGame or GameOver). Its tick reading is not
  // kept: it means nothing in another run, and a restore counts from its own.
  GameState state;
  Observations seen; // the round as the player saw it
  bool operator==(const KeptGame&) const = default;
};

inline constexpr std::uint16_t kKeptGameVersion = 1;

// Why bytes are not a kept game.
enum class KeptGameFault {
  NotOurs,       // no file of this program's kept game
  Damaged,       // cut short, altered, or holding what no game can be
  OtherVersion,  // a version this program never wrote
  NewerVersion,  // written by a newer version of the program
};

std::string EncodeKeptGame(const KeptGame& kept);
// Any body in the file's frame of this version, its length and check sum
// right: what the fuzzer feeds the body's reader.
std::string FramedKeptGameBody(std::string_view body);
std::variant<KeptGame, KeptGameFault> DecodeKeptGame(std::string_view bytes);

}  // namespace quadrilla
