/*
 * Installs translators for Qt's own texts and for the program's texts. Each load creates a
 * QTranslator owned by the application and installs it only when a matching .qm file loaded;
 * otherwise it is deleted at once. Qt consults the translator installed most recently first, so
 * the system-locale translation installed last takes precedence over the English one installed
 * before it.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void load(QCoreApplication &application, const QString &name, const QString &folder,
          const QLocale &locale = QLocale::system())
{
    auto *translator = new QTranslator(&application);
    // QTranslator::load tries file names built from the name, the "_" prefix and the locale's UI
    // languages, such as name_de_DE and then name_de, inside the folder.
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString Translations::folder(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("translations"));
}

void Translations::install(QCoreApplication &application, const QString &programFolder)
{
    // Qt's own translations come from Qt's installation path, not from the program folder.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    load(application, QStringLiteral("qtbase"), qtFolder);
    // English's own plural forms ("1 file", "2 files"), asked last: every
    // other language brings its own.
    load(application, QStringLiteral("kelvane"), folder(programFolder), QLocale(QLocale::English));
    load(application, QStringLiteral("kelvane"), folder(programFolder));
}
