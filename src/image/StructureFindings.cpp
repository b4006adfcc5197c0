/*
 * Turns what a cleaning removed into findings, and findings into words. Each removed part becomes
 * a finding with a kind, a name and a size, chosen by the file's format. Trailing bytes become one
 * finding whose name tells whether an image signature lies in them. StructureFindingWords then
 * groups findings by kind in a fixed order, each phrase listing the kind's distinct names, adds
 * the trailing byte count, and appends the colour profile phrases last.
 */
#include "StructureFindings.h"

#include "core/Joiners.h"
#include "core/PluralCount.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

using Kind = StructureFinding::Kind;

// PNG chunks registered in the PNG standard or its extensions (those
// a copy keeps too, when one of them is removed for its wrong length); every
// other chunk is private or unknown.
const char *const RegisteredChunks[] = {"tEXt", "zTXt", "iTXt", "eXIf", "tIME", "hIST", "sPLT", "oFFs", "pCAL",
                                        "sCAL", "sTER", "gIFg", "gIFx", "gIFt", "fRAc", "dSIG", "vpAg", "zxIf",
                                        "iDOT", "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "cICP", "mDCv", "mDCV",
                                        "cLLi", "cLLI", "sBIT", "bKGD", "pHYs", "acTL", "fcTL", "fdAT"};

// The most characters of a name shown, ellipsis included, and of a JPEG identifier added to a
// segment name.
constexpr qsizetype LongestName = 60;

bool isRegistered(const QByteArray &type)
{
    for (const char *registered : RegisteredChunks) {
        if (type == registered)
            return true;
    }
    return false;
}

StructureFinding pngFinding(const StructurePart &part)
{
    const QString type = QString::fromLatin1(part.name);
    // Checked before the private test, which this name's lowercase second letter would otherwise
    // pass.
    if (part.name == "caBX")
        return {Kind::ContentCredentials, type, part.size};
    // A lowercase second letter marks a private chunk, so even listed names such as vpAg and zxIf
    // land here as private; only the other listed names are OtherChunk.
    const bool privateChunk = part.name.size() == 4 && part.name.at(1) >= 'a' && part.name.at(1) <= 'z';
    if (privateChunk || !isRegistered(part.name))
        return {Kind::PrivateOrUnknownChunk, type, part.size};
    return {Kind::OtherChunk, type, part.size};
}

StructureFinding jpegFinding(const StructurePart &part, QByteArrayView file)
{
    QString name = QString::fromLatin1(part.name);
    if (!part.identifier.isEmpty())
        name += u' ' + QString::fromLatin1(part.identifier.left(LongestName));
    // Comments keep the bare segment name; their words report only that some exist.
    if (part.marker == 0xFE)
        return {Kind::Comment, QString::fromLatin1(part.name), part.size};
    // A segment counts as content credentials only when its identifier starts with JP and its data
    // holds c2pa somewhere.
    if (part.marker == 0xEB && part.identifier.startsWith("JP") && part.dataIn(file).indexOf("c2pa") >= 0)
        return {Kind::ContentCredentials, QStringLiteral("APP11 JUMBF"), part.size};
    if (part.marker == 0xE0 && part.identifier == "JFIF")
        return {Kind::Thumbnail, name, part.size};
    return {Kind::OtherSegment, name, part.size};
}

StructureFinding webpFinding(const StructurePart &part)
{
    // Trimmed so a name padded with a trailing space shows without it.
    return {Kind::WebpChunk, QString::fromLatin1(part.name).trimmed(), part.size};
}

StructureFinding gifFinding(const StructurePart &part)
{
    QString name = QString::fromLatin1(part.name);
    if (!part.identifier.isEmpty())
        name += u' ' + QString::fromLatin1(part.identifier);
    return {Kind::GifExtension, name, part.size};
}

QString listed(const QList<StructureFinding> &findings, Kind kind)
{
    // Distinct names in the order first seen, so a chunk removed twice is listed once.
    QStringList names;
    for (const StructureFinding &finding : findings) {
        if (finding.kind == kind && !names.contains(finding.name))
            names.append(finding.name);
    }
    return ListJoined(names);
}

qsizetype bytesOf(const QList<StructureFinding> &findings, Kind kind)
{
    qsizetype bytes = 0;
    for (const StructureFinding &finding : findings) {
        if (finding.kind == kind)
            bytes += finding.size;
    }
    return bytes;
}

// A name from the file, made safe to show: printable, one line, not too long.
QString shown(const QString &name)
{
    QString text;
    for (const QChar c : name) {
        // Non-printable characters are dropped and whitespace collapsed before the length limit: a
        // 75-character name becomes its first 59 characters and an ellipsis.
        if (c.isPrint())
            text.append(c);
    }
    text = text.simplified();
    if (text.size() > LongestName)
        text = text.left(LongestName - 1) + QChar(0x2026);
    return text;
}

