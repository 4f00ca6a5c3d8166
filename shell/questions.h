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

// Said when a hint is asked for and the clues prove no move: no safe step,
// no figure and no clue worth reading again.
QString NothingProvenText();

// Said with a hint's frame on an open square whose clue, read now, tells
// something new.
QString ReadAgainText(Square square);

}  // namespace quadrilla
