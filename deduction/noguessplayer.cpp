#include "deduction/noguessplayer.h"

#include "deduction/analysis.h"
#include "deduction/hint.h"
#include "deduction/reach.h"
#include "game/playedround.h"

namespace quadrilla {
namespace {

// Walks the open squares the queen can reach and reads each clue again:
// a figure found since the last reading may have changed it. True if some
// clue is new.
bool ReadOpenSquaresAgain(PlayedRound& round) {
  const std::size_t cluesBefore = round.seen().clues().size();
  const Grid<int> steps = StepsFromQueen(round.seen());
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (steps(col, row) >= 0 && !round.seen().Covered({col, row})) round.Step({col, row});
    }
  }
  return round.seen().clues().size() > cluesBefore;
}

// Where a player who did not win stopped.
NoGuessPlay Summary(const Observations& seen, const Grid<Certainty>& verdict) {
  NoGuessPlay play;
  const Grid<int> steps = StepsFromQueen(seen);
  for (int col = 1; col <= kBoardSize; ++col) {
    for (int row = 1; row <= kBoardSize; ++row) {
      if (verdict(col, row) != Certainty::Either) ++play.settled;
      if (steps(col, row) > 0 && seen.Covered({col, row})) play.frontier.push_back({col, row});
    }
  }
  return play;
}

}  // namespace

NoGuessPlayer::NoGuessPlayer(DealOptions options) : options_(options), deducer_(options), lastRecord_(options) {}

// One proven move at a time, as the hint finds it: a proven move stays
// proven as the record grows, so the order of the moves does not decide
// whether the player wins, and asking for one move spares the solver the
// rest of the board. Read all at once, a reading of the open squares
// counts as one move: the player decides again only once it has read them
// all.
NoGuessPlay NoGuessPlayer::Play(const Board& deal, Reading reading) {
  reading_ = reading;
  PlayedRound round(deal, options_);
  std::size_t next = 0;  // the move to make now
  bool replaying = true;
  // Deals that fit the record, for the hint: the deal itself always does,
  // and rules out every candidate it contradicts without a solver call.
  std::vector<Board> deals{deal};
  replayed_ = 0;
  int readings = 0;
  while (!round.Won()) {
    if (replaying && (next == moves_.size() || moves_[next].before != round.seen() || !Replays(moves_[next]))) {
      replaying = false;
      DropMovesFrom(next);
      deducer_.Forget();
    }
    if (!replaying) {
      deducer_.Learn(round.seen());
      std::erase_if(deals, [&](const Board& d) { return !StillFits(d, round.seen()); });
      moves_.push_back(Decide(round.seen(), deals));
    } else {
      ++replayed_;
    }
    const Move& move = moves_[next++];
    if (!Apply(move, round)) return Stopped(round.seen(), replaying, next, deals);
    readings += move.kind == MoveKind::ReadAgain || move.kind == MoveKind::ReadAll ? 1 : 0;
  }
  DropMovesFrom(next);
  lastRecord_ = round.seen();
  lastPlay_ = {.won = true, .settled = kBoardSize * kBoardSize, .frontier = {}, .readings = readings};
  return lastPlay_;
}

bool NoGuessPlayer::Replays(const Move& move) const {
  switch (move.kind) {
    case MoveKind::Step:
    case MoveKind::Mark: return true;
    case MoveKind::ReadAgain:
    case MoveKind::Stop: return reading_ == Reading::AsHinted;
    case MoveKind::ReadAll: return reading_ == Reading::AllAtOnce;
  }
  return false;
}

NoGuessPlayer::Move NoGuessPlayer::Decide(const Observations& seen, std::vector<Board>& deals) {
  const bool asHinted = reading_ == Reading::AsHinted;
  const std::optional<HintMove> hint = Hint(deducer_, seen, deals, /*readings=*/asHinted);
  if (!hint) return {seen, asHinted ? MoveKind::Stop : MoveKind::ReadAll, {}};
  switch (hint->action) {
    case HintAction::Step: return {seen, MoveKind::Step, hint->square};
    case HintAction::Mark: return {seen, MoveKind::Mark, hint->square};
    case HintAction::ReadAgain: return {seen, MoveKind::ReadAgain, hint->square};
  }
  return {seen, MoveKind::Stop, {}};
}

void NoGuessPlayer::DropMovesFrom(std::size_t first) {
  moves_.erase(moves_.begin() + static_cast<std::ptrdiff_t>(first), moves_.end());
}

bool NoGuessPlayer::Apply(const Move& move, PlayedRound& round) const {
  switch (move.kind) {
    case MoveKind::Mark: round.Mark(move.square); return true;
    case MoveKind::Step:
    case MoveKind::ReadAgain:
      for (Direction arrow : WayTo(round.seen(), move.square)) round.Move(arrow);
      return true;
    case MoveKind::ReadAll: return ReadOpenSquaresAgain(round);
    case MoveKind::Stop: return false;
  }
  return false;
}

// Every move left is a guess. Where the play stopped, the whole board is
// settled once, to say how far it got; a play that replayed the last one
// to its very end got just as far.
NoGuessPlay NoGuessPlayer::Stopped(const Observations& seen, bool replayed, std::size_t moves,
                                   std::vector<Board>& deals) {
  DropMovesFrom(moves);
  if (replayed && seen == lastRecord_) return lastPlay_;
  if (replayed) deducer_.Forget();
  deducer_.Learn(seen);
  Grid<Certainty> nothingProven;
  nothingProven.Fill(Certainty::Either);
  lastRecord_ = seen;
  lastPlay_ = Summary(seen, Analyse(deducer_, seen, nothingProven, deals).verdict);
  return lastPlay_;
}

}  // namespace quadrilla
