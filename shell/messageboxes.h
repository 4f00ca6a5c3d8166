// The program's modal boxes: questions, messages and the input box.
//
// Every box is a modal dialog run with exec(), so the round clock and the
// frame loop (both Qt timers) go on ticking while it waits for the player;
// the caller continues afterwards with the state it finds. Only the window's
// controller asks the rules' questions; the rules themselves never wait.
#pragma once

#include <QString>

class QWidget;

namespace quadrilla {

// The kinds of the platform's modal message boxes.
enum class MessageType { Confirmation, Warning, Information, Error };

// The box titles, one per kind: "Bestätigung", "Warnung", "Information", "Fehler".
QString MessageTitle(MessageType type);

// A question with the buttons "&Ja" and "&Nein" ("&Ja" is the default).
// Only "&Ja" counts as yes; "&Nein", Escape and the close box count as no.
bool AskYesNo(QWidget* parent, MessageType type, const QString& text);

// A message with one "OK" button.
void ShowMessage(QWidget* parent, MessageType type, const QString& text);

// The most characters the input box takes.
inline constexpr int kInputBoxMaxLength = 255;

// The input box: the caption, the prompt and one empty text field of at most
// 255 characters, with the buttons "OK" and "Abbrechen", centred on the
// screen; the prompt names the field for a screen reader. Gives back the
// entered text on "OK" (or Enter) and an empty string on "Abbrechen",
// Escape or the close box.
QString InputBox(QWidget* parent, const QString& caption, const QString& prompt);

}  // namespace quadrilla
