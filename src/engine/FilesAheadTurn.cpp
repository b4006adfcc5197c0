#include "FilesAhead.h"

#include "core/FileHelpers.h"
#include "core/Logging.h"

#include <QFile>

// The file whose turn it is: its reads, answered from the work made ahead
// while its source and copy are the files that work saw, and the claim of its
// command, which hands over the prepared copy.

quint64 FilesAhead::readSource(int index, const QString &source)
{
    Entry *entry = m_active ? entryAt(index) : nullptr;
    if (!entry || !entry->isLive() || entry->source != nativePath(source))
        return readNow(source);
    const quint64 id = ++m_lastId;
    if (entry->state == State::ReadingSource)
        entry->waitingRead = id;
    else
        deliverSourceRead(*entry, id);
    return id;
}

// The read made ahead holds while the source is the file that was read.
void FilesAhead::deliverSourceRead(Entry &entry, quint64 id)
{
    const QString source = QFile::decodeName(entry.source);
    if (!entry.isLive()) {
        drop(entry);
        m_liveReads.insert(m_readers.read(source), id);
        return;
    }
    m_turnDisk.post(
        this, [native = entry.source, status = m_fileStatus] { return identityOf(native, true, status); },
        [this, serial = entry.serial, id, source](const std::optional<FileIdentity> &now) {
            if (!m_active)
                return;
            Entry *read = entryOfSerial(serial);
            if (read && read->isLive() && now == read->sourceIdentity) {
                Q_EMIT readFinished(id, true, read->sourceRead);
                return;
            }
            if (read)
                drop(*read);
            m_liveReads.insert(m_readers.read(source), id);
        });
}

quint64 FilesAhead::readCopy(int index, const QString &copy)
{
    Entry *entry = m_active ? entryAt(index) : nullptr;
    if (!entry || entry->state != State::Claimed || !entry->copyReadOk)
        return readNow(copy, ReadScope::Metadata);
    const quint64 id = ++m_lastId;
    m_turnDisk.post(
        this, [native = nativePath(copy), status = m_fileStatus] { return identityOf(native, false, status); },
        [this, serial = entry->serial, id, copy](const std::optional<FileIdentity> &now) {
            const Entry *claimed = entryOfSerial(serial);
            if (claimed && now) {
                // Naming the copy and setting its mode leave its bytes as they are.
                if (now->sameBytes(claimed->copyIdentity)) {
                    Q_EMIT readFinished(id, true, claimed->copyRead);
                    return;
                }
            }
            m_liveReads.insert(m_readers.read(copy, ReadScope::Metadata), id);
        });
    return id;
}

std::optional<HiddenCopyRewrite> FilesAhead::checkedCopy(int index) const
{
    for (const Entry &entry : m_entries) {
        if (entry.index == index && entry.state == State::Claimed && entry.checked.left)
            return entry.checked;
    }
    return std::nullopt;
}

quint64 FilesAhead::readNow(const QString &path, ReadScope scope)
{
    const quint64 id = ++m_lastId;
    m_liveReads.insert(m_readers.read(path, scope), id);
    return id;
}

// Only the current file's command can be answered from here; it waits while
// its copy is being written or read back.
void FilesAhead::claim(const QList<QByteArray> &arguments, const ResidentEngine::AnswerCall &answer)
{
    Entry *entry = m_active ? entryAt(m_current) : nullptr;
    if (!entry || entry->source != arguments.constLast() || entry->waitingClaim || entry->state == State::HandingOver) {
        answer(std::nullopt);
        return;
    }
    if (entry->state == State::ReadingSource || entry->state == State::SourceRead) {
        // Not being written yet: cleaning it now is quicker than waiting.
        drop(*entry);
        answer(std::nullopt);
        return;
    }
    entry->claimArguments = arguments;
    entry->waitingClaim = answer;
    if (entry->state != State::Writing && entry->state != State::Measuring && entry->state != State::ReadingCopy)
        settleClaim(*entry);
}

void FilesAhead::settleClaim(Entry &entry)
{
    if (!entry.waitingClaim)
        return;
    const ResidentEngine::AnswerCall answer = std::exchange(entry.waitingClaim, {});
    const QList<QByteArray> arguments = std::exchange(entry.claimArguments, {});
    // The engine passes on only the cleaning command, and claim() took it for
    // this entry's source: it asks for this very copy under another name.
    if (entry.state == State::Ready) {
        handOver(entry, arguments, answer);
        return;
    }
    if (entry.isLive())
        drop(entry);
    answer(std::nullopt);
    startWrites();
}

// The prepared copy takes the name the launcher's command asked for, if
// neither its source nor the copy changed; onHandedOver answers the command.
void FilesAhead::handOver(Entry &entry, const QList<QByteArray> &arguments, const ResidentEngine::AnswerCall &answer)
{
    entry.state = State::HandingOver;
    m_turnDisk.post(
        this,
        [source = entry.source, sourceIdentity = entry.sourceIdentity, copy = entry.copy,
         copyIdentity = entry.copyIdentity, requested = arguments.at(arguments.size() - 2), status = m_fileStatus] {
            const std::optional<FileIdentity> sourceNow = identityOf(source, true, status);
            const std::optional<FileIdentity> copyNow = identityOf(copy.nativePath(), false, status);
            if (sourceNow != sourceIdentity || copyNow != copyIdentity)
                return false;
            const int error = copy.handTo(requested);
            if (error != 0)
                qCDebug(lcRun) << "prepared copy not handed over:" << copy.path() << error;
            return error == 0;
        },
        [this, serial = entry.serial, copy = entry.copy, given = entry.answer, answer](bool moved) {
            onHandedOver(serial, moved, copy, given, answer);
        });
}

// The entry may have gone meanwhile with its run; the launcher is answered
// all the same, and a copy that kept its hidden name is removed.
void FilesAhead::onHandedOver(quint64 serial, bool moved, const HiddenFile &copy, const ResidentEngine::Answer &given,
                              const ResidentEngine::AnswerCall &answer)
{
    Entry *entry = entryOfSerial(serial);
    if (moved) {
        if (entry)
            entry->state = State::Claimed;
        ++m_claimed;
        answer(given);
    } else {
        if (entry) {
            entry->state = State::Ready;
            drop(*entry);
        } else {
            removeCopy(copy);
        }
        answer(std::nullopt);
    }
    startWrites();
}
