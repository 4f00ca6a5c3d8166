// The high-score list: the five best scores with the players' names, kept in
// the high-score file. It joins the pure table and file format, the file on
// disk and the name question, and it is the file's one reader: entering a
// score and showing the list both read into its one table, so the places a
// short file leaves out are the ones the list last held.
//
// The table in memory changes only once the file holds what it says: after
// a read that succeeded, and after a write that succeeded. A failure leaves
// both the file and the table as they were.
#pragma once

#include <cstdint>

#include <QString>

#include "shell/highscore/file.h"
#include "shell/highscore/format.h"
#include "shell/highscore/table.h"

class QWidget;

namespace quadrilla {

class HighscoreStore final {
 public:
  // `dialogParent` owns the name question; `path` is the high-score file.
  HighscoreStore(QWidget* dialogParent, QString path);
  // The store is made before the main window; the window owns the question
  // once it exists.
  void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }

  // Start-up: when no file exists, writes one with "(leer)" and 0 at every
  // place. An existing file is left as it is. Throws HighscoreError.
  void WriteDefaultFileIfMissing();

  // Game over: a score above 0 that ranks is entered at its place, after
  // asking for the name until "&Ja" confirms it. The file must exist; it is
  // opened for writing too and read up to its end (a shorter file leaves the
  // places after it as they were in memory), and all five places are written
  // back. Throws HighscoreError; a failure before the name is asked asks
  // nothing and writes nothing.
  void OfferScore(std::int32_t score);

  // Showing the list: exactly five records are read into the table (more are
  // ignored). Throws HighscoreError; fewer than five whole records is a read
  // past the end of the file.
  void Read();

  const HighscoreTable& table() const { return table_; }
  const QString& path() const { return path_; }

 private:
  QWidget* dialogParent_;
  QString path_;
  HighscoreTable table_{};
};

}  // namespace quadrilla
