// Keeps the game in progress in one file, so that quitting by any means
// loses nothing and a crash loses at most the last command. The controller
// hands it the game after every command; it writes the file only when the
// game changed in more than its clock's seconds (those are kept as of the
// last command and of the quit), and removes it once the game is over.
//
// A game kept by an earlier run waits in the file until the player resumes
// it or gives it up for a new game: until then nothing of this run touches
// the file.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <variant>

#include "game/game.h"

namespace quadrilla {

// The file's name in the state folder (userfolders.h).
inline constexpr char kKeptGameFileName[] = "gespeichertes-spiel.qdg";

class GameKeeper {
 public:
  // `path` is the kept game's file; its folder is made at the first write.
  explicit GameKeeper(QString path);

  // A game kept by an earlier run waits to be resumed.
  bool Waiting() const { return waiting_; }

  // The game after a command: written when it changed (always, with
  // `withSeconds`, as at the quit), the file removed when the game this run
  // kept is over. The first failure of the run, in the player's words; the
  // game plays on.
  std::optional<QString> Keep(const Game& game, bool withSeconds = false);

  // The waiting game read back, which from now on is this run's game; or
  // why it cannot be resumed, in the player's words: the file then lies
  // beside under another name. Either way nothing waits any more.
  std::variant<KeptGame, QString> TakeWaiting();
  // The waiting game is given up for a new one: its file goes.
  void DropWaiting();

  const QString& path() const { return path_; }

 private:
  QString path_;
  bool waiting_ = false;
  bool keeping_ = false;  // the file holds this run's game
  std::string lastKept_;  // its bytes as last written, seconds left out
  bool failed_ = false;   // a write of this run failed: said once
  bool untouchable_ = false;  // an unreadable file that could not be moved aside
};

}  // namespace quadrilla
