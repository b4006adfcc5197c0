/*
 * Builds ExifTool's argument lists for cleaning. One form is a command per copy with an explicit
 * output name. The other is one shared command whose output pattern derives each copy's name from
 * its source. MayShareCommand decides which sources that pattern names exactly.
 */
#include "CleaningArguments.h"

#include "CleaningCommand.h"
#include "HiddenFile.h"
#include "core/FileHelpers.h"

#include <QFileInfo>

#include <climits>

namespace {

// A relative name that starts with '-' would be read as an option.
QString safeArgument(const QString &path)
{
    // Example: "-x.jpg" becomes "./-x.jpg"; absolute paths are left as they are.
    return path.startsWith(u'-') ? QStringLiteral("./") + path : path;
}

} // namespace

QStringList CleaningArguments(const QString &output, const QString &source)
{
    QStringList arguments;
    for (const std::string &option : CleaningCommand::RemovalOptions)
        arguments.append(QString::fromStdString(option));
    arguments << QStringLiteral("-out") << safeArgument(output) << safeArgument(source);
    return arguments;
}

QStringList SharedCleaningArguments(const QString &stem, const QStringList &sources)
{
    QStringList arguments;
    for (const std::string &option : CleaningCommand::RemovalOptions)
        arguments.append(QString::fromStdString(option));
    // With stem "S", "/p/a.jpg" is written to "/p/Sa.jpg": %d gives the folder, %f the base name
    // and %e the extension.
    arguments << QStringLiteral("-o") << QStringLiteral("%d") + stem + QStringLiteral("%f.%e");
    arguments += sources;
    return arguments;
}

bool MayShareCommand(const QString &source)
{
    const QByteArray native = nativePath(source);
    const QString name = QFileInfo(source).fileName();
    // Each condition keeps the pattern's result equal to stem plus file name; the length test
    // counts the name in native bytes against NAME_MAX.
    return CleaningCommand::isCarriedPath(native.toStdString()) && !native.contains(CleaningCommand::PatternCode)
        && !name.startsWith(u'.') && !QFileInfo(source).suffix().isEmpty()
        && HiddenStemLength + nativePath(name).size() <= NAME_MAX;
}
