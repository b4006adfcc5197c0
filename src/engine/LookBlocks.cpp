#include "LookBlocks.h"

#include "ExifToolPool.h"
#include "copy/CleaningCommand.h"
#include "copy/ImageStructure.h"
#include "core/FileHelpers.h"
#include "core/Logging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

#include <limits>
#include <string>
#include <vector>

namespace {

constexpr quint8 APP0 = 0xE0;
constexpr quint8 APP1 = 0xE1;
constexpr quint8 SOI = 0xD8;
// The template's clean copy is a few hundred bytes; anything larger is not it.
constexpr qint64 MaxCleanedTemplate = 64 * 1024;

const QByteArray KeptProfile = QByteArray::fromStdString(CleaningCommand::KeptProfile.front());

QList<QByteArray> fromStd(const std::vector<std::string> &arguments)
{
    QList<QByteArray> list;
    for (const std::string &argument : arguments)
        list.append(QByteArray::fromStdString(argument));
    return list;
}

// The start of a TIFF structure in either byte order, as every block begins.
bool isBlock(const QByteArray &bytes)
{
    return bytes.size() > 8 && bytes.size() <= MaxCleanedTemplate
        && (bytes.startsWith(QByteArrayLiteral("MM\0*")) || bytes.startsWith(QByteArrayLiteral("II*\0")));
}

// ExifTool reads a "<=" file name as a pattern, so a '%' in it would name another file.
bool isBlockPath(const QByteArray &path)
{
    return CleaningCommand::isCarriedPath(path.toStdString()) && !path.contains('%');
}

bool isExifValue(const QByteArray &argument)
{
    return argument.startsWith("-IFD0:") || argument.startsWith("-ExifIFD:") || argument.startsWith("-InteropIFD:");
}

// Where the look values of a command that keeps the profile end, when they
// are EXIF values only; 0 for any other command.
qsizetype exifValuesEnd(const QList<QByteArray> &command)
{
    std::vector<std::string> arguments;
    for (const QByteArray &argument : command)
        arguments.push_back(argument.toStdString());
    const qsizetype end = qsizetype(CleaningCommand::lookValuesEnd(arguments));
    for (qsizetype i = qsizetype(CleaningCommand::RemovalOptions.size()); i < end; ++i) {
        if (!isExifValue(command.at(i)))
            return 0;
    }
    return end;
}

} // namespace

LookBlocks::LookBlocks(ExifToolPool &pool, QObject *parent)
    : QObject(parent)
    , m_pool(pool)
{
    connect(&m_pool, &ExifToolPool::taskFinished, this,
            [this](quint64 task, bool ok, int status, const QByteArray &, const QByteArray &) {
                onTaskFinished(task, ok, status);
            });
}

