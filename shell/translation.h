// The language the program speaks, and Qt's own texts (shortcut names such
// as "Strg+P", standard buttons, the command line's own texts) with it.
// German is the program's own language: every text in the code is German.
// English is a translation built into the program (translations/*.ts, made
// with Qt Linguist), chosen when the desktop prefers English to German or
// by --language.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCoreApplication;

namespace quadrilla {

enum class Language { German, English };

// "de" or "en" (as --language takes them); nothing for any other text.
std::optional<Language> LanguageCalled(const QString& code);

// The desktop's languages in the order it prefers them, as gettext reads
// them: the entries of LANGUAGE (separated by colons), then the locale of
// messages (LC_ALL, else LC_MESSAGES, else LANG). LANGUAGE counts only when
// that locale is set and is neither C nor POSIX. `variable` reads one
// environment variable (empty when unset).
QStringList DesktopLanguages(const std::function<QString(const char*)>& variable);

// English when the list names English ("en", "en_GB.UTF-8", ...) before
// German; German for everything else: a German desktop, no locale, C,
// POSIX, or only languages the program has no translation for.
Language PreferredLanguage(const QStringList& desktopLanguages);

// The language of this run: --language's value when the command line gives
// a valid one (the last one given, as the parser reads it), else the one
// the environment prefers. A wrong value is left to the command line's full
// reading, which reports it in this language.
Language ChosenLanguage(int argc, char* argv[]);

// Puts the program's and Qt's texts in `language` into the application and
// makes it the default locale, in place of any language installed before.
// False when a translation is missing (Qt's German texts not installed): the
// texts of that part then stay in Qt's English, nothing else changes.
bool InstallTranslation(QCoreApplication& app, Language language);
inline bool InstallGermanTranslation(QCoreApplication& app) { return InstallTranslation(app, Language::German); }

}  // namespace quadrilla
