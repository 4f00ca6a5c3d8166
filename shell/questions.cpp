#include "shell/questions.h"

#include <QCoreApplication>

namespace quadrilla {

QuestionBox BoxFor(Question question, bool hintUsed) {
  switch (question) {
    case Question::AbandonGame:
      return {MessageType::Confirmation, QStringLiteral("Soll das aktuelle Spiel wirklich abgebrochen werden?")};
    case Question::NewPuzzle:
      return {MessageType::Confirmation, QStringLiteral("Soll wirklich ein neues Rätsel generiert werden?")};
    case Question::OptionChange:
      return {MessageType::Warning,
              QStringLiteral("Mit dem Ändern der Spielmodi wird ein neues Spiel begonnen und ein eventuell "
                             "laufendes Spiel wird beendet. Weiter?")};
    case Question::GameLost:
      if (hintUsed)
        return {MessageType::Information,
                QStringLiteral("Leider haben Sie dieses Spiel verloren. Da Sie einen Tipp genutzt haben, "
                               "kommt es nicht in die Highscoreliste. Möchten Sie ein neues beginnen?")};
      return {MessageType::Information,
              QStringLiteral("Leider haben Sie dieses Spiel verloren. Möchten Sie ein neues beginnen?")};
    case Question::FirstHint:
      return {MessageType::Confirmation,
              QCoreApplication::translate("Questions", "Mit einem Tipp kommt dieses Spiel nicht in die "
                                                       "Highscoreliste. Soll wirklich ein Tipp angezeigt werden?")};
  }
  return {MessageType::Confirmation, QString()};
}

QString KeptGameLostText() {
  return QCoreApplication::translate("Questions",
                                     "Ein gespeichertes Spiel wartet darauf, fortgesetzt zu werden. Mit einem neuen "
                                     "Spiel geht es verloren. Trotzdem ein neues Spiel beginnen?");
}

QString NothingProvenText() { return QStringLiteral("Kein Feld ist bewiesen: jetzt hilft nur Raten."); }

}  // namespace quadrilla
