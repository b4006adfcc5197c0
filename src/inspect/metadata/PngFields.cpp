/*
 * Turns the chunks of an already walked PNG into metadata fields named as ExifTool names them.
 * ReadPngFields passes each structure part, in order, to a single PngRead. Its chunk method
 * switches on the four-letter type: fixed-layout chunks become numbers, and text chunks go through
 * textChunk and then text. Text whose keyword holds XMP, EXIF, IPTC or ICC data is handed to those
 * readers, which append to the same field list. PngRead keeps two pieces of state across chunks:
 * the colour type from IHDR, which decides how a later tRNS is printed, and an IPTC block counter
 * shared by every text chunk and Photoshop block. A chunk that cannot be read adds a warning or a
 * size-only field, and the walk continues.
 */
#include "PngFields.h"

#include "ExifReader.h"
#include "FieldList.h"
#include "IccFields.h"
#include "IptcReader.h"
#include "NumberAt.h"
#include "PhotoshopReader.h"
#include "XmpReader.h"
#include "image/ZlibStream.h"

#include <QHash>

#include <QRegularExpression>
#include <cmath>

namespace {

const QString Png = QStringLiteral("PNG");

// Each byte as an unsigned decimal, separated by spaces, so the bytes 8, 8, 8 give "8 8 8". Empty
// data gives an empty string.
QString bytesJoined(QByteArrayView data)
{
    QStringList values;
    for (const char c : data)
        values.append(QString::number(quint8(c)));
    return values.join(u' ');
}

// Two-byte values read with U16At, separated by spaces. An odd last byte is dropped, so 5 bytes
// give two numbers.
QString wordsJoined(QByteArrayView data)
{
    QStringList values;
    for (qsizetype at = 0; at + 2 <= data.size(); at += 2)
        values.append(QString::number(U16At(data, at)));
    return values.join(u' ');
}

// ExifTool's name for a text keyword it knows, or the keyword made a tag name.
QString keywordTag(const QString &keyword)
{
    static const QHash<QString, QString> known{
        {QStringLiteral("Creation Time"), QStringLiteral("CreationTime")},
        {QStringLiteral("Warning"), QStringLiteral("PNGWarning")},
        {QStringLiteral("create-date"), QStringLiteral("CreateDate")},
        {QStringLiteral("modify-date"), QStringLiteral("ModDate")},
    };
    // A keyword in the table maps straight to ExifTool's name, skipping the rules below.
    if (const auto name = known.constFind(keyword); name != known.constEnd())
        return *name;
    // Each run of whitespace is dropped and the character after it is upper-cased. "Raw profile
    // type exif" gives "RawProfileTypeExif".
    static const QRegularExpression space(QStringLiteral("\\s+(.)"));
    QString name;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = space.globalMatch(keyword);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        name += keyword.mid(done, match.capturedStart() - done) + match.captured(1).toUpper();
        done = match.capturedEnd();
    }
    name += keyword.mid(done);
    // After joining, anything other than ASCII letters, digits, '-' and '_' is removed.
    static const QRegularExpression notName(QStringLiteral("[^-_a-zA-Z0-9]"));
    name.remove(notName);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    // A name shorter than two characters, or one starting with '-' or a digit, gets "Tag" in
    // front. So "1" becomes "Tag1", and a keyword made only of symbols becomes "Tag".
    if (name.size() < 2 || name.at(0) == u'-' || name.at(0).isDigit())
        name.prepend(QStringLiteral("Tag"));
    return name;
}

