/*
 * Writes a cleaned PNG or APNG from the parsed chunk list. PngComposer::read walks the chunks
 * once, keeping the header, a valid palette and transparency, the IDAT run and any animation
 * frames, and reporting or failing on the rest. write must follow read; it emits signature, IHDR,
 * the look's colour and Exif chunks, PLTE, tRNS, the optional animation control, the image data
 * and IEND. Image streams pass through CheckPngStream. Chunks it left whole are copied byte for
 * byte, and the rest are rebuilt with fresh CRCs and sequence numbers.
 */
#include "ImageCleaning.h"

#include "BigEndian.h"
#include "ByteCursor.h"
#include "PngImageData.h"
#include "ZlibStream.h"

#include <QCoreApplication>

namespace {

const QByteArrayView Signature("\x89PNG\r\n\x1a\n", 8);
// Name given to the rebuilt iCCP chunk in place of the photo's own.
const QByteArray NeutralProfileName = QByteArrayLiteral("icm");

// Chunks the look is put back from the photo's own (ExifTool's are passed
// over), and chunks that hold nothing but how some viewers place or round
// the picture: both go without a word.
const char *const SilentlyReplaced[] = {"iCCP", "sRGB", "gAMA", "cHRM", "cICP", "eXIf", "bKGD", "sBIT", "pHYs", "hIST"};

// The CRC covers type and data but not the 4-byte length, hence the slice from 4.
QByteArray chunk(QByteArrayView type, QByteArrayView data)
{
    QByteArray bytes;
    AppendBigEndian32(bytes, quint32(data.size()));
    bytes.append(type).append(data);
    AppendBigEndian32(bytes, PngChunkCrc(QByteArrayView(bytes).sliced(4)));
    return bytes;
}

struct Frame
{
    QByteArray control; // fcTL's data after its sequence number
    bool defaultImage = false; // its data is the IDAT stream
    // The data of the frame's fdAT chunks past their sequence numbers, and the size its dimensions
    // call for.
    PngImageData data;
};

class PngComposer
{
public:
    PngComposer(QByteArrayView file, CleanedImage &cleaned)
        : m_file(file)
        , m_cleaned(cleaned)
    {
    }

    QString read(const ImageStructure &structure);
    QString write(const ImageLook &look);

private:
    QString readHeader(const StructurePart &part);
    void readFrameControl(const StructurePart &part);
    void readPalette(const StructurePart &part);
    void readTransparency(const StructurePart &part);
    bool animationHolds() const;
    void removed(const StructurePart &part);
    void writeStream(const PngImageData &data, const CheckedPngStream &stream, QByteArrayView type, quint32 *sequence);

