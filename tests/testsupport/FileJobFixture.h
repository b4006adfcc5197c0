#pragma once

// The run of tst_filejob: its three files, the copies a plain run makes of
// them, what a run over them leaves in words, and the program whose window is
// closed mid-file, which the test starts as a process of its own.

#include "FileJobStandIns.h"
#include "HangingGate.h"
#include "copy/CleanCopy.h"
#include "run/CleaningRun.h"
#include "run/ToolFolder.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

namespace FileJobStandIns {

enum class Reached
{
    Cleaned,
    Failed,
    NotReached,
};

const QStringList Names{QStringLiteral("a.jpg"), QStringLiteral("more/b.png"), QStringLiteral("c.jpg")};
const QStringList Contents{QStringLiteral("Apple.jpg"), QStringLiteral("1343_exif.png"), QStringLiteral("Nikon.jpg")};
// What b holds once it is changed during the run.
const QString NewContent = QStringLiteral("PNG.png");
// A clean photo that is not b's: what a foreign file at b's copy holds.
const QString ForeignContent = QStringLiteral("pngtest.png");

// The program's own run, in a process of its own that ends mid-file as the
// window's program does when it is closed.
const char *const ClosingVariable = "KELVANE_FILEJOB_CLOSING";
const char *const PicturesVariable = "KELVANE_FILEJOB_PICTURES";
const char *const SignalsVariable = "KELVANE_FILEJOB_SIGNALS";

// The copy and the summary a plain run, one file at a time, makes of a content.
struct ReferenceCopy
{
    QByteArray copy;
    QString summary;
};

inline QStringList sourcesIn(const QString &pictures)
{
    QStringList sources;
    for (const QString &name : Names)
        sources.append(pictures + u'/' + name);
    return sources;
}

inline QByteArray verdictLine(int position, const FileVerdict &verdict)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("position"), position},
                                     {QStringLiteral("outcome"), int(verdict.outcome)},
                                     {QStringLiteral("reason"), verdict.reason},
                                     {QStringLiteral("summary"), verdict.summary}})
        .toJson(QJsonDocument::Compact);
}

// What a run over the three files leaves, as whatTheRunLeft says it.
inline QStringList expectedLeft(const QList<Reached> &reached)
{
    QStringList expected;
    QStringList onDisk = Names + QStringList{QStringLiteral("more/")};
    for (int i = 0; i < Names.size(); ++i) {
        if (reached.at(i) == Reached::Cleaned) {
            expected.append(Names.at(i) + QStringLiteral(": cleaned, its own copy, says what it carried"));
            onDisk.append(OutputPathFor(Names.at(i)));
        } else {
            expected.append(Names.at(i)
                            + (reached.at(i) == Reached::Failed ? QStringLiteral(": failed, no copy")
                                                                : QStringLiteral(": not reached, no copy")));
        }
    }
    onDisk.sort();
    for (const QString &entry : std::as_const(onDisk))
        expected.append(QStringLiteral("on disk: ") + entry);
    return expected;
}

// Each file as the run reported it, what stands at its copy's name, and
// every entry left below the pictures folder.
inline QStringList whatTheRunLeft(const QList<std::optional<FileVerdict>> &verdicts, const QStringList &sources,
                                  const QStringList &contents, const QHash<QString, ReferenceCopy> &references,
                                  const QString &pictures)
{
    QStringList left;
    for (int i = 0; i < Names.size(); ++i) {
        const std::optional<FileVerdict> &verdict = verdicts.at(i);
        QString line = Names.at(i) + QStringLiteral(": ");
        if (!verdict)
            line += QStringLiteral("not reached");
        else if (verdict->outcome == FileVerdict::Outcome::Cleaned)
            line += QStringLiteral("cleaned");
        else if (verdict->outcome == FileVerdict::Outcome::Failed)
            line += QStringLiteral("failed");
        else if (verdict->outcome == FileVerdict::Outcome::Leftovers)
            line += QStringLiteral("leftovers");
        else
            line += QStringLiteral("not checked");
        const QFileInfo copy(OutputPathFor(sources.at(i)));
        const ReferenceCopy reference = references.value(contents.at(i));
        if (copy.isSymLink())
            line += QStringLiteral(", a link to ") + copy.symLinkTarget();
        else if (!copy.exists())
            line += QStringLiteral(", no copy");
        else if (readAll(copy.filePath()) == reference.copy)
            line += QStringLiteral(", its own copy");
        else if (readAll(copy.filePath()) == references.value(ForeignContent).copy)
            line += QStringLiteral(", the foreign file's bytes");
        else
            line += QStringLiteral(", other bytes");
        if (verdict && verdict->cleaned())
            line += verdict->summary == reference.summary ? QStringLiteral(", says what it carried")
                                                          : QStringLiteral(", says it carried: ") + verdict->summary;
        left.append(line);
    }
    for (const QString &entry : entriesBelow(pictures))
        left.append(QStringLiteral("on disk: ") + entry);
    return left;
}

// The program whose window is closed mid-file: its run goes, and the program
// ends, while ExifTool writes b's copy or while b's copy is read back. It
// says each verdict and, as it ends, the processes it leaves, one JSON object
// a line.
inline int closingProgram(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const bool whileExifToolWrites = qEnvironmentVariable(ClosingVariable) == QStringLiteral("writing");
    const Signals files(qEnvironmentVariable(SignalsVariable));
    auto run = std::make_unique<CleaningRun>();
    run->setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
    run->setWorkerCount(2);
    const auto gate = std::make_shared<HangingGate>();
    if (whileExifToolWrites) {
        // b's command itself, not a copy prepared ahead, meets the ExifTool that waits.
        run->setWorkingAhead(false);
        ToolFolder::setStandIn(
            toolScript(QStringLiteral("case $src in */b.png) echo $$ > '%1';; esac").arg(files.bTool)).toUtf8());
    } else {
        ToolFolder::setStandIn(toolScript(aWaitsAndBNamesItsCopy(files)).toUtf8());
        run->setFileStatus(onLookAtBsCopy(files.bCopyName, [gate] { gate->pass(); }));
    }
    bool bFinished = false;
    QObject::connect(run.get(), &CleaningRun::fileFinished, [&bFinished](int position, const FileVerdict &verdict) {
        std::printf("%s\n", verdictLine(position, verdict).constData());
        std::fflush(stdout);
        bFinished = bFinished || position == 2;
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!whileExifToolWrites && run->filesAhead().copiesWaiting() == 3 && !QFile::exists(files.aMayGo))
            static_cast<void>(QFile(files.aMayGo).open(QIODevice::WriteOnly));
        const bool midFile = whileExifToolWrites ? !readAll(files.bWriting).isEmpty() : gate->entered();
        if (!midFile && !bFinished)
            return;
        poll.stop();
        QJsonArray processes;
        for (const qint64 pid : run->engine().pool().exiftoolProcessIds())
            processes.append(pid);
        if (whileExifToolWrites)
            processes.append(readAll(files.bTool).trimmed().toLongLong());
        std::printf(
            "%s\n",
            QJsonDocument(QJsonObject{{QStringLiteral("midFile"), midFile}, {QStringLiteral("processes"), processes}})
                .toJson(QJsonDocument::Compact)
                .constData());
        std::fflush(stdout);
        run.reset();
        QCoreApplication::quit();
    });
    run->start(sourcesIn(qEnvironmentVariable(PicturesVariable)));
    poll.start(10);
    return QCoreApplication::exec();
}

} // namespace FileJobStandIns