// ImageMagick's "Raw profile type ..." text: a line with the type, one with
// the size, then the bytes in hex.
std::optional<QByteArray> rawProfile(QByteArrayView text)
{
    // The text must begin with a newline. The first line after it is the type, the next line
    // (after optional whitespace) is a decimal count, and everything after that is the hex. Only
    // the hex part is used.
    static const QRegularExpression pattern(QStringLiteral("^\\n(.*?)\\n\\s*(\\d+)\\n(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Decoding as Latin-1 maps each byte to one character, so the regular expression sees the
    // bytes unchanged.
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    QString hex = match.captured(3);
    static const QRegularExpression space(QStringLiteral("\\s"));
    // Whitespace, including the line breaks between hex rows, is removed before decoding. For
    // example, "\nicc\n 2\nab cd" gives the two bytes 0xAB and 0xCD.
    hex.remove(space);
    return QByteArray::fromHex(hex.toLatin1());
}

// Per-file reading state. m_fields is handed to the other readers so they can append directly,
// while m_out wraps the same list for the fields this class adds itself.
class PngRead
{
public:
    PngRead(QByteArrayView file, QList<MetadataField> &fields)
        : m_file(file)
        , m_fields(fields)
        , m_out(fields)
    {
    }

    void chunk(const StructurePart &part);

private:
    void header(QByteArrayView data);
    void chromaticities(QByteArrayView data);
    void profile(QByteArrayView data);
    void text(const QString &keyword, QByteArrayView value, const QString &lang, bool utf8);
    void textChunk(const QByteArray &type, QByteArrayView data);
    bool profileText(const QString &keyword, QByteArrayView value);

    // The whole file. Each structure part gives the range of its chunk data within it.
    QByteArrayView m_file;
    QList<MetadataField> &m_fields;
    FieldList m_out;
    // Counts IPTC blocks across all text chunks and Photoshop blocks of the file. It is
    // incremented before each direct IPTC read and passed by reference into the Photoshop reader.
    int m_iptcBlocks = 0;
    // Set by IHDR and zero until then. tRNS reads it to tell palette images (type 3) from the
    // others.
    quint8 m_colorType = 0;
};

// IHDR layout: width and height as 32-bit values at offsets 0 and 4, then one byte each for bit
// depth, colour type, compression, filter and interlace at offsets 8 to 12.
void PngRead::header(QByteArrayView data)
{
    m_colorType = U8At(data, 9);
    m_out.add(Png, QStringLiteral("ImageWidth"), QString::number(U32At(data, 0)));
    m_out.add(Png, QStringLiteral("ImageHeight"), QString::number(U32At(data, 4)));
    m_out.add(Png, QStringLiteral("BitDepth"), QString::number(U8At(data, 8)));
    m_out.add(Png, QStringLiteral("ColorType"), QString::number(m_colorType));
    m_out.add(Png, QStringLiteral("Compression"), QString::number(U8At(data, 10)));
    m_out.add(Png, QStringLiteral("Filter"), QString::number(U8At(data, 11)));
    m_out.add(Png, QStringLiteral("Interlace"), QString::number(U8At(data, 12)));
}

void PngRead::chromaticities(QByteArrayView data)
{
    static const char *const names[] = {"WhitePointX", "WhitePointY", "RedX",  "RedY",
                                        "GreenX",      "GreenY",      "BlueX", "BlueY"};
    // Eight 32-bit values stored in hundred-thousandths, so 31270 becomes 0.3127. The loop stops
    // after the last complete value, so a 20-byte chunk yields only the first five names.
    for (int i = 0; i < 8 && (i + 1) * 4 <= data.size(); ++i)
        m_out.add(Png, QString::fromLatin1(names[i]), U32At(data, i * 4) / 100000.0);
}

void PngRead::profile(QByteArrayView data)
{
    // An iCCP chunk holds the profile name, a NUL, one compression-method byte, then zlib data.
    const qsizetype nul = data.indexOf('\0');
    // Without a NUL, or with no method byte after it, the whole chunk is reported only as a binary
    // field of its size.
    if (nul < 0 || nul + 2 > data.size())
        return m_out.addBinary(Png, QStringLiteral("ICC_Profile"), data.size());
    m_out.addText(Png, QStringLiteral("ProfileName"), data.first(nul));
    // The method byte is skipped, not checked. Inflation is capped at LargestInflatedText.
    const auto inflated = InflateZlib(data.sliced(nul + 2), LargestInflatedText);
    if (!inflated)
        return m_out.addWarning(QStringLiteral("Error inflating ICC_Profile"));
    // The ICC reader appends its own fields, and any problem text it returns becomes a warning.
    m_out.addWarning(ReadIccFields(*inflated, m_fields));
}

// Text that holds a profile ExifTool reads as such; false for any other.
bool PngRead::profileText(const QString &keyword, QByteArrayView value)
{
    if (keyword == QLatin1String("XML:com.adobe.xmp")) {
        m_out.addWarning(ReadXmpFields(value, m_fields));
        return true;
    }
    if (!keyword.startsWith(QLatin1String("Raw profile type ")))
        return false;
    // 17 is the length of "Raw profile type ", so "Raw profile type exif" gives the type "exif".
    const QString type = keyword.mid(17);
    const auto bytes = rawProfile(value);
    // Text that does not follow the ImageMagick layout is shown as binary under its keyword's tag
    // name. The method still returns true, so the text is not also shown as plain text.
    if (!bytes) {
        m_out.addBinary(Png, keywordTag(keyword), value.size());
        return true;
    }
    if (type == QLatin1String("exif") || type == QLatin1String("APP1")) {
        QByteArrayView tiff = *bytes;
        // The JPEG APP1 header "Exif\0\0" is dropped so the EXIF reader starts at the TIFF header.
        if (tiff.startsWith(QByteArrayView("Exif\0\0", 6)))
            tiff = tiff.sliced(6);
        // An APP1 block may hold XMP instead. 29 skips the 28-character namespace and its NUL, and
        // qMin keeps the slice inside a shorter block.
        if (tiff.startsWith("http://ns.adobe.com/xap/1.0/"))
            m_out.addWarning(ReadXmpFields(tiff.sliced(qMin<qsizetype>(29, tiff.size())), m_fields));
        else
            m_out.addWarning(ReadExifFields(tiff, m_fields));
    } else if (type == QLatin1String("iptc")) {
        // IPTC records start with 0x1C. Any other bytes are read as a Photoshop resource block,
        // which updates the same counter for the IPTC it holds.
        if (bytes->startsWith('\x1C'))
            m_out.addWarning(ReadIptcFields(*bytes, ++m_iptcBlocks, m_fields));
        else
            m_out.addWarning(ReadPhotoshopFields(*bytes, m_iptcBlocks, m_fields));
    } else if (type == QLatin1String("xmp")) {
        m_out.addWarning(ReadXmpFields(*bytes, m_fields));
    } else if (type == QLatin1String("icc") || type == QLatin1String("icm")) {
        m_out.addWarning(ReadIccFields(*bytes, m_fields));
    } else {
        // A profile type with no reader is kept as a size-only field.
        m_out.addBinary(Png, keywordTag(keyword), value.size());
    }
    return true;
}

void PngRead::text(const QString &keyword, QByteArrayView value, const QString &lang, bool utf8)
{
    // Only text without a language is checked for embedded profiles, so an iTXt chunk with a
    // language is always shown as text.
    if (lang.isEmpty() && profileText(keyword, value))
        return;
    QString tag = keywordTag(keyword);
    // A language is appended to the tag, as in "Title-en-US", so each translation is a separate
    // field.
    if (!lang.isEmpty())
        tag += u'-' + lang;
    // tEXt and zTXt are Latin-1; iTXt, the only caller passing true, is UTF-8.
    QString content = utf8 ? QString::fromUtf8(value) : FieldList::Latin(value);
    // These two keywords hold XMP-style dates; ConvertXmpDate with unsure false turns their dashes
    // into colons.
    if (keyword == QLatin1String("create-date") || keyword == QLatin1String("modify-date"))
        content = ConvertXmpDate(content, false);
    m_out.add(Png, tag, content);
}

void PngRead::textChunk(const QByteArray &type, QByteArrayView data)
{
    // The group name is used only when the chunk cannot be split into a keyword and text.
    const QString group = type == "tEXt" ? QStringLiteral("TextualData")
        : type == "zTXt"                 ? QStringLiteral("CompressedText")
                                         : QStringLiteral("InternationalText");
    const qsizetype nul = data.indexOf('\0');
    if (nul < 0)
        return m_out.addBinary(Png, group, data.size());
    const QString keyword = QString::fromLatin1(data.first(nul));
    QByteArrayView rest = data.sliced(nul + 1);
    if (type == "tEXt")
        return text(keyword, rest, {}, false);
    if (type == "zTXt") {
        // zTXt has one compression-method byte after the NUL, which is skipped unchecked. An empty
        // remainder counts as an inflation failure.
        const auto inflated = rest.isEmpty() ? std::nullopt : InflateZlib(rest.sliced(1), LargestInflatedText);
        if (!inflated) {
            m_out.addWarning(QStringLiteral("Error inflating ") + keyword);
            // On failure, both a warning and a binary field are added; the size includes the
            // method byte.
            return m_out.addBinary(Png, keywordTag(keyword), rest.size());
        }
        return text(keyword, *inflated, {}, false);
    }
    // iTXt: compression flag and method, language, translated keyword, text.
    if (rest.size() < 2 || U8At(rest, 0) > 1)
        return m_out.addBinary(Png, group, data.size());
    const bool compressed = U8At(rest, 0) == 1;
    rest = rest.sliced(2);
    const qsizetype langEnd = rest.indexOf('\0');
    // The language and the translated keyword are each NUL-terminated. The translated keyword is
    // skipped; only the language is kept.
    const qsizetype translatedEnd = langEnd < 0 ? -1 : rest.indexOf('\0', langEnd + 1);
    if (translatedEnd < 0)
        return m_out.addBinary(Png, group, data.size());
    const QString lang = QString::fromLatin1(rest.first(langEnd));
    QByteArrayView value = rest.sliced(translatedEnd + 1);
    std::optional<QByteArray> inflated;
    if (compressed) {
        inflated = InflateZlib(value, LargestInflatedText);
        if (!inflated) {
            m_out.addWarning(QStringLiteral("Error inflating ") + keyword);
            return m_out.addBinary(Png, keywordTag(keyword), value.size());
        }
        value = *inflated;
    }
    // Same case rule as XMP language tags: "EN-us" becomes "en-US", and anything not matching the
    // pattern is lower-cased.
    static const QRegularExpression code(QStringLiteral("^([a-z]{2,3}|[xi])(-[a-z]{2})\\b(.*)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = code.match(lang);
    const QString standard = match.hasMatch()
        ? match.captured(1).toLower() + match.captured(2).toUpper() + match.captured(3).toLower()
        : lang.toLower();
    text(keyword, value, standard, true);
}

void PngRead::chunk(const StructurePart &part)
{
    const QByteArrayView data = part.dataIn(m_file);
    const QByteArray &type = part.name;
    // ExifTool shows nothing of these when they are empty.
    static const QList<QByteArray> structured{"IHDR", "pHYs", "cHRM", "cICP", "acTL", "sTER", "vpAg", "sCAL", "sRGB"};
    if (data.isEmpty() && structured.contains(type))
        return;
    if (type == "IHDR") {
        header(data);
    } else if (type == "PLTE") {
        // A palette of at most one entry (3 bytes) is printed as numbers; a larger one only as its
        // size.
        if (data.size() <= 3)
            m_out.add(Png, QStringLiteral("Palette"), bytesJoined(data));
        else
            m_out.addBinary(Png, QStringLiteral("Palette"), data.size());
    } else if (type == "tRNS") {
        // Up to 6 bytes (three 16-bit samples) are printed. For a palette image each byte is an
        // alpha value; otherwise the bytes are read as 16-bit samples.
        if (data.size() > 6)
            m_out.addBinary(Png, QStringLiteral("Transparency"), data.size());
        else
            m_out.add(Png, QStringLiteral("Transparency"), m_colorType == 3 ? bytesJoined(data) : wordsJoined(data));
    } else if (type == "sBIT") {
        m_out.add(Png, QStringLiteral("SignificantBits"), bytesJoined(data));
    } else if (type == "pHYs") {
        const QString group = QStringLiteral("PNG-pHYs");
        m_out.add(group, QStringLiteral("PixelsPerUnitX"), QString::number(U32At(data, 0)));
        m_out.add(group, QStringLiteral("PixelsPerUnitY"), QString::number(U32At(data, 4)));
        m_out.add(group, QStringLiteral("PixelUnits"), QString::number(U8At(data, 8)));
    } else if (type == "gAMA") {
        const quint32 raw = U32At(data, 0);
        // ExifTool's conversion: 1/gamma to four decimals.
        m_out.add(Png, QStringLiteral("Gamma"),
                  raw ? FieldList::PerlNumber(std::floor(1e9 / raw + 0.5) / 1e4) : QString::fromLatin1(data));
    } else if (type == "sRGB") {
        m_out.add(Png, QStringLiteral("SRGBRendering"), data.isEmpty() ? QString() : QString::number(U8At(data, 0)));
    } else if (type == "cHRM") {
        chromaticities(data);
    } else if (type == "iCCP") {
        profile(data);
    } else if (type == "bKGD") {
        m_out.add(Png, QStringLiteral("BackgroundColor"),
                  data.size() < 2 ? bytesJoined(data.first(qMin<qsizetype>(1, data.size()))) : wordsJoined(data));
    } else if (type == "tIME") {
        m_out.add(Png, QStringLiteral("ModifyDate"),
                  QString::asprintf("%.4d:%.2d:%.2d %.2d:%.2d:%.2d", U16At(data, 0), U8At(data, 2), U8At(data, 3),
                                    U8At(data, 4), U8At(data, 5), U8At(data, 6)));
    } else if (type == "cICP") {
        const QString group = QStringLiteral("PNG-cICP");
        m_out.add(group, QStringLiteral("ColorPrimaries"), QString::number(U8At(data, 0)));
        m_out.add(group, QStringLiteral("TransferCharacteristics"), QString::number(U8At(data, 1)));
        m_out.add(group, QStringLiteral("MatrixCoefficients"), QString::number(U8At(data, 2)));
        m_out.add(group, QStringLiteral("VideoFullRangeFlag"), QString::number(U8At(data, 3)));
    } else if (type == "acTL") {
        m_out.add(Png, QStringLiteral("AnimationFrames"), QString::number(U32At(data, 0)));
        m_out.add(Png, QStringLiteral("AnimationPlays"), QString::number(U32At(data, 4)));
    } else if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
        textChunk(type, data);
    } else if (type == "eXIf" || type == "exIf") {
        // The chunk is passed straight to the EXIF reader. On any problem, or an empty chunk, a
        // fixed warning and a binary field are added in place of the reader's own message.
        const QString problem = ReadExifFields(data, m_fields);
        if (!problem.isEmpty() || data.isEmpty()) {
            m_out.addWarning(QStringLiteral("Invalid eXIf chunk"));
            m_out.addBinary(Png, QStringLiteral("eXIf"), data.size());
        }
    } else if (type == "sCAL") {
        // The unit, then width and height as text, separated by a NUL.
        const QByteArrayView sizes = data.sliced(1);
        const qsizetype nul = sizes.indexOf('\0');
        m_out.add(Png, QStringLiteral("SubjectUnits"), QString::number(U8At(data, 0)));
        m_out.addText(Png, QStringLiteral("SubjectPixelWidth"), nul < 0 ? sizes : sizes.first(nul));
        // The height is shown only when a NUL separates it from the width.
        if (nul >= 0)
            m_out.addText(Png, QStringLiteral("SubjectPixelHeight"), sizes.sliced(nul + 1));
    } else if (type == "oFFs" && data.size() >= 9) {
        m_out.add(Png, QStringLiteral("ImageOffset"),
                  QStringLiteral("%1, %2 (%3)")
                      .arg(U32At(data, 0))
                      .arg(U32At(data, 4))
                      .arg(U8At(data, 8) ? QStringLiteral("microns") : QStringLiteral("pixels")));
    } else if (type == "sTER") {
        m_out.add(Png, QStringLiteral("StereoMode"), QString::number(U8At(data, 0)));
    } else if (type == "vpAg") {
        m_out.add(Png, QStringLiteral("VirtualImageWidth"), QString::number(U32At(data, 0)));
        m_out.add(Png, QStringLiteral("VirtualImageHeight"), QString::number(U32At(data, 4)));
        m_out.add(Png, QStringLiteral("VirtualPageUnits"), QString::number(U8At(data, 8)));
    } else {
        static const QHash<QByteArray, QString> binary{
            {"hIST", QStringLiteral("PaletteHistogram")},
            {"sPLT", QStringLiteral("SuggestedPalette")},
            {"pCAL", QStringLiteral("PixelCalibration")},
            {"dSIG", QStringLiteral("DigitalSignature")},
            {"fRAc", QStringLiteral("FractalParameters")},
            {"oFFs", QStringLiteral("ImageOffset")},
            {"caBX", QStringLiteral("JUMBF")},
        };
        // Known chunks without a reader become size-only fields. Chunk types not in the table add
        // nothing.
        if (const auto name = binary.constFind(type); name != binary.constEnd())
            m_out.addBinary(Png, *name, data.size());
    }
}

} // namespace

void ReadPngFields(QByteArrayView file, const ImageStructure &structure, QList<MetadataField> &fields)
{
    // One reader for every chunk, so the IHDR colour type and the IPTC count carry over to later
    // chunks.
    PngRead read(file, fields);
    for (const StructurePart &part : structure.parts)
        read.chunk(part);
    // Bytes after IEND add a single ExifTool warning; they are not read.
    if (structure.trailingBytes > 0)
        FieldList(fields).add(QStringLiteral("ExifTool"), QStringLiteral("Warning"),
                              QStringLiteral("[minor] Trailer data after PNG IEND chunk"));
}
