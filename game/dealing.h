// How the rules get their deals without waiting for them: a round that
// needs a deal orders it from the Dealer and stands in the phase Dealing
// until the deal comes back (Game::Dealt). The order carries a copy of the
// game's random generator; the deal draws from that copy, and the copy,
// drawn from, comes back with the deal and becomes the game's. So a deal
// can be made on any thread and at any time, and still draws what the game
// would have drawn there. During a round that needs no guessing the rules
// also order the next round's deal ahead, from another copy; it is taken
// only where the next round draws from the same state under the same
// options, and thrown away otherwise.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/dealrules.h"
#include "game/devices.h"

namespace quadrilla {

struct DealOrder {
  int number = 0;   // the order's own number: its deal comes back with it
  int series = 0;   // how many deals the game took before: where in the series it draws
  bool fair = false;  // a deal that needs no guessing, else the rules' own draw (DealFigures)
  DealOptions options;
  // The game's generator as it stood at the order; the deal draws from a copy.
  std::shared_ptr<const RandomSource> random;

  // Whether both orders make the same draws, and so the same deal.
  bool SameDraws(const DealOrder& other) const {
    return series == other.series && fair == other.fair && options == other.options;
  }
};

// Makes the deals the rules order, wherever and whenever it likes. A deal
// comes back through its delivery (to Game::Dealt or Game::DealtAhead,
// whichever `ahead` says) with the order it was made for and the copy of
// the generator it drew from, always on the thread that ordered it; it may
// come back at once, from within the call that ordered it.
class Dealer {
 public:
  using Delivery = std::function<void(const DealOrder& order, const Board& board, const RandomSource& drawn, bool ahead)>;

  virtual ~Dealer() = default;
  void DeliverTo(Delivery delivery) { deliver_ = std::move(delivery); }

  // A round waits for this deal. It replaces every order before it, the one
  // ahead too: their deals are no longer wanted.
  virtual void Order(const DealOrder& order) = 0;
  // The deal the next round will want if nothing changes meanwhile, to be
  // made while the player plays, without taking time from the round. None:
  // nothing is wanted ahead any more. It replaces the one before.
  virtual void OrderAhead(const std::optional<DealOrder>& order) = 0;

 protected:
  void Deliver(const DealOrder& order, const Board& board, const RandomSource& drawn, bool ahead) const {
    if (deliver_) deliver_(order, board, drawn, ahead);
  }

 private:
  Delivery deliver_;
};

}  // namespace quadrilla
