/*
 * Chooses the German wording, and for the rules' questions the box kind, but shows nothing itself.
 * Each text is looked up by QCoreApplication::translate at the time of the call, so a translator
 * has to be installed before then to take effect. The source text is part of the lookup key:
 * changing even one letter detaches it from its existing translations.
 */
#include "shell/questions.h"

#include <QCoreApplication>

#include "shell/accessibility/boardwords.h"

namespace quadrilla {

// The type goes with the box's title, not its buttons: a lost game is titled as information yet
// still asks a yes-or-no question.
QuestionBox BoxFor(Question question, bool hintUsed) {
  switch (question) {
    case Question::AbandonGame:
      return {MessageType::Confirmation,
              QCoreApplication::translate("Question", "Soll das aktuelle Spiel wirklich abgebrochen werden?")};
    case Question::NewPuzzle:
      return {MessageType::Confirmation,
              QCoreApplication::translate("Question", "Soll wirklich ein neues Rätsel generiert werden?")};
    case Question::OptionChange:
      return {MessageType::Warning,
              QCoreApplication::translate("Question",
                                          "Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein "
                                          "eventuell laufendes Spiel wird beendet. Weiter?")};
    case Question::GameLost:
      // The only case that reads hintUsed; without a hint, control falls through to the shorter
      // text.
      if (hintUsed)
        return {MessageType::Information,
                QCoreApplication::translate("Question",
                                            "Leider haben Sie dieses Spiel verloren. Da Sie einen Tipp genutzt "
                                            "haben, kommt es nicht in die Highscoreliste. Möchten Sie ein neues "
                                            "beginnen?")};
      return {MessageType::Information,
              QCoreApplication::translate("Question",
                                          "Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?")};
    case Question::FirstHint:
      return {MessageType::Confirmation,
              QCoreApplication::translate("Question", "Mit einem Tipp kommt dieses Spiel nicht in die "
                                                      "Highscoreliste. Soll wirklich ein Tipp angezeigt werden?")};
  }
  // A value with no case above gives a confirmation box with an empty text.
  return {MessageType::Confirmation, QString()};
}

QString KeptGameLostText() {
  return QCoreApplication::translate("Questions",
                                     "Ein gespeichertes Spiel wartet darauf, fortgesetzt zu werden. Mit einem neuen "
                                     "Spiel geht es verloren. Trotzdem ein neues Spiel beginnen?");
}

QString NothingProvenText() {
  return QCoreApplication::translate("Question", "Kein Feld ist bewiesen: jetzt hilft nur Raten.");
}

// The square is filled in after the lookup, so one translation serves every square. For a1 the
// untranslated text reads "Tipp: geh nach a1 und lies den Hinweis neu." A translation must keep
// the %1.
QString ReadAgainText(Square square) {
  return QCoreApplication::translate("Hint", "Tipp: geh nach %1 und lies den Hinweis neu.").arg(a11y::SquareName(square));
}

}  // namespace quadrilla
