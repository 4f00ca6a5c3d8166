/*
 * Runs each request as a chain of calls that throw on failure, so a later step, above all the
 * assignment to table_, is reached only when the earlier ones succeeded.
 */
#include "shell/highscore/store.h"

#include <utility>

#include "shell/highscore/prompt.h"

namespace quadrilla {

HighscoreStore::HighscoreStore(QWidget* dialogParent, QString path)
    : dialogParent_(dialogParent), path_(std::move(path)) {}

void HighscoreStore::WriteDefaultFileIfMissing() {
  if (HighscoreFileExists(path_)) return;
  const HighscoreTable defaults = DefaultHighscoreTable();
  WriteHighscoreFile(path_, SerializeHighscoreTable(defaults));
  table_ = defaults;
}

void HighscoreStore::OfferScore(std::int32_t score) {
  if (!MayRank(score)) return;
  const QByteArray bytes = ReadHighscoreFile(path_, FileOpening::ForUpdate);
  table_ = ParseHighscoreFile(bytes, RecordsToRead::UpToEnd, table_);

  const std::optional<int> place = PlaceFor(table_, score);
  // A score that does not rank still leaves the freshly read table in memory; only the question
  // and the write are skipped.
  if (!place) return;
  const QString name = AskHighscoreName(dialogParent_);
  // WithEntry works on its own copy, so table_ still matches the file if the write throws.
  const HighscoreTable entered = WithEntry(table_, *place, EncodeWindows1252(name), score);
  WriteHighscoreFile(path_, SerializeHighscoreTable(entered));
  table_ = entered;
}

void HighscoreStore::Read() {
  const QByteArray bytes = ReadHighscoreFile(path_, FileOpening::ReadOnly);
  table_ = ParseHighscoreFile(bytes, RecordsToRead::ExactlyFive, table_);
}

}  // namespace quadrilla
