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

// A lost game that showed a hint says in the question that its score is
// not listed.
QuestionBox BoxFor(Question question, bool hintUsed = false);

// Asked before a new game while a kept game waits.
QString KeptGameLostText();

// Said when a hint is asked for and the clues prove no square.
QString NothingProvenText();

}  // namespace quadrilla
