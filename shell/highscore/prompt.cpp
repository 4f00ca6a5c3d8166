#include "shell/highscore/prompt.h"

#include <QCoreApplication>

#include "shell/messageboxes.h"

namespace quadrilla {

QString AskHighscoreName(QWidget* parent) {
  // Only "&Ja" ends the question: a score that ranks is always entered.
  QString name;
  do {
    name = InputBox(parent, QCoreApplication::translate("Highscore", "Highscoreeintrag"),
                    QCoreApplication::translate("Highscore", "Bitte Name angeben"))
               .left(kInputBoxMaxLength);
  } while (!AskYesNo(parent, MessageType::Confirmation,
                     QCoreApplication::translate("Highscore", "\"%1\" übernehmen?").arg(name)));
  return name;
}

}  // namespace quadrilla
