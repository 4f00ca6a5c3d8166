// A closed set of the program (figure kinds, pictures, sounds, controls,
// menu items) is one enum and one table with an entry for each item, in the
// enum's order, so that the table can be indexed by the item. The set's
// count is taken from its table, never kept beside it:
//
//   inline constexpr auto kWaveFiles = std::to_array<WaveFile>({...});
//   constexpr int kSoundCount = SizeInOrder(kWaveFiles, &WaveFile::sound);
//
// A table whose entries are not in the enum's order does not compile.
#pragma once

namespace quadrilla {

// The number of entries of `table`, whose entry i names item i in `key`.
template <typename Table, typename Entry, typename Item>
consteval int SizeInOrder(const Table& table, Item Entry::*key) {
  int index = 0;
  for (const Entry& entry : table) {
    // Reached only while compiling: it makes the count's definition fail.
    if (static_cast<int>(entry.*key) != index) throw "the table is not in the order of its enum";
    ++index;
  }
  return index;
}

// The number of entries of `table`, a list of the items themselves.
template <typename Table>
consteval int SizeInOrder(const Table& table) {
  int index = 0;
  for (const auto item : table) {
    if (static_cast<int>(item) != index) throw "the list is not in the order of its enum";
    ++index;
  }
  return index;
}

}  // namespace quadrilla
