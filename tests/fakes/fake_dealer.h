// A dealer for tests: it makes every deal the moment it is ordered, on the
// caller's thread, and hands it back before the order returns; or, with
// `holdOrders`, keeps the order until the test delivers it. Deals ordered
// ahead are kept until a test delivers them, or made at once when
// `dealAhead` is set, so that a test decides when they come.
#pragma once

#include <optional>

#include "deduction/deal.h"
#include "game/game.h"

namespace quadrilla::testing {

class ImmediateDealer final : public Dealer {
 public:
  void Order(const DealOrder& order) override {
    ++ordered;
    ahead.reset();
    held = order;
    if (!holdOrders) DeliverHeld();
  }
  void OrderAhead(const std::optional<DealOrder>& order) override {
    ahead = order;
    if (ahead && dealAhead) DeliverAhead();
  }

  // The deal last ordered comes back now, even one a later order replaced.
  void DeliverHeld() {
    if (!held) return;
    const DealOrder order = *held;
    held.reset();
    Make(order, /*ahead=*/false);
  }

  // The deal ordered ahead comes back now; false when none was ordered.
  bool DeliverAhead() {
    if (!ahead) return false;
    const DealOrder order = *ahead;
    ahead.reset();
    Make(order, /*ahead=*/true);
    return true;
  }

  bool holdOrders = false;       // a round's deal waits for DeliverHeld
  std::optional<DealOrder> held; // ordered, not yet delivered
  bool dealAhead = false;        // deals ordered ahead come back at once
  std::optional<DealOrder> ahead;  // ordered ahead, not yet delivered
  int ordered = 0;               // deals a round waited for

 private:
  void Make(const DealOrder& order, bool ahead) {
    const auto drawn = order.random->Copy();
    Deliver(order, *MakeDeal(order, *drawn), *drawn, ahead);
  }
};

}  // namespace quadrilla::testing

namespace quadrilla::testing {

// Every deal `dealer` makes goes to `game`, as the window's controller sends it.
inline void DealTo(Dealer& dealer, Game& game) {
  dealer.DeliverTo([&game](const DealOrder& order, const Board& board, const RandomSource& drawn, bool ahead) {
    if (ahead) {
      game.DealtAhead(order, board, drawn);
    } else {
      game.Dealt(order, board, drawn);
    }
  });
}

}  // namespace quadrilla::testing