QStringList profileWords(const QList<StructureFinding> &findings)
{
    QStringList words;
    for (const StructureFinding &finding : findings) {
        // An empty name gets the wording without a name.
        if (finding.kind == Kind::NamedColourProfile)
            words.append(
                finding.name.isEmpty()
                    ? QCoreApplication::translate("StructureFindings", "colour profile: names removed, colours kept")
                    : QCoreApplication::translate("StructureFindings",
                                                  "colour profile named '%1': name removed, colours kept")
                          .arg(shown(finding.name)));
        if (finding.kind == Kind::DamagedColourProfile)
            words.append(QCoreApplication::translate("StructureFindings", "a damaged colour profile (removed)"));
    }
    return words;
}

} // namespace

StructureFinding FindingForRemovedPart(ImageFormat format, const StructurePart &part, QByteArrayView file)
{
    switch (format) {
    case ImageFormat::Png:
        return pngFinding(part);
    case ImageFormat::Webp:
        return webpFinding(part);
    case ImageFormat::Gif:
        return gifFinding(part);
    default:
        // Every format other than PNG, WebP and GIF takes the JPEG path.
        return jpegFinding(part, file);
    }
}

StructureFinding FindingForTrailingBytes(ImageFormat, QByteArrayView trailing)
{
    // Either signature anywhere in the trailing bytes names the finding image; the format is not
    // consulted.
    const bool image = trailing.indexOf(QByteArrayView("\xFF\xD8\xFF", 3)) >= 0
        || trailing.indexOf(QByteArrayView("\x89PNG\r\n\x1a\n", 8)) >= 0;
    return {Kind::BytesAfterEnd, image ? QStringLiteral("image") : QString(), trailing.size()};
}

QStringList StructureFindingWords(const QList<StructureFinding> &findings)
{
    QStringList words;
    // Each kind adds one phrase only when it has names; the text is marked for translation with
    // QT_TRANSLATE_NOOP and translated here.
    const auto add = [&](Kind kind, const char *text) {
        const QString names = listed(findings, kind);
        if (!names.isEmpty())
            words.append(QCoreApplication::translate("StructureFindings", text).arg(names));
    };
    add(Kind::ContentCredentials, QT_TRANSLATE_NOOP("StructureFindings", "content credentials (%1)"));
    add(Kind::PrivateOrUnknownChunk, QT_TRANSLATE_NOOP("StructureFindings", "private or unknown PNG chunks (%1)"));
    add(Kind::OtherChunk, QT_TRANSLATE_NOOP("StructureFindings", "PNG chunks a copy does not keep (%1)"));
    add(Kind::WebpChunk, QT_TRANSLATE_NOOP("StructureFindings", "WebP chunks a copy does not keep (%1)"));
    // Comments get a phrase without names.
    if (!listed(findings, Kind::Comment).isEmpty())
        words.append(QCoreApplication::translate("StructureFindings", "JPEG comments"));
    add(Kind::GifExtension, QT_TRANSLATE_NOOP("StructureFindings", "GIF extensions a copy does not keep (%1)"));
    add(Kind::TiffTag, QT_TRANSLATE_NOOP("StructureFindings", "TIFF tags a copy does not keep (%1)"));
    add(Kind::HeifItem, QT_TRANSLATE_NOOP("StructureFindings", "HEIF items a copy does not keep (%1)"));
    add(Kind::OtherSegment, QT_TRANSLATE_NOOP("StructureFindings", "JPEG segments a copy does not keep (%1)"));
    add(Kind::Thumbnail, QT_TRANSLATE_NOOP("StructureFindings", "a JFIF thumbnail (%1)"));
    if (const qsizetype bytes = bytesOf(findings, Kind::BytesAfterEnd); bytes > 0) {
        // The wording depends on the names listed for trailing bytes, image being the only
        // non-empty one FindingForTrailingBytes gives; the total size picks the plural form and is
        // shown with locale grouping.
        const char *text = listed(findings, Kind::BytesAfterEnd).isEmpty()
            ? QT_TRANSLATE_N_NOOP("StructureFindings", "bytes after the end of the image (%1 byte(s))")
            : QT_TRANSLATE_N_NOOP("StructureFindings", "another image after the end of the image (%1 byte(s))");
        words.append(QCoreApplication::translate("StructureFindings", text, nullptr, PluralCount(bytes))
                         .arg(QLocale().toString(bytes)));
    }
    // Profile phrases always come last.
    return words + profileWords(findings);
}
