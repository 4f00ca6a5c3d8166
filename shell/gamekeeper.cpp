/*
 * Writes, reads back and removes the one file that holds the game in progress. A file found at
 * construction sets waiting_, and Keep does nothing until TakeWaiting or DropWaiting clears it.
 * After that Keep compares the encoded game without its seconds with lastKept_ to decide whether
 * to write, and keeping_ marks the file as this run's own, which may be removed when the game is
 * over.
 */
#include "shell/gamekeeper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "shell/userfile.h"

namespace quadrilla {
namespace {

// What the player is told when a kept game cannot be resumed.
QString FaultText(KeptGameFault fault) {
  switch (fault) {
    case KeptGameFault::NotOurs:
      return QCoreApplication::translate("GameKeeper", "Die Datei des gespeicherten Spiels stammt nicht von Quadrilla.");
    case KeptGameFault::Damaged:
      return QCoreApplication::translate("GameKeeper", "Das gespeicherte Spiel ist beschädigt oder unvollständig.");
    case KeptGameFault::OtherVersion:
      return QCoreApplication::translate("GameKeeper", "Das gespeicherte Spiel hat ein Format, das dieses Programm nicht kennt.");
    case KeptGameFault::NewerVersion:
      return QCoreApplication::translate("GameKeeper", "Das gespeicherte Spiel stammt von einer neueren Version von Quadrilla und lässt sich mit "
                "dieser Version nicht fortsetzen.");
  }
  return {};
}

// The bytes of the game with its seconds left out: what a clock second
// alone changes needs no write.
std::string WithoutSeconds(KeptGame kept) {
  // Changes only the by-value copy. Two games that differ just in 120 and 119 seconds left give
  // the same bytes here.
  kept.state.secondsLeft = 0;
  return EncodeKeptGame(kept);
}

}  // namespace

// The test reads path_, not the parameter, which has been moved from by then. This relies on path_
// being declared before waiting_.
GameKeeper::GameKeeper(QString path) : path_(std::move(path)), waiting_(QFileInfo::exists(path_)) {}

std::optional<QString> GameKeeper::Keep(const Game& game, bool withSeconds) {
  // The earlier run's game is not ours to touch, nor a file that could not
  // be moved aside.
  if (waiting_ || untouchable_) return std::nullopt;
  const std::optional<KeptGame> kept = game.Kept();
  // No game to keep does not by itself mean the file goes: outside GameOver it stays as last
  // written.
  if (!kept) {
    // The game this run kept is over.
    if (keeping_ && game.state().phase == Phase::GameOver) {
      QFile::remove(path_);
      keeping_ = false;
      lastKept_.clear();
    }
    return std::nullopt;
  }
  std::string without = WithoutSeconds(*kept);
  if (!withSeconds && keeping_ && without == lastKept_) return std::nullopt;
  // The seconds are left out only for the comparison; the file gets them.
  const std::string bytes = EncodeKeptGame(*kept);
  const std::optional<QString> failure = WriteUserFile(path_, QByteArray::fromStdString(bytes));
  if (!failure) {
    // Noted only after a successful write, so after a failure the next call still sees a
    // difference and tries again.
    keeping_ = true;
    lastKept_ = std::move(without);
    return std::nullopt;
  }
  // failed_ silences the message, not the attempts: later calls go on trying to write.
  if (failed_) return std::nullopt;
  failed_ = true;
  return QCoreApplication::translate("GameKeeper", "Das Spiel kann nicht gespeichert werden. %1\nEs wird weitergespielt, geht aber beim Beenden verloren.")
      .arg(*failure);
}

std::variant<KeptGame, QString> GameKeeper::TakeWaiting() {
  waiting_ = false;
  QString why;
  const std::optional<QByteArray> bytes = ReadUserFile(path_, &why);
  if (!bytes) return QCoreApplication::translate("GameKeeper", "Das gespeicherte Spiel lässt sich nicht lesen: %1").arg(why);
  std::variant<KeptGame, KeptGameFault> decoded = DecodeKeptGame(bytes->toStdString());
  if (KeptGame* kept = std::get_if<KeptGame>(&decoded)) {
    keeping_ = true;
    lastKept_.clear();  // written again at the next keeping
    return std::move(*kept);
  }
  QString text = FaultText(std::get<KeptGameFault>(decoded));
  const std::optional<QString> aside = MoveAside(path_);
  if (aside) return text + QCoreApplication::translate("GameKeeper", "\nEs kann nicht fortgesetzt werden; die Datei liegt jetzt unter\n%1").arg(*aside);
  // From here on Keep returns at its first test for the rest of the run, which leaves the file as
  // it is.
  untouchable_ = true;
  return text + QCoreApplication::translate("GameKeeper", "\nEs kann nicht fortgesetzt werden; die Datei bleibt unter\n%1\nund wird in diesem Lauf nicht "
                   "überschrieben: das Spiel wird nicht gespeichert.")
                    .arg(path_);
}

void GameKeeper::DropWaiting() {
  // Once nothing waits, the file may hold this run's own game, which must not be deleted here.
  if (!waiting_) return;
  waiting_ = false;
  QFile::remove(path_);
}

}  // namespace quadrilla
