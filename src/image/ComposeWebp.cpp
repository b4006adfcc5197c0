/*
 * Rebuilds a WebP's RIFF container from its parsed chunks, keeping only the image bitstreams, the
 * canvas, the animation header and the frames. ComposeWebp runs WebpComposer::read, which sorts
 * each chunk into member lists, records each dropped chunk as a finding and checks that the image
 * is whole. Only if that succeeds does it run write, which emits VP8X, ICCP, ANIM with the frames
 * or else the still image, and EXIF into m_body, then wraps it in the RIFF header. ICCP and EXIF
 * come from the look, not the file, and bitstream chunks are referred to in the input rather than
 * copied.
 */
#include "ImageCleaning.h"

#include "ImageLook.h"
#include "TiffCursor.h"

#include <QCoreApplication>

namespace {

// VP8X's flag bits.
constexpr quint8 ProfileFlag = 0x20;
constexpr quint8 AlphaFlag = 0x10;
constexpr quint8 ExifFlag = 0x08;
constexpr quint8 AnimationFlag = 0x02;
// VP8X's data: flags, 3 reserved bytes, then canvas width and height less one, 3 bytes each.
constexpr qsizetype ExtendedHeaderSize = 10;
constexpr qsizetype AnimationSize = 6; // background colour, loop count
constexpr qsizetype FrameHeaderSize = 16; // position, size, duration, flags
// The most a 24-bit field can hold.
constexpr quint32 Largest24 = 0xFFFFFF;

// RIFF is little-endian: 0x0102 with size 2 gives 02 01.
void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
}

// An 8-byte chunk header: the four characters, then the data size without padding.
QByteArray chunkHeader(QByteArrayView fourCC, qsizetype size)
{
    QByteArray bytes = fourCC.toByteArray();
    appendLittleEndian(bytes, quint32(size), 4);
    return bytes;
}

QString problem(const char *text)
{
    return QCoreApplication::translate("ComposeWebp", text);
}

// The canvas of a still image without VP8X, from its bitstream's header.
struct Canvas
{
    quint32 width = 0;
    quint32 height = 0;
    bool alpha = false;
};

// Reads VP8L's 14-bit width and height less one and its alpha bit after the 0x2F signature, or
// VP8's 14-bit sizes after the key frame's start code at byte 3, masking off the top two bits of
// VP8's size fields. Returns nothing when the header cannot be read.
std::optional<Canvas> bitstreamCanvas(QByteArrayView fourCC, QByteArrayView data)
{
    const TiffCursor bytes(data, true);
    if (fourCC == QByteArrayView("VP8L")) {
        const auto signature = bytes.u8(0);
        const auto packed = bytes.u32(1);
        if (!signature || *signature != 0x2F || !packed)
            return std::nullopt;
        return Canvas{(*packed & 0x3FFF) + 1, (*packed >> 14 & 0x3FFF) + 1, (*packed >> 28 & 1) != 0};
    }
    const auto tag = bytes.u8(0);
    const auto start = bytes.slice(3, 3);
    const auto width = bytes.u16(6);
    const auto height = bytes.u16(8);
    // Bit 0 of the first byte clear marks a key frame, the kind that holds the sizes.
    if (!tag || (*tag & 1) != 0 || !start || *start != QByteArrayView("\x9D\x01\x2A", 3) || !width || !height)
        return std::nullopt;
    return Canvas{quint32(*width & 0x3FFF), quint32(*height & 0x3FFF), false};
}

class WebpComposer
{
public:
    WebpComposer(QByteArrayView file, CleanedImage &cleaned)
        : m_file(file)
        , m_cleaned(cleaned)
    {
    }

    QString read(const ImageStructure &structure);
    QString write(const ImageLook &look);

private:
    QString readFrame(const StructurePart &part);
    QString checkImage() const;
    void appendChunk(QByteArrayView fourCC, QByteArrayView data, bool span);

    QByteArrayView m_file;
    ComposedBytes m_body; // what follows "WEBP"
    CleanedImage &m_cleaned;
    std::optional<Canvas> m_extended; // VP8X's canvas and alpha flag
    QByteArray m_animation; // ANIM's data
    QList<StructurePart> m_still; // ALPH and VP8, or VP8L
    QList<QByteArray> m_frameHeaders; // each ANMF's, rewritten
    QList<QList<StructurePart>> m_frameImages; // each ANMF's ALPH, VP8 or VP8L
};

