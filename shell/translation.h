// Qt's own texts (shortcut names such as "Strg+P", standard buttons and
// the context menus of text fields) in German.
#pragma once

class QCoreApplication;

namespace quadrilla {

// Loads Qt's German translation into the application; returns false when
// it is not installed (the texts then stay English, nothing else changes).
bool InstallGermanTranslation(QCoreApplication& app);

}  // namespace quadrilla
