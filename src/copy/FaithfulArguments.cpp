/*
 * Builds the ExifTool argument list for a clean copy. Removal options come first, then either the
 * source's look values written back or options that copy them, then the output and source paths.
 * Look values are checked before use, and one bad value makes the whole list fall back to copying.
 */
#include "FaithfulArguments.h"

#include "CleaningCommand.h"

namespace {

// A relative name that starts with '-' would be read as an option.
QString safeArgument(const QString &path)
{
    // For example "-x.jpg" becomes "./-x.jpg"; an absolute path starts with '/' and passes
    // unchanged.
    return path.startsWith(u'-') ? QStringLiteral("./") + path : path;
}

QStringList fromStd(const std::vector<std::string> &arguments)
{
    QStringList list;
    for (const std::string &argument : arguments)
        list.append(QString::fromStdString(argument));
    return list;
}

} // namespace

std::optional<QStringList> LookValueArguments(const LookValues &values)
{
    // In the order of CleaningCommand::LookTags.
    const QString *const fields[] = {&values.orientation,  &values.colorSpace, &values.exifGamma,
                                     &values.interopIndex, &values.pngGamma,   &values.pngSrgbRendering};
    QStringList arguments;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const QString &value = *fields[i];
        // An empty field is left out rather than written as empty.
        if (value.isEmpty())
            continue;
        // One value of the wrong form discards all of them, so no partial set is written.
        if (!CleaningCommand::isLookValue(CleaningCommand::LookTags[i], value.toStdString()))
            return std::nullopt;
        // Each argument is the field's tag joined directly to its value.
        arguments.append(QLatin1String(CleaningCommand::LookTags[i]) + value);
    }
    return arguments;
}

QStringList FaithfulArguments(const QString &output, const QString &source, const std::optional<LookValues> &values)
{
    QStringList arguments = fromStd(CleaningCommand::RemovalOptions);
    // The look is copied both when no values were read and when any value was rejected.
    const std::optional<QStringList> written = values ? LookValueArguments(*values) : std::nullopt;
    if (!written) {
        arguments << fromStd(CleaningCommand::CopiedLook);
    } else {
        arguments << *written;
        arguments << fromStd(values->pngIccProfile ? CleaningCommand::CopiedPngProfile : CleaningCommand::KeptProfile);
    }
    // Output and source come last, after "-out".
    arguments << QStringLiteral("-out") << safeArgument(output) << safeArgument(source);
    return arguments;
}
