// The question for the name of a new high score.
#pragma once

#include <QString>

class QWidget;

namespace quadrilla {

// Asks until the player confirms a name with "&Ja": the input box
// "Highscoreeintrag" with "Bitte Name angeben" and an empty field, then
// "\"<name>\" übernehmen?". "Abbrechen" proposes the empty name, which may be
// confirmed like any other. Gives the confirmed name, at most 255 characters.
QString AskHighscoreName(QWidget* parent);

}  // namespace quadrilla
