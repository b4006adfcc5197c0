#include "FilesAhead.h"

#include "copy/CleaningArguments.h"
#include "core/FileHelpers.h"

#include <QFile>

#include <algorithm>

// The copies made ahead: written by ExifTool in the run's order, composed,
// and measured. Small files are written several to one command: ExifTool's
// work to set up a removal costs as much as cleaning a small file, and one
// command shares it among all its files.

namespace {

QList<QByteArray> nativeArguments(const QStringList &arguments)
{
    QList<QByteArray> native;
    native.reserve(arguments.size());
    for (const QString &argument : arguments)
        native.append(nativePath(argument));
    return native;
}

// What ExifTool said of one source of a shared command: the lines that end
// with " - <source>", as a command of its own for that source says them. It
// failed when one is an error; a success reads as that command's would.
ResidentEngine::Answer answerForSource(const QByteArray &source, const QByteArray &errors)
{
    ResidentEngine::Answer answer;
    const QByteArray tail = " - " + source;
    for (const QByteArray &line : errors.split('\n')) {
        if (!line.endsWith(tail))
            continue;
        answer.errors += line + '\n';
        if (line.startsWith("Error"))
            answer.status = 1;
    }
    if (answer.status == 0)
        answer.output = "    1 image files created\n";
    return answer;
}

} // namespace

bool FilesAhead::isSmall(const Entry &entry)
{
    return entry.sourceIdentity.size < ExifToolPool::LargeFileBytes;
}

// Copies are written in the run's order, as long as every ExifTool's copy
// has been taken. A large file gets a command of its own, and may get an
// ExifTool of its own. Small files wait while one command for small files
// runs, then go together, so that the more the run lags behind ExifTool the
// more files share a command.
void FilesAhead::startWrites()
{
    if (!m_active)
        return;
    int present = copiesPresent();
    bool smallWriting = std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &entry) {
        return (entry.state == State::Writing || entry.state == State::Abandoned) && isSmall(entry);
    });
    QList<Entry *> shared;
    const auto listed = [&shared](const Entry &entry) {
        return std::any_of(shared.cbegin(), shared.cend(),
                           [&](const Entry *other) { return other->source == entry.source; });
    };
    for (Entry &entry : m_entries) {
        if (present >= copiesAhead() || entry.state == State::ReadingSource)
            break; // the copies keep the run's order
        if (entry.state != State::SourceRead)
            continue;
        const bool small = isSmall(entry);
        // The room beyond two per ExifTool is for small files.
        if (small ? smallWriting || listed(entry) : present >= 2 * m_pool.workerCount())
            break;
        if (small && shared.size() < MaxSharedFiles && MayShareCommand(QFile::decodeName(entry.source))) {
            shared.append(&entry);
        } else if (!shared.isEmpty()) {
            break;
        } else {
            writeAlone(entry);
            smallWriting = smallWriting || small;
        }
        ++present;
    }
    if (shared.size() == 1)
        writeAlone(*shared.first());
    else if (!shared.isEmpty())
        writeShared(shared);
}

void FilesAhead::writeAlone(Entry &entry)
{
    const QString source = QFile::decodeName(entry.source);
    entry.copy = HiddenFile::besideSource(source);
    entry.state = State::Writing;
    entry.task = m_pool.runTask(nativeArguments(CleaningArguments(entry.copy.path(), source)), entry.index,
                                entry.sourceIdentity.size);
}

void FilesAhead::writeShared(const QList<Entry *> &entries)
{
    const QString stem = NewHiddenStem();
    QStringList sources;
    for (Entry *entry : entries) {
        sources.append(QFile::decodeName(entry->source));
        entry->copy = HiddenFile::besideSource(sources.constLast(), stem);
        entry->state = State::Writing;
        entry->shared = true;
    }
    const quint64 task =
        m_pool.runTask(nativeArguments(SharedCleaningArguments(stem, sources)), entries.first()->index);
    for (Entry *entry : entries)
        entry->task = task;
}

// Each file of a shared command is taken on as if its own command had ended.
void FilesAhead::onSharedWritten(quint64 task, bool ok, const QByteArray &errors)
{
    for (Entry &entry : m_entries) {
        if (entry.task != task || !entry.shared)
            continue;
        entry.task = 0;
        if (entry.state == State::Abandoned) {
            removeCopy(entry.copy);
            entry.state = State::Dropped;
        } else if (entry.state == State::Writing) {
            const ResidentEngine::Answer answer = answerForSource(entry.source, errors);
            onWritten(entry, ok, answer.status, answer.output, answer.errors);
        }
    }
}

// The copy is composed here, as it would be at its turn: the file's turn then
// finds it composed and, unchanged since, does not compose it again. Its
// identity is taken after, so that the claim knows the composed file.
void FilesAhead::onWritten(Entry &entry, bool ok, int status, const QByteArray &output, const QByteArray &errors)
{
    entry.answer = {status, output, errors};
    entry.state = State::Measuring;
    const bool written = ok && status == 0;
    diskFor(entry.copy)
        .post(
            this,
            [copy = entry.copy, source = QFile::decodeName(entry.source), status = m_fileStatus, written] {
                Measured measured;
                if (written)
                    measured.checked = RewriteHiddenCopy(copy.path(), source);
                measured.identity = identityOf(copy.nativePath(), false, status);
                if (measured.identity)
                    copy.recordIdentity();
                return measured;
            },
            [this, serial = entry.serial, ok](const Measured &copy) {
                Entry *measured = entryOfSerial(serial);
                if (measured && measured->state == State::Measuring)
                    onMeasured(*measured, ok, copy);
                startWrites();
            });
}

// Only a plain success is kept: any message naming the copy would name this
// copy, not the launcher's. The source is looked at again when the copy is
// claimed.
void FilesAhead::onMeasured(Entry &entry, bool ok, const Measured &measured)
{
    const QByteArray &name = entry.copy.nativePath();
    const int status = entry.answer.status;
    const std::optional<FileIdentity> &copy = measured.identity;
    if (!ok || status != 0 || !copy || entry.answer.output.contains(name) || entry.answer.errors.contains(name)) {
        // Cut short or finished, the copy is ours to remove. A write ExifTool
        // failed left nothing: it removes its own output and does not touch
        // a file that was there.
        const bool leftACopy = !ok || (status == 0 && copy);
        if (!leftACopy) {
            entry.state = State::Dropped;
            diskFor(entry.copy).post([file = entry.copy] { file.recordGone(); });
        }
        drop(entry);
        settleClaim(entry);
        return;
    }
    entry.copyIdentity = *copy;
    entry.checked = measured.checked;
    entry.state = State::ReadingCopy;
    entry.task = readTask(name, entry.index, ReadScope::Metadata);
}