QString WebpComposer::read(const ImageStructure &structure)
{
    for (const StructurePart &part : structure.parts) {
        const QByteArrayView data = part.dataIn(m_file);
        const TiffCursor bytes(data, true);
        if (part.name == "VP8X") {
            const auto flags = bytes.u8(0);
            const auto width = bytes.u32(4);
            const auto height = bytes.u32(6);
            if (part.dataSize != ExtendedHeaderSize || !flags || !width || !height)
                return problem(
                    QT_TRANSLATE_NOOP("ComposeWebp", "The WebP's extended header (VP8X) has the wrong length"));
            // Width is bytes 4 to 6; the 32-bit read at 6 shifted right by 8 leaves bytes 7 to 9
            // as height. Sizes are stored less one, so 0x00027F gives 640.
            m_extended = Canvas{(*width & Largest24) + 1, (*height >> 8 & Largest24) + 1, (*flags & AlphaFlag) != 0};
        } else if (part.name == "ANIM") {
            // A second ANIM is refused, as is a wrong length.
            if (part.dataSize != AnimationSize || !m_animation.isEmpty())
                return problem(QT_TRANSLATE_NOOP("ComposeWebp",
                                                 "The WebP's animation header (ANIM) is not one of the right length"));
            m_animation = data.toByteArray();
        } else if (part.name == "ANMF") {
            if (QString failed = readFrame(part); !failed.isEmpty())
                return failed;
        } else if (part.name == "ALPH" || part.name == "VP8 " || part.name == "VP8L") {
            // Still-image chunks are kept in file order for checkImage to judge.
            m_still.append(part);
        } else if (part.name != "ICCP" && part.name != "EXIF") {
            // The look's own are written from the photo; everything else goes.
            m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Webp, part, m_file));
        }
    }
    return checkImage();
}

// A frame: its header, then its image's chunks, each walked like the file's own.
QString WebpComposer::readFrame(const StructurePart &part)
{
    const TiffCursor frame(part.dataIn(m_file), true);
    const auto header = frame.slice(0, FrameHeaderSize);
    if (!header)
        return problem(QT_TRANSLATE_NOOP("ComposeWebp", "A frame (ANMF) of the WebP is shorter than its header"));
    // The frame header is kept except its last byte, whose other bits are cleared.
    QByteArray rewritten = header->first(FrameHeaderSize - 1).toByteArray();
    rewritten.append(char(quint8(header->at(FrameHeaderSize - 1)) & 0x03)); // blending and disposal
    QList<StructurePart> images;
    qint64 offset = FrameHeaderSize;
    while (offset < frame.size()) {
        const auto fourCC = frame.slice(offset, 4);
        const auto length = frame.u32(offset + 4);
        // Chunks are padded to even length: a 5-byte chunk takes 6, so the walk moves on 14 bytes.
        const qint64 padded = length ? qint64(*length) + (*length & 1) : 0;
        if (!fourCC || !length || !frame.contains(offset + 8, padded))
            return problem(
                QT_TRANSLATE_NOOP("ComposeWebp", "A frame (ANMF) of the WebP holds a chunk that runs past its end"));
        // The inner part's offsets are made absolute in the file, so dataIn and the findings work
        // as for top-level chunks.
        const StructurePart inner{part.dataOffset + qsizetype(offset),
                                  qsizetype(8 + padded),
                                  part.dataOffset + qsizetype(offset + 8),
                                  qsizetype(*length),
                                  0,
                                  fourCC->toByteArray(),
                                  {}};
        if (inner.name == "ALPH" || inner.name == "VP8 " || inner.name == "VP8L")
            images.append(inner);
        else
            m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Webp, inner, m_file));
        offset += 8 + padded;
    }
    // A frame must hold ALPH then VP8, or a single VP8 or VP8L.
    const bool withAlpha = images.size() == 2 && images.first().name == "ALPH" && images.last().name == "VP8 ";
    if (!withAlpha && (images.size() != 1 || images.first().name == "ALPH"))
        return problem(QT_TRANSLATE_NOOP("ComposeWebp", "A frame (ANMF) of the WebP does not hold one image"));
    m_frameHeaders.append(rewritten);
    m_frameImages.append(images);
    return {};
}

// An animation needs ANIM, at least one ANMF, VP8X and no still chunks. A still needs one image on
// the same rule as a frame and, without VP8X, a readable bitstream header, which write then relies
// on for the canvas.
QString WebpComposer::checkImage() const
{
    if (!m_animation.isEmpty() || !m_frameHeaders.isEmpty()) {
        if (m_animation.isEmpty() || m_frameHeaders.isEmpty() || !m_still.isEmpty() || !m_extended)
            return problem(QT_TRANSLATE_NOOP(
                "ComposeWebp", "The WebP's animation lacks its header (VP8X, ANIM) or its frames (ANMF)"));
        return {};
    }
    const bool withAlpha = m_still.size() == 2 && m_still.first().name == "ALPH" && m_still.last().name == "VP8 ";
    if (!withAlpha && (m_still.size() != 1 || m_still.first().name == "ALPH"))
        return problem(QT_TRANSLATE_NOOP("ComposeWebp", "The WebP does not hold one image"));
    if (!m_extended && !bitstreamCanvas(m_still.last().name, m_still.last().dataIn(m_file)))
        return problem(
            QT_TRANSLATE_NOOP("ComposeWebp", "The WebP's image does not begin with a header this program can read"));
    return {};
}

