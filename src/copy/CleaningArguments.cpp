#include "CleaningArguments.h"

#include "CleaningCommand.h"

namespace {

// A relative name that starts with '-' would be read as an option.
QString safeArgument(const QString &path)
{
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