void LookBlocks::setFolder(const QString &folder, const QString &exiftool)
{
    m_folder = folder;
    m_seen.clear();
    m_blocks.clear();
    m_learning.clear();
    m_keptFolder.clear();
    m_toolKey.clear();
    const QByteArray native = nativePath(exiftool);
    const auto tool = native.isEmpty() ? std::nullopt : statPath(native);
    if (folder.isEmpty() || !tool)
        return;
    m_toolKey = native + ' ' + QByteArray::number(qint64(tool->st_size)) + ' '
        + QByteArray::number(qint64(tool->st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(tool->st_mtim.tv_nsec));
}

void LookBlocks::keepIn(const QString &folder)
{
    const auto info = statPath(nativePath(folder), Links::DoNotFollow);
    m_keptFolder = !m_toolKey.isEmpty() && info && PrivateFolderProblem(*info).isEmpty() ? folder : QString();
}

QString LookBlocks::keptPath(const QByteArray &key) const
{
    const QByteArray name = QCryptographicHash::hash(m_toolKey + '\n' + key, QCryptographicHash::Sha256).toHex();
    return m_keptFolder + QStringLiteral("/look-") + QString::fromLatin1(name.left(32)) + QStringLiteral(".exif");
}

// The block kept by an earlier run for the same values and ExifTool.
QByteArray LookBlocks::keptBlock(const QByteArray &key) const
{
    if (m_keptFolder.isEmpty())
        return {};
    const QString path = keptPath(key);
    const QByteArray native = nativePath(path);
    if (!isBlockPath(native))
        return {};
    const std::optional<QByteArray> block = ReadOwnRegularFile(path, MaxCleanedTemplate + 1);
    return block && isBlock(*block) ? native : QByteArray();
}

// Written whole under a temporary name and then renamed, so that a run
// starting meanwhile finds the whole block or none.
void LookBlocks::keep(const QByteArray &key, const QByteArray &block) const
{
    if (m_keptFolder.isEmpty())
        return;
    QSaveFile file(keptPath(key));
    if (!file.open(QIODevice::WriteOnly) || file.write(block) != block.size() || !file.commit())
        qCDebug(lcRun) << "EXIF block not kept for the next runs:" << file.errorString();
}

QList<QByteArray> LookBlocks::fasterCommand(const QList<QByteArray> &command)
{
    const qsizetype end = m_folder.isEmpty() ? 0 : exifValuesEnd(command);
    if (end == 0)
        return command;
    const qsizetype begin = qsizetype(CleaningCommand::RemovalOptions.size());
    const QList<QByteArray> values = command.mid(begin, end - begin);
    const QByteArray key = values.join('\n');
    auto known = m_blocks.constFind(key);
    if (known == m_blocks.cend()) {
        if (m_seen.contains(key)) {
            learn(key, values);
            return command;
        }
        m_seen.insert(key);
        const QByteArray kept = keptBlock(key);
        if (kept.isEmpty()) {
            // A block that will be kept pays for its learning in the next runs.
            if (!m_keptFolder.isEmpty())
                learn(key, values);
            return command;
        }
        known = m_blocks.insert(key, kept);
    }
    if (known->isEmpty())
        return command;
    QList<QByteArray> faster = command.mid(0, begin);
    faster.append("-EXIF<=" + *known);
    faster.append(command.mid(end));
    return faster;
}

// Until it is learned, and for good when it cannot be, the set has no block.
void LookBlocks::learn(const QByteArray &key, const QList<QByteArray> &values)
{
    m_blocks.insert(key, {});
    if (!haveTemplate())
        return;
    const QString name = m_folder + QStringLiteral("/look-%1").arg(++m_learned);
    const Learning learning{key, nativePath(name + QStringLiteral(".jpg")), nativePath(name + QStringLiteral(".exif"))};
    if (!isBlockPath(learning.block))
        return;
    QList<QByteArray> task = fromStd(CleaningCommand::RemovalOptions);
    task << values << KeptProfile << "-out" << learning.cleaned << nativePath(m_folder + QStringLiteral("/template.jpg"));
    // Before the copies that wait: the sooner it is known, the more of them use it.
    m_learning.insert(m_pool.runTask(task, std::numeric_limits<int>::min()), learning);
}

bool LookBlocks::haveTemplate()
{
    QFile file(m_folder + QStringLiteral("/template.jpg"));
    if (file.exists())
        return true;
    const QByteArray jpeg = TemplateJpeg();
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(jpeg) == jpeg.size() && file.flush())
        return true;
    qCWarning(lcRun).noquote() << "Cannot write the template JPEG in" << m_folder << file.errorString();
    file.remove();
    return false;
}

void LookBlocks::onTaskFinished(quint64 task, bool ok, int status)
{
    const auto found = m_learning.constFind(task);
    if (found == m_learning.cend())
        return;
    const Learning learning = *found;
    m_learning.erase(found);
    QFile cleaned(QFile::decodeName(learning.cleaned));
    QByteArray block;
    if (ok && status == 0 && cleaned.open(QIODevice::ReadOnly))
        block = BlockIn(cleaned.read(MaxCleanedTemplate));
    cleaned.close();
    cleaned.remove();
    QFile file(QFile::decodeName(learning.block));
    if (!isBlock(block) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(block) != block.size()
        || !file.flush()) {
        qCDebug(lcRun) << "no EXIF block learned for" << learning.key;
        file.remove();
        return;
    }
    m_blocks.insert(learning.key, learning.block);
    keep(learning.key, block);
}

QByteArray LookBlocks::BlockIn(const QByteArray &jpeg)
{
    static const QByteArray header("Exif\0\0", 6);
    const StructureRead read = ReadJpegStructure(jpeg);
    if (!read.ok())
        return {};
    // ExifTool puts a new EXIF segment after the start and any APP0 segments.
    for (const StructurePart &part : read.structure.parts) {
        if (part.marker == SOI || part.marker == APP0)
            continue;
        const QByteArrayView data = part.dataIn(jpeg);
        if (part.marker != APP1 || !data.startsWith(header) || data.size() == header.size())
            return {};
        return data.sliced(header.size()).toByteArray();
    }
    return {};
}

QByteArray LookBlocks::TemplateJpeg()
{
    QByteArray jpeg("\xFF\xD8", 2);
    // Quantisation table 0, all ones.
    jpeg += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, '\x01');
    // Baseline frame: 8 bits, 8 x 8, one component using table 0.
    jpeg += QByteArray("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
    // DC and AC tables with one code each: category 0, end of block.
    const QByteArray oneCode = QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray(1, '\0');
    jpeg += QByteArray("\xFF\xC4\x00\x14\x00", 5) + oneCode;
    jpeg += QByteArray("\xFF\xC4\x00\x14\x10", 5) + oneCode;
    // The scan: both codes (two zero bits), padded with ones.
    jpeg += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    jpeg += QByteArray("\x3F\xFF\xD9", 3);
    return jpeg;
}
