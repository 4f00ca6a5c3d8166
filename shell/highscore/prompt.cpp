#include "shell/highscore/prompt.h"

#include "shell/messageboxes.h"

namespace quadrilla {

QString AskHighscoreName(QWidget* parent) {
  // Only "&Ja" ends the question: a score that ranks is always entered.
  QString name;
  do {
    name = InputBox(parent, QStringLiteral("Highscoreeintrag"), QStringLiteral("Bitte Name angeben"))
               .left(kInputBoxMaxLength);
  } while (!AskYesNo(parent, MessageType::Confirmation, QLatin1Char('"') + name + QStringLiteral("\" übernehmen?")));
  return name;
}

}  // namespace quadrilla
