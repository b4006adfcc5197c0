#include "HiddenFile.h"

#include "core/FileHelpers.h"
#include "core/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <unistd.h>

namespace {

// The suffix stays, as ExifTool writes the type it names; a '%' would be
// expanded by ExifTool, so such a suffix is left out.
QString hiddenName(const QFileInfo &source)
{
    const QString suffix = source.suffix().contains(u'%') ? QString() : source.suffix();
    return QStringLiteral(".kelvane-%1%2.%3")
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(suffix);
}

} // namespace

HiddenFile::HiddenFile(const QString &path)
    : m_path(path)
    , m_native(::nativePath(path))
{
}

HiddenFile HiddenFile::besideSource(const QString &source)
{
    const QFileInfo info(source);
    return HiddenFile(QDir(info.absolutePath()).filePath(hiddenName(info)));
}

QString HiddenFile::fileName() const
{
    return m_path.mid(m_path.lastIndexOf(u'/') + 1);
}

std::optional<QString> HiddenFile::moveIntoPlace(const QString &to, PlainFiles::Move way) const
{
    const int error = PlainFiles::moveWithoutReplacing(m_native.constData(), ::nativePath(to).constData(), way);
    if (error == 0)
        return std::nullopt;
    remove();
    if (error == EEXIST)
        return AlreadyExistsReason(to);
    return QCoreApplication::translate("CleanCopy", "Cannot name the copy '%1': %2").arg(to, systemMessage(error));
}

void HiddenFile::remove() const
{
    if (!isNull())
        ::unlink(m_native.constData());
}

QString AlreadyExistsReason(const QString &output)
{
    return QCoreApplication::translate("CleanCopy", "'%1' already exists").arg(output);
}
