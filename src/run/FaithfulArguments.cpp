/*
 * Builds the ExifTool arguments for a clean copy that keeps its look: every tag is stripped, then
 * the look tags are either copied back from the source or written from given look values.
 * LookValueArguments checks each non-empty value against a whole-value pattern and turns it into a
 * "tag#=value" argument. One value that fails makes the set unusable, and FaithfulArguments then
 * falls back to copying the tags from the source.
 */
#include "FaithfulArguments.h"

#include <QRegularExpression>

namespace {

// A relative name that starts with '-' would be read as an option.
QString safeArgument(const QString &path)
{
    // For example "-x.jpg" becomes "./-x.jpg", which names the same file relative to the working
    // folder.
    return path.startsWith(u'-') ? QStringLiteral("./") + path : path;
}

bool matches(const QString &value, const QString &pattern)
{
    // anchoredPattern makes the pattern cover the whole value, so "12a" fails Integer instead of
    // matching its leading digits.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

const QString Integer = QStringLiteral("[0-9]{1,5}");
// For example "2.2" and "100" match Decimal, while "2." and ".5" do not.
const QString Decimal = QStringLiteral("[0-9]{1,6}(\\.[0-9]{1,17})?");

} // namespace

std::optional<QStringList> LookValueArguments(const LookValues &values)
{
    struct Field
    {
        const QString &value;
        QString tag;
        QString pattern;
    };
    const Field fields[] = {
        {values.orientation, QStringLiteral("-IFD0:Orientation#="), QStringLiteral("[1-8]")},
        {values.colorSpace, QStringLiteral("-ExifIFD:ColorSpace#="), Integer},
        {values.exifGamma, QStringLiteral("-ExifIFD:Gamma#="), Decimal},
        {values.interopIndex, QStringLiteral("-InteropIFD:InteropIndex#="), QStringLiteral("[A-Za-z0-9]{1,4}")},
        {values.pngGamma, QStringLiteral("-PNG:Gamma#="), Decimal},
        {values.pngSrgbRendering, QStringLiteral("-PNG:SRGBRendering#="), QStringLiteral("[0-3]")},
    };
    QStringList arguments;
    for (const Field &field : fields) {
        // An empty field is skipped, so values whose fields are all empty give an empty list, and
        // that list still counts as written.
        if (field.value.isEmpty())
            continue;
        // One bad field rejects them all rather than writing part of the set; for example
        // orientation "9" fails "[1-8]".
        if (!matches(field.value, field.pattern))
            return std::nullopt;
        arguments.append(field.tag + field.value);
    }
    return arguments;
}

QStringList FaithfulArguments(const QString &output, const QString &source, const std::optional<LookValues> &values)
{
    QStringList arguments{QStringLiteral("-all="), QStringLiteral("-Photoshop:All="), QStringLiteral("-XMP-crss:all=")};
    // Having no values and having values that failed a pattern both leave written empty, and both
    // take the tag-copy branch below.
    const std::optional<QStringList> written = values ? LookValueArguments(*values) : std::nullopt;
    if (!written) {
        arguments << QStringLiteral("-tagsFromFile") << QStringLiteral("@") << QStringLiteral("-Orientation")
                  << QStringLiteral("-ICC_Profile") << QStringLiteral("-ColorSpaceTags") << QStringLiteral("-PNG:Gamma")
                  << QStringLiteral("-PNG:SRGBRendering");
    } else {
        arguments << *written;
        // With values written, the ICC profile is copied from the source only when pngIccProfile
        // is set; otherwise it is excluded.
        if (values->pngIccProfile)
            arguments << QStringLiteral("-tagsFromFile") << QStringLiteral("@") << QStringLiteral("-ICC_Profile");
        else
            arguments << QStringLiteral("--ICC_Profile:all");
    }
    // Both output and source pass through safeArgument, so neither can be read as an option.
    arguments << QStringLiteral("-out") << safeArgument(output) << safeArgument(source);
    return arguments;
}
