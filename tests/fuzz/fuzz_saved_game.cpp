// libFuzzer target of the kept game's reader: any bytes are read without a
// fault, as a whole file and as a body in a right frame (so that the check
// sum does not stop every change before the body's reader), and whatever
// it accepts writes back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/keptgame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quadrilla;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& file : {std::string(bytes), FramedKeptGameBody(bytes)}) {
    const auto decoded = DecodeKeptGame(file);
    if (const KeptGame* kept = std::get_if<KeptGame>(&decoded)) {
      if (EncodeKeptGame(*kept) != file) std::abort();
    }
  }
  return 0;
}