// Span data is referred to in the input; an odd size gets one pad byte that the header does not
// count.
void WebpComposer::appendChunk(QByteArrayView fourCC, QByteArrayView data, bool span)
{
    m_body.append(chunkHeader(fourCC, data.size()));
    if (span)
        m_body.appendSpan(data);
    else
        m_body.append(data);
    if (data.size() % 2 == 1)
        m_body.append(QByteArrayView("\0", 1));
}

// VP8X, ICCP, ANIM and the frames or the still image, EXIF: the order the
// format gives.
QString WebpComposer::write(const ImageLook &look)
{
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        m_cleaned.removed.append(*profile.finding);
    const QByteArray exif = WriteLookExif(look);
    const bool animated = !m_frameHeaders.isEmpty();
    // checkImage has made sure the optional holds a value: animations always have VP8X, and stills
    // without it have a readable header.
    const Canvas canvas =
        m_extended ? *m_extended : *bitstreamCanvas(m_still.last().name, m_still.last().dataIn(m_file));
    const bool alpha = canvas.alpha || (!m_still.isEmpty() && m_still.first().name == "ALPH");
    // The simple format, one bitstream chunk alone, is used only when none of these needs VP8X.
    const bool extended = animated || alpha || !profile.bytes.isEmpty() || !exif.isEmpty();
    // Sizes are stored less one in 24 bits; a width of 0 wraps to 0xFFFFFFFF here and is refused
    // as well.
    if (extended && (canvas.width - 1 > Largest24 || canvas.height - 1 > Largest24))
        return problem(QT_TRANSLATE_NOOP("ComposeWebp", "The WebP's canvas is too large for its extended header"));

    if (extended) {
        QByteArray header;
        header.append(char((profile.bytes.isEmpty() ? 0 : ProfileFlag) | (alpha ? AlphaFlag : 0)
                           | (exif.isEmpty() ? 0 : ExifFlag) | (animated ? AnimationFlag : 0)));
        header.append(QByteArray(3, '\0'));
        appendLittleEndian(header, canvas.width - 1, 3);
        appendLittleEndian(header, canvas.height - 1, 3);
        appendChunk("VP8X", header, false);
    }
    if (!profile.bytes.isEmpty())
        appendChunk("ICCP", profile.bytes, false);
    if (animated) {
        appendChunk("ANIM", m_animation, false);
        for (qsizetype i = 0; i < m_frameHeaders.size(); ++i) {
            const QByteArray &frame = m_frameHeaders.at(i);
            // The ANMF size is its 16-byte header plus each inner chunk's 8-byte header and padded
            // data, which keeps it even, so no pad follows.
            qsizetype size = frame.size();
            for (const StructurePart &image : m_frameImages.at(i))
                size += 8 + image.dataSize + (image.dataSize & 1);
            m_body.append(chunkHeader("ANMF", size));
            m_body.append(frame);
            for (const StructurePart &image : m_frameImages.at(i))
                appendChunk(image.name, image.dataIn(m_file), true);
        }
    }
    for (const StructurePart &image : std::as_const(m_still))
        appendChunk(image.name, image.dataIn(m_file), true);
    if (!exif.isEmpty())
        appendChunk("EXIF", exif, false);
    // RIFF's size field is 32 bits and also counts the 4 bytes of "WEBP".
    if (m_body.size() > qsizetype(0xFFFFFFFF) - 4)
        return problem(QT_TRANSLATE_NOOP("ComposeWebp", "The WebP is too large for its RIFF header"));
    QByteArray riff = chunkHeader("RIFF", 4 + m_body.size());
    riff.append("WEBP");
    m_cleaned.bytes.append(riff);
    m_cleaned.bytes.append(m_body);
    return {};
}

} // namespace

CleanedImage ComposeWebp(const ImageStructure &structure, QByteArrayView file, const ImageLook &look)
{
    CleanedImage cleaned;
    WebpComposer composer(file, cleaned);
    cleaned.error = composer.read(structure);
    if (cleaned.ok())
        cleaned.error = composer.write(look);
    return cleaned;
}
