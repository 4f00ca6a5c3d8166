// Makes the deal a round orders (game/dealing.h): the rules' own draw, or
// one that needs no guessing.
#pragma once

#include <optional>
#include <stop_token>

#include "game/dealing.h"

namespace quadrilla {

// The deal of `order`, drawn from `random` (a copy of order.random); none
// when `stop` was requested before it was done.
std::optional<Board> MakeDeal(const DealOrder& order, RandomSource& random, std::stop_token stop = {});

}  // namespace quadrilla
