#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void load(QCoreApplication &application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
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
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    load(application, QStringLiteral("qtbase"), qtFolder);
    load(application, QStringLiteral("kelvane"), folder(programFolder));
}
