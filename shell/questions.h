// The rules' questions in the player's words: each with the box it is asked
// in and its text, verbatim.
#pragma once

#include <QString>

#include "game/game.h"
#include "shell/messageboxes.h"

namespace quadrilla {

struct QuestionBox {
  MessageType type;
  QString text;
};

QuestionBox BoxFor(Question question);

}  // namespace quadrilla
