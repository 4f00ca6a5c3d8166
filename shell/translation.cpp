/*
 * Picks German or English from the command line or the environment and installs the matching
 * translators. ChosenLanguage reads the raw arguments, so it needs no application object, and
 * otherwise passes the result of DesktopLanguages to PreferredLanguage. InstallTranslation hangs
 * its translators under the application by a shared object name, which is how the next call finds
 * and removes them.
 */
#include "shell/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdlib>
#include <cstring>

namespace quadrilla {
namespace {

// The translators this file installed carry this name, so that a new
// language replaces them.
constexpr char kTranslatorName[] = "quadrillaTranslator";

// "en_GB.UTF-8@euro" -> "en".
QString LanguagePart(const QString& locale) { return locale.section(QRegularExpression("[_.@-]"), 0, 0); }

bool IsCLocale(const QString& locale) {
  const QString language = LanguagePart(locale);
  return locale.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX");
}

// The application owns the translator from the start. One whose file does not load is deleted at
// once, so no empty translator stays among its children.
bool Load(QCoreApplication& app, const QString& file, const QString& dir) {
  auto* translator = new QTranslator(&app);
  translator->setObjectName(kTranslatorName);
  if (!translator->load(file, dir)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

std::optional<Language> LanguageCalled(const QString& code) {
  if (code == QLatin1String("de")) return Language::German;
  if (code == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

QStringList DesktopLanguages(const std::function<QString(const char*)>& variable) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = variable(name);
    if (!locale.isEmpty()) break;
  }
  QStringList languages;
  // LANG=C with LANGUAGE=en yields just "C", and German follows. LANG=de_DE.UTF-8 with
  // LANGUAGE=en:de yields en, de, de_DE.UTF-8, and English wins.
  if (!IsCLocale(locale)) languages = variable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (!locale.isEmpty()) languages << locale;
  return languages;
}

Language PreferredLanguage(const QStringList& desktopLanguages) {
  for (const QString& entry : desktopLanguages) {
    if (const auto language = LanguageCalled(LanguagePart(entry))) return *language;
  }
  return Language::German;
}

Language ChosenLanguage(int argc, char* argv[]) {
  std::optional<Language> given;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (std::strcmp(argument, "--") == 0) break;  // the rest are arguments, not options
    QString value;
    // As the last argument, --language has no value to take and is passed over.
    if (std::strcmp(argument, "--language") == 0 && i + 1 < argc)
      value = QString::fromLocal8Bit(argv[++i]);
    else if (std::strncmp(argument, "--language=", 11) == 0)
      value = QString::fromLocal8Bit(argument + 11);
    else
      continue;
    // A wrong value also clears an earlier valid one: after "--language=en --language=xx" the
    // environment decides.
    given = LanguageCalled(value);
  }
  if (given) return *given;
  const auto variable = [](const char* name) { return QString::fromLocal8Bit(std::getenv(name)); };
  return PreferredLanguage(DesktopLanguages(variable));
}

bool InstallTranslation(QCoreApplication& app, Language language) {
  // findChildren returns a list of its own, so deleting children does not disturb the loop.
  for (QTranslator* old : app.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly))
    delete old;  // leaves the application as it goes
  const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::German) {
    // The program's own texts are German already.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return Load(app, QStringLiteral("qtbase_de"), qtTranslations);
  }
  const QLocale system = QLocale::system();
  QLocale::setDefault(system.language() == QLocale::English ? system
                                                            : QLocale(QLocale::English, QLocale::UnitedStates));
  // Qt's own texts are English already; its English file adds only plural forms.
  Load(app, QStringLiteral("qtbase_en"), qtTranslations);
  // Installed last, because Qt asks the newest translator first. The result is this load's alone:
  // without Qt's English file the program's texts still change.
  return Load(app, QStringLiteral("quadrilla_en"), QStringLiteral(":/translations"));
}

}  // namespace quadrilla
