#include "ImageCleaning.h"

#include "GifStructure.h"
#include "ImageLook.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype HeaderSize = 13;
constexpr qsizetype DescriptorSize = 10; // 0x2C, position, size, flags
constexpr qsizetype GraphicControlSize = 8; // 0x21 0xF9 0x04, flags, delay, transparent index, 0
constexpr qsizetype LoopingSize = 19; // 0x21 0xFF 0x0B "NETSCAPE2.0" 0x03 0x01, count, 0
constexpr qsizetype SubBlockSize = 255;
const QByteArrayView Looping("NETSCAPE2.0");
const QByteArrayView ProfileExtension("ICCRGBG1012");

QString problem(const char *text, qsizetype offset)
{
    return QCoreApplication::translate("ComposeGif", text).arg(offset);
}

// The profile as a GIF holds it: an application extension whose data
// sub-blocks, after its name, are the profile's bytes.
QByteArray profileExtension(const QByteArray &profile)
{
    QByteArray bytes("\x21\xFF\x0B", 3);
    bytes.append(ProfileExtension);
    for (qsizetype at = 0; at < profile.size(); at += SubBlockSize) {
        const QByteArray part = profile.mid(at, SubBlockSize);
        bytes.append(char(part.size())).append(part);
    }
    bytes.append('\0');
    return bytes;
}

class GifComposer
{
public:
    GifComposer(QByteArrayView file, CleanedImage &cleaned)
        : m_file(file)
        , m_cleaned(cleaned)
    {
    }

    QString compose(const ImageStructure &structure, const ImageLook &look);

private:
    QString graphicControl(const StructurePart &part);
    void image(const StructurePart &part);
    bool looping(const StructurePart &part);

    QByteArrayView m_file;
    CleanedImage &m_cleaned;
};

// The header, the global colour table and the profile; then the images, each
// with its graphic control, and the looping of an animation; the trailer.
QString GifComposer::compose(const ImageStructure &structure, const ImageLook &look)
{
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        m_cleaned.removed.append(*profile.finding);
    for (const StructurePart &part : structure.parts) {
        if (part.name == "Header") {
            // A copy with extensions is a GIF89a, whatever the original said.
            m_cleaned.bytes.append("GIF89a");
            m_cleaned.bytes.append(part.bytesIn(m_file).sliced(6, HeaderSize - 6));
        } else if (part.name == "GlobalColourTable") {
            m_cleaned.bytes.appendSpan(part.bytesIn(m_file));
        } else if (part.name == "GraphicControl") {
            if (QString failed = graphicControl(part); !failed.isEmpty())
                return failed;
        } else if (part.name == "Image") {
            image(part);
        } else if (part.name == "Trailer") {
            m_cleaned.bytes.append(QByteArrayView("\x3B", 1));
        } else if (!(part.name == "Application" && part.identifier == ProfileExtension) && !looping(part)) {
            m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Gif, part, m_file));
        }
        // The profile comes before the first image, as decoders look for it.
        if (!profile.bytes.isEmpty() && (part.name == "GlobalColourTable" || part.name == "Header")) {
            const bool tableFollows = part.name == "Header" && structure.parts.size() > 1
                && structure.parts.at(1).name == "GlobalColourTable";
            if (!tableFollows)
                m_cleaned.bytes.append(profileExtension(profile.bytes));
        }
    }
    return {};
}

// Flags (disposal, user input, transparency), delay and transparent index:
// a block of four bytes, nothing else.
QString GifComposer::graphicControl(const StructurePart &part)
{
    const QByteArrayView bytes = part.bytesIn(m_file);
    if (bytes.size() != GraphicControlSize || bytes.at(2) != 4)
        return problem(
            QT_TRANSLATE_NOOP("ComposeGif", "The GIF's graphic control extension at byte %1 has the wrong length"),
            part.offset);
    QByteArray written = bytes.first(3).toByteArray();
    written.append(char(quint8(bytes.at(3)) & 0x1F)).append(bytes.sliced(4, 3)).append('\0');
    m_cleaned.bytes.append(written);
    return {};
}

// The descriptor with its reserved bits clear, then the local colour table,
// the code size and the coded data as they stand.
void GifComposer::image(const StructurePart &part)
{
    const QByteArrayView bytes = part.bytesIn(m_file);
    QByteArray descriptor = bytes.first(DescriptorSize).toByteArray();
    descriptor[DescriptorSize - 1] = char(quint8(descriptor.at(DescriptorSize - 1)) & 0xE7);
    m_cleaned.bytes.append(descriptor);
    m_cleaned.bytes.appendSpan(bytes.sliced(DescriptorSize));
}

// An animation's loop count, written anew; false for any other block.
bool GifComposer::looping(const StructurePart &part)
{
    const QByteArrayView bytes = part.bytesIn(m_file);
    if (part.name != "Application" || part.identifier != Looping || bytes.size() != LoopingSize || bytes.at(14) != 3
        || bytes.at(15) != 1)
        return false;
    QByteArray written("\x21\xFF\x0B", 3);
    written.append(Looping).append("\x03\x01", 2).append(bytes.sliced(16, 2)).append('\0');
    m_cleaned.bytes.append(written);
    return true;
}

} // namespace

CleanedImage ComposeGif(const ImageStructure &structure, QByteArrayView file, const ImageLook &look)
{
    CleanedImage cleaned;
    cleaned.error = GifComposer(file, cleaned).compose(structure, look);
    return cleaned;
}
