/*
 * Ties the table in memory to its file. After a game, PlaceReached loads the file and finds the
 * index, then Enter builds on that loaded table without reading again. The two therefore belong
 * together, in this order.
 */
#include "shell/highscore/store.h"

#include <cassert>
#include <utility>

namespace quadrilla {

HighscoreStore::HighscoreStore(QString path) : path_(std::move(path)) {}

void HighscoreStore::WriteDefaultFileIfMissing() {
  if (HighscoreFileExists(path_)) return;
  const HighscoreTable defaults = DefaultHighscoreTable();
  WriteHighscoreFile(path_, SerializeHighscoreTable(defaults));
  table_ = defaults;
}

std::optional<HighscorePlace> HighscoreStore::PlaceReached(std::int32_t score) {
  if (!MayRank(score)) return std::nullopt;
  const QByteArray bytes = ReadHighscoreFile(path_, FileOpening::ForUpdate);
  table_ = ParseHighscoreFile(bytes, RecordsToRead::UpToEnd, table_);
  // The table keeps the freshly read records even when the score reaches no place.
  const std::optional<int> index = PlaceFor(table_, score);
  if (!index) return std::nullopt;
  return HighscorePlace{*index, score};
}

void HighscoreStore::Enter(const HighscorePlace& place, const QString& name) {
  assert(place.index >= 0 && place.index < kHighscorePlaces);
  const HighscoreTable entered = WithEntry(table_, place.index, EncodeWindows1252(name), place.score);
  // Written before table_ changes: after a throw, the same place can be entered again without
  // shifting entries twice.
  WriteHighscoreFile(path_, SerializeHighscoreTable(entered));
  table_ = entered;
}

void HighscoreStore::Read() {
  const QByteArray bytes = ReadHighscoreFile(path_, FileOpening::ReadOnly);
  table_ = ParseHighscoreFile(bytes, RecordsToRead::ExactlyFive, table_);
}

}  // namespace quadrilla
