// The high-score list: the five best scores with the players' names, kept in
// the high-score file. It joins the pure table and file format with the file
// on disk, and it is the file's one reader: entering a score and showing the
// list both read into its one table, so the places a short file leaves out
// are the ones the list last held.
//
// The store only stores: it says which place a score reaches and enters the
// name it is given. Asking the player for that name is the caller's; the
// store shows no box and knows no widget (it builds on Qt Core alone).
//
// The table in memory changes only once the file holds what it says: after
// a read that succeeded, and after a write that succeeded. A failure leaves
// both the file and the table as they were.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "shell/highscore/file.h"
#include "shell/highscore/format.h"
#include "shell/highscore/table.h"

namespace quadrilla {

// The place a score reaches in the list, as the file held it when asked.
struct HighscorePlace {
  int index = 0;  // 0 = place 1
  std::int32_t score = 0;
  bool operator==(const HighscorePlace&) const = default;
};

class HighscoreStore final {
 public:
  // `path` is the high-score file.
  explicit HighscoreStore(QString path);

  // Start-up: when no file exists, writes one with "(leer)" and 0 at every
  // place. An existing file is left as it is. Throws HighscoreError.
  void WriteDefaultFileIfMissing();

  // Game over, first step: the place `score` reaches, none when it does not
  // rank. A score of 0 or less touches no file. Otherwise the file must
  // exist; it is opened for writing too (a read-only file fails here, before
  // any name is asked) and read up to its end: a shorter file leaves the
  // places after it as they were in memory. Throws HighscoreError.
  std::optional<HighscorePlace> PlaceReached(std::int32_t score);

  // Game over, second step: `name` and the score entered at the place
  // PlaceReached gave; the places below move down one each and all five are
  // written back. The name is stored in Windows-1252, cut to 255 bytes.
  // Throws HighscoreError.
  void Enter(const HighscorePlace& place, const QString& name);

  // Showing the list: exactly five records are read into the table (more are
  // ignored). Throws HighscoreError; fewer than five whole records is a read
  // past the end of the file.
  void Read();

  const HighscoreTable& table() const { return table_; }
  const QString& path() const { return path_; }

 private:
  QString path_;
  HighscoreTable table_{};
};

}  // namespace quadrilla
