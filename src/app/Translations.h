#pragma once

#include <QString>

class QCoreApplication;

// The program speaks the language of the system locale (LANGUAGE, LC_ALL,
// LANG) when a translation for it is installed; otherwise it stays English.
namespace Translations {

// "translations" beside the program, where the build and the package put the .qm files.
[[nodiscard]] QString folder(const QString &programFolder);

// Loads the program's translation and Qt's own one for the system locale into
// the application. Call once, after the application object exists.
void install(QCoreApplication &application, const QString &programFolder);

} // namespace Translations
