/*
 * Formats the verdict of each cleaned file for standard output. write turns each FileVerdict into
 * either a word followed by the path or a compact JSON record built by jsonRecord. In JSON mode it
 * also adds the verdict to running totals kept in two QJsonObjects: m_totals by outcome and
 * m_carried by kind of carried data. writeSummary emits those totals as one final record, so it
 * belongs after the last write. Every record goes through writeRecord, which adds the terminator
 * and flushes at once, so a reader sees each file as soon as it is written.
 */
#include "VerdictOutput.h"

#include "core/ShellQuoting.h"
#include "copy/CleanCopy.h"
#include "copy/FileVerdict.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The kinds counted in the summary's carried object; each one must be a key that carriedObject
// fills.
const QStringList CarriedKinds{QStringLiteral("gps"),      QStringLiteral("camera"),      QStringLiteral("serial"),
                               QStringLiteral("dates"),    QStringLiteral("people"),      QStringLiteral("software"),
                               QStringLiteral("previews"), QStringLiteral("descriptions")};

QJsonValue coordinate(const QString &position, int index)
{
    // Splits the position on ", " and returns the part at index as a number, so "48.85, 2.35"
    // gives 48.85 for index 0 and 2.35 for index 1; anything other than exactly two parts, or a
    // part that is not a number, gives JSON null.
    const QStringList parts = position.split(QStringLiteral(", "));
    bool isNumber = false;
    const double value = parts.value(index).toDouble(&isNumber);
    return parts.size() == 2 && isNumber ? QJsonValue(value) : QJsonValue();
}

QJsonObject carriedObject(const SourceSummary &carried)
{
    return {{QStringLiteral("gps"), carried.gps},
            {QStringLiteral("gpsPosition"), carried.gpsPosition},
            {QStringLiteral("latitude"), coordinate(carried.gpsPosition, 0)},
            {QStringLiteral("longitude"), coordinate(carried.gpsPosition, 1)},
            {QStringLiteral("camera"), carried.camera},
            {QStringLiteral("serial"), carried.serial},
            {QStringLiteral("dates"), carried.dates},
            {QStringLiteral("people"), carried.people},
            {QStringLiteral("software"), carried.software},
            {QStringLiteral("previews"), carried.previews},
            {QStringLiteral("descriptions"), carried.descriptions},
            {QStringLiteral("otherFields"), carried.otherFields},
            {QStringLiteral("lines"), QJsonArray::fromStringList(carried.lines)}};
}

bool carries(const QJsonObject &carried, const QString &kind)
{
    const QJsonValue value = carried.value(kind);
    // A kind counts when it is true as a bool, a positive number, or a non-empty string;
    // QJsonValue gives 0 from toInt on a string and an empty string from toString on a number, so
    // each type is decided only by its own test.
    return value.isBool() ? value.toBool() : value.toInt() > 0 || !value.toString().isEmpty();
}

} // namespace

VerdictOutput::VerdictOutput(Format format, bool nullTerminated, std::FILE *stream)
    : m_format(format)
    , m_nullTerminated(nullTerminated)
    , m_stream(stream)
{
    // Every total starts at 0, so the summary lists all keys even when no file reached that
    // outcome.
    for (const char *key : {"files", "cleaned", "cleanedUnchecked", "leftovers", "failed"})
        m_totals.insert(QLatin1String(key), 0);
    for (const QString &kind : CarriedKinds)
        m_carried.insert(kind, 0);
}

QString VerdictOutput::word(const FileVerdict &verdict)
{
    switch (verdict.outcome) {
    case FileVerdict::Outcome::Cleaned:
        return QStringLiteral("cleaned");
    case FileVerdict::Outcome::CleanedNotChecked:
        return QStringLiteral("cleaned-unchecked");
    case FileVerdict::Outcome::Leftovers:
        return QStringLiteral("leftovers");
    case FileVerdict::Outcome::Failed:
        // Failed, and any outcome the switch does not name, produce "failed".
        break;
    }
    return QStringLiteral("failed");
}

QJsonObject VerdictOutput::jsonRecord(const FileVerdict &verdict)
{
    // A failed file has no copy, so "copy" is null; otherwise it is the output path derived from
    // the source path.
    const bool copied = verdict.outcome != FileVerdict::Outcome::Failed;
    return {{QStringLiteral("path"), verdict.path},
            {QStringLiteral("copy"), copied ? QJsonValue(OutputPathFor(verdict.path)) : QJsonValue()},
            {QStringLiteral("verdict"), word(verdict)},
            {QStringLiteral("reason"), verdict.reason},
            {QStringLiteral("carried"), verdict.carried ? QJsonValue(carriedObject(*verdict.carried)) : QJsonValue()}};
}

// Without --null a path that would break the line is quoted; with it the
// path goes out byte for byte.
void VerdictOutput::write(const FileVerdict &verdict)
{
    if (m_format == Format::Json) {
        // Only the JSON summary adds them up.
        count(verdict);
        writeRecord(QJsonDocument(jsonRecord(verdict)).toJson(QJsonDocument::Compact));
        return;
    }
    const QByteArray path = m_nullTerminated ? QFile::encodeName(verdict.path) : ShellEscaped(verdict.path).toUtf8();
    writeRecord(word(verdict).toUtf8() + ' ' + path);
}

void VerdictOutput::count(const FileVerdict &verdict)
{
    // The unchecked outcome is counted under "cleanedUnchecked" rather than its word
    // "cleaned-unchecked"; every other outcome is counted under its own word.
    const QString key =
        verdict.outcome == FileVerdict::Outcome::CleanedNotChecked ? QStringLiteral("cleanedUnchecked") : word(verdict);
    m_totals[QStringLiteral("files")] = m_totals.value(QStringLiteral("files")).toInt() + 1;
    m_totals[key] = m_totals.value(key).toInt() + 1;
    // A verdict without carried data adds only to files and to its outcome.
    if (!verdict.carried)
        return;
    const QJsonObject carried = carriedObject(*verdict.carried);
    for (const QString &kind : CarriedKinds) {
        if (carries(carried, kind))
            m_carried[kind] = m_carried.value(kind).toInt() + 1;
    }
}

void VerdictOutput::writeSummary(int skipped, int status)
{
    if (m_format != Format::Json)
        return;
    // Copies the totals and adds skipped, carried and status; two cleaned files, one failed file
    // and 1 skipped give files 3, cleaned 2, failed 1 and skipped 1, with the remaining outcomes
    // at 0.
    QJsonObject summary = m_totals;
    summary.insert(QStringLiteral("skipped"), skipped);
    summary.insert(QStringLiteral("carried"), m_carried);
    summary.insert(QStringLiteral("status"), status);
    writeRecord(QJsonDocument(QJsonObject{{QStringLiteral("summary"), summary}}).toJson(QJsonDocument::Compact));
}

void VerdictOutput::writeRecord(const QByteArray &record)
{
    // NUL under --null keeps records separable even when a path holds a line break; otherwise a
    // line break ends each record.
    const QByteArray bytes = record + (m_nullTerminated ? '\0' : '\n');
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), m_stream);
    std::fflush(m_stream);
}