    QByteArrayView m_file;
    CleanedImage &m_cleaned;
    PngHeader m_header;
    // PLTE data as stored, empty until a valid one is read.
    QByteArray m_palette;
    QByteArray m_transparency;
    PngImageData m_image;
    // Where the walk stands relative to the IDAT run; an IDAT once After is reached breaks the run
    // and is dropped.
    enum class ImageDataState
    {
        Before,
        In,
        After
    } m_imageData = ImageDataState::Before;
    // Set from the first acTL before IDAT; its frame count must equal the fcTL frames read.
    std::optional<quint32> m_animationFrames;
    quint32 m_animationPlays = 0;
    QList<Frame> m_frames;
    // The number the next fcTL or fdAT must carry, shared by both and counted from 0.
    quint32 m_nextSequence = 0;
    // Set by any out-of-order or ill-formed frame chunk; the animation is then dropped whole.
    bool m_animationBroken = false;
    // Bytes of every fcTL and fdAT, reported as one removal when the animation is not kept.
    qsizetype m_animationBytes = 0;
};

void PngComposer::removed(const StructurePart &part)
{
    for (const char *silent : SilentlyReplaced) {
        if (part.name == silent)
            return;
    }
    m_cleaned.removed.append(FindingForRemovedPart(ImageFormat::Png, part, m_file));
}

QString PngComposer::readHeader(const StructurePart &part)
{
    // Missing bytes leave width or height 0 and colour type and interlace 0xFF; an absent
    // compression or filter byte is an empty optional, which does not equal 0.
    ByteCursor cursor(part.dataIn(m_file));
    m_header.width = cursor.bigEndian32().value_or(0);
    m_header.height = cursor.bigEndian32().value_or(0);
    m_header.depth = cursor.byte().value_or(0);
    m_header.colourType = cursor.byte().value_or(0xFF);
    const auto compression = cursor.byte();
    const auto filter = cursor.byte();
    m_header.interlace = cursor.byte().value_or(0xFF);
    if (!m_header.valid() || compression != quint8(0) || filter != quint8(0))
        return QCoreApplication::translate("CleanImage", "The PNG's header chunk is malformed");
    // The size the whole inflated IDAT stream must have, checked against the limit before any data
    // is read.
    m_image.expected = m_header.imageDataSize(m_header.width, m_header.height);
    if (m_image.expected >= LargestPngImageData)
        return QCoreApplication::translate("CleanImage", "The PNG's image is too large");
    return {};
}

// A palette only where the pixels are its indices, of no more entries than they can name.
void PngComposer::readPalette(const StructurePart &part)
{
    // Example: depth 4 names 16 indices, so 1 to 16 entries (3 to 48 bytes) are kept; a second
    // PLTE, one after IDAT, or one for a non-palette image is dropped.
    const qsizetype entries = part.dataSize / 3;
    if (m_header.colourType == 3 && m_palette.isEmpty() && part.dataSize % 3 == 0 && entries >= 1
        && entries <= (qsizetype(1) << m_header.depth) && m_imageData == ImageDataState::Before)
        m_palette = part.dataIn(m_file).toByteArray();
    else
        removed(part);
}

void PngComposer::readTransparency(const StructurePart &part)
{
    const QByteArrayView data = part.dataIn(m_file);
    // The largest sample the depth allows; for depth 8 it is 255.
    const quint32 largest = (quint32(1) << m_header.depth) - 1;
    bool fits = m_transparency.isEmpty() && m_imageData == ImageDataState::Before;
    switch (m_header.colourType) {
    case 0:
    case 2: {
        ByteCursor cursor(data);
        // Grey carries one 16-bit sample, truecolour three; each must fit the depth.
        fits = fits && data.size() == (m_header.colourType == 0 ? 2 : 6);
        while (fits && !cursor.atEnd())
            fits = cursor.bigEndian16().value_or(0xFFFF) <= largest;
        break;
    }
    case 3:
        // Palette alpha: one to as many bytes as palette entries, with the palette already kept.
        fits = fits && !m_palette.isEmpty() && data.size() >= 1 && data.size() <= m_palette.size() / 3;
        break;
    // Any other colour type, such as those with their own alpha, takes no tRNS.
    default:
        fits = false;
    }
    if (fits)
        m_transparency = data.toByteArray();
    else
        removed(part);
}

void PngComposer::readFrameControl(const StructurePart &part)
{
    ByteCursor cursor(part.dataIn(m_file));
    const auto sequence = cursor.bigEndian32();
    const auto width = cursor.bigEndian32();
    const auto height = cursor.bigEndian32();
    const auto x = cursor.bigEndian32();
    const auto y = cursor.bigEndian32();
    (void)cursor.skip(4); // the delay, kept as it stands
    const auto dispose = cursor.byte();
    const auto blend = cursor.byte();
    // dataSize is tested first, so the optionals are read only when all are present; the frame
    // must lie inside the canvas, and writing the bounds as subtractions keeps the sums from
    // overflowing.
    const bool fits = part.dataSize == 26 && sequence == m_nextSequence && *width > 0 && *height > 0
        && *x <= m_header.width && *width <= m_header.width - *x && *y <= m_header.height
        && *height <= m_header.height - *y && *dispose <= 2 && *blend <= 1;
    // Advanced whatever the outcome, keeping the expected number in step with the chunk order.
    ++m_nextSequence;
    Frame frame;
    // An fcTL before any IDAT makes the default image the first frame, which must then cover the
    // whole canvas.
    frame.defaultImage = m_imageData == ImageDataState::Before;
    if (!fits
        || (frame.defaultImage && (*x != 0 || *y != 0 || *width != m_header.width || *height != m_header.height))) {
        m_animationBroken = true;
        return;
    }
    // The sequence number is dropped here, since write renumbers every fcTL and fdAT from 0.
    frame.control = part.dataIn(m_file).sliced(4).toByteArray();
    frame.data.expected = m_header.imageDataSize(*width, *height);
    m_frames.append(frame);
}

QString PngComposer::read(const ImageStructure &structure)
{
    for (const StructurePart &part : structure.parts) {
        const QByteArray &type = part.name;
        // Any non-IDAT chunk closes the IDAT run, so only consecutive IDATs are kept.
        if (m_imageData == ImageDataState::In && type != "IDAT")
            m_imageData = ImageDataState::After;
        if (type == "IHDR") {
            if (QString problem = readHeader(part); !problem.isEmpty())
                return problem;
        } else if (type == "PLTE") {
            readPalette(part);
        } else if (type == "tRNS") {
            readTransparency(part);
        } else if (type == "IDAT") {
            if (m_imageData == ImageDataState::After) {
                removed(part);
                continue;
            }
            m_imageData = ImageDataState::In;
            // pieces holds the data alone and chunks the whole chunk, so writeStream can copy an
            // intact chunk as it stands.
            m_image.pieces.append(part.dataIn(m_file));
            m_image.chunks.append(part.bytesIn(m_file));
        } else if (type == "acTL" && !m_animationFrames && m_imageData == ImageDataState::Before
                   && part.dataSize == 8) {
            ByteCursor cursor(part.dataIn(m_file));
            m_animationFrames = cursor.bigEndian32();
            // The 8-byte size guarantees both values are present.
            m_animationPlays = *cursor.bigEndian32();
        } else if (type == "fcTL") {
            m_animationBytes += part.size;
            readFrameControl(part);
        } else if (type == "fdAT") {
            m_animationBytes += part.size;
            ByteCursor cursor(part.dataIn(m_file));
            const auto sequence = cursor.bigEndian32();
            // An fdAT needs the next sequence number, a preceding frame that is not the default
            // image, and IDAT already started.
            if (sequence != m_nextSequence++ || m_frames.isEmpty() || m_frames.constLast().defaultImage
                || m_imageData == ImageDataState::Before)
                m_animationBroken = true;
            else {
                PngImageData &data = m_frames.last().data;
                // The 4-byte sequence number is cut off, so only frame data remains.
                data.pieces.append(part.dataIn(m_file).sliced(4));
                data.chunks.append(part.bytesIn(m_file));
            }
        } else if (type == "IEND") {
            break;
        } else if (type.at(0) >= 'A' && type.at(0) <= 'Z') {
            return QCoreApplication::translate("CleanImage",
                                               "The PNG holds a critical chunk '%1' that a clean copy cannot keep, and "
                                               "the picture cannot be shown without it")
                .arg(QString::fromLatin1(type));
        } else {
            removed(part);
        }
    }
    if (m_header.colourType == 3 && m_palette.isEmpty())
        return QCoreApplication::translate("CleanImage", "The PNG's palette is missing or malformed");
    return {};
}

// The stream's chunks: a chunk the stream takes whole, under its own
// sequence number, stands as the file holds it (its CRC was checked); one it
// ends in is cut where it ends; none follows.
void PngComposer::writeStream(const PngImageData &data, const CheckedPngStream &stream, QByteArrayView type,
                              quint32 *sequence)
{
    ComposedBytes &out = m_cleaned.bytes;
    // Prefixes the next sequence number, when there is one, and advances it.
    const auto numbered = [&](QByteArrayView piece) {
        QByteArray bytes;
        if (sequence)
            AppendBigEndian32(bytes, (*sequence)++);
        return bytes + piece.toByteArray();
    };
    // When CheckPngStream rewrote the data, all of it goes into one new chunk.
    if (!stream.rewritten.isEmpty()) {
        out.append(chunk(type, numbered(stream.rewritten)));
        return;
    }
    for (qsizetype i = 0; i < stream.used.size(); ++i) {
        const qsizetype used = stream.used.at(i);
        if (used == 0)
            continue;
        // An intact chunk is reused only if its stored number, read past the 8-byte length and
        // type, already equals the renumbered one. Otherwise it is rebuilt with the right number.
        // Example: a stored fdAT numbered 7 is copied only when *sequence is 7.
        const bool whole = used == data.pieces.at(i).size()
            && (!sequence || ByteCursor(data.chunks.at(i), 8).bigEndian32() == *sequence);
        if (whole) {
            out.appendSpan(data.chunks.at(i));
            if (sequence)
                ++*sequence;
        } else {
            out.append(chunk(type, numbered(data.pieces.at(i).first(used))));
        }
    }
}

// The animation is kept only if acTL was valid, no frame chunk broke it, acTL's count equals the
// frames read, and every frame other than the default image has data.
bool PngComposer::animationHolds() const
{
    return m_animationFrames && !m_animationBroken && *m_animationFrames == quint32(m_frames.size())
        && !m_frames.isEmpty() && std::all_of(m_frames.cbegin(), m_frames.cend(), [](const Frame &frame) {
               return frame.defaultImage || !frame.data.pieces.isEmpty();
           });
}

QString PngComposer::write(const ImageLook &look)
{
    ComposedBytes &out = m_cleaned.bytes;
    out.append(Signature);
    // IHDR is rebuilt from the parsed header rather than copied.
    out.append(chunk("IHDR", m_header.bytes()));
    if (!look.pngCicp.isEmpty())
        out.append(chunk("cICP", look.pngCicp));
    const KeptProfile profile = KeepProfile(look);
    if (profile.finding)
        m_cleaned.removed.append(*profile.finding);
    if (!profile.bytes.isEmpty())
        out.append(chunk("iCCP", NeutralProfileName + QByteArray(2, '\0') + DeflateZlib(profile.bytes)));
    if (look.pngSrgbIntent)
        out.append(chunk("sRGB", QByteArray(1, char(*look.pngSrgbIntent))));
    if (look.pngGamma) {
        QByteArray gamma;
        AppendBigEndian32(gamma, *look.pngGamma);
        out.append(chunk("gAMA", gamma));
    }
    if (!look.pngChromaticities.isEmpty())
        out.append(chunk("cHRM", look.pngChromaticities));
    if (const QByteArray exif = WriteLookExif(look); !exif.isEmpty())
        out.append(chunk("eXIf", exif));
    // PLTE and tRNS follow the colour chunks, as PNG orders them.
    if (!m_palette.isEmpty())
        out.append(chunk("PLTE", m_palette));
    if (!m_transparency.isEmpty())
        out.append(chunk("tRNS", m_transparency));

    const bool animated = animationHolds();
    if (!animated && m_animationBytes > 0)
        m_cleaned.removed.append({StructureFinding::Kind::OtherChunk, QStringLiteral("fcTL"), m_animationBytes});
    // One counter numbers every fcTL and fdAT in written order from 0.
    quint32 sequence = 0;
    const auto control = [&](const Frame &frame) {
        QByteArray data;
        AppendBigEndian32(data, sequence++);
        return chunk("fcTL", data + frame.control);
    };
    if (animated) {
        QByteArray plays;
        // The frame count is the frames kept, which animationHolds has matched to acTL's count.
        AppendBigEndian32(plays, quint32(m_frames.size()));
        AppendBigEndian32(plays, m_animationPlays);
        out.append(chunk("acTL", plays));
    }
    // The IDAT stream is checked whether or not the image is animated; a bad stream fails the
    // copy.
    const CheckedPngStream image = CheckPngStream(m_image);
    if (!image.problem.isEmpty())
        return image.problem;
    // A default image's fcTL goes before IDAT and takes sequence 0.
    if (animated && m_frames.constFirst().defaultImage)
        out.append(control(m_frames.constFirst()));
    // IDAT chunks carry no sequence number.
    writeStream(m_image, image, "IDAT", nullptr);
    for (const Frame &frame : std::as_const(m_frames)) {
        // The default image's frame has already gone out as IDAT.
        if (!animated || frame.defaultImage)
            continue;
        const CheckedPngStream stream = CheckPngStream(frame.data);
        if (!stream.problem.isEmpty())
            return stream.problem;
        out.append(control(frame));
        writeStream(frame.data, stream, "fdAT", &sequence);
    }
    out.append(chunk("IEND", {}));
    return {};
}

} // namespace

CleanedImage ComposePng(const ImageStructure &structure, QByteArrayView file, const ImageLook &look)
{
    CleanedImage cleaned;
    PngComposer composer(file, cleaned);
    QString problem = composer.read(structure);
    if (problem.isEmpty())
        problem = composer.write(look);
    cleaned.error = problem; // ComposeCopy drops the bytes of a copy that cannot be made
    return cleaned;
}
