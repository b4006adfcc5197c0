#include "engine/ResidentEngine.h"
#include "engine/StayOpenTool.h"
#include "inspect/Inspection.h"
#include "inspect/MetadataRead.h"
#include "inspect/SourceSummary.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"
#include "testsupport/ToolRuns.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/resource.h>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ReadResult
{
    bool ok = false;
    QByteArray output;

    [[nodiscard]] Inspection inspection() const { return InspectionFrame::fromLine(output).value_or(Inspection()); }
};

} // namespace

// The engine's reads go to the program's own reader, a resident process of
// its own that answers with an inspection of the file: the run learns what a
// file holds without ExifTool, and a reader that dies costs one file, not the
// window.
class TestReaderProcess : public QObject
{
    Q_OBJECT

    ReadResult readWith(ResidentEngine &engine, const QString &path, ReadScope scope = ReadScope::WholeFile)
    {
        QSignalSpy finished(&engine.readers(), &ExifToolPool::readFinished);
        const quint64 id = engine.readers().read(path, scope);
        if (!finished.wait(60000) && finished.isEmpty())
            return {};
        const QList<QVariant> reply = finished.takeFirst();
        if (reply.at(0).toULongLong() != id)
            return {};
        return {reply.at(1).toBool(), reply.at(2).toByteArray()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_reader = ReaderProgram(QStringLiteral(KELVANE_PROGRAM_FOLDER));
        QVERIFY2(!m_reader.isEmpty(), "kelvane-reader is not built beside the tests");
        m_exiftool = InstalledExifTool();
        QVERIFY2(!m_exiftool.isEmpty(), "ExifTool is not installed");
        QVERIFY(m_folder.isValid());
        QVERIFY(m_engine.listen(m_folder.path(), m_exiftool, m_reader));
    }

    void readsWhatAPhotoCarried()
    {
        const ReadResult result = readWith(m_engine, QStringLiteral(KELVANE_CORPUS "/Apple.jpg"));
        QVERIFY(result.ok);
        QVERIFY2(result.inspection().complete(), result.output.left(400).constData());
        QCOMPARE(m_engine.pool().readsRun(), 0); // no ExifTool read it
        const SourceSummary summary = SummariseSource(result.inspection().carried);
        QCOMPARE(summary.gpsPosition, QStringLiteral("53.38285, -1.45668"));
        QCOMPARE(summary.camera, QStringLiteral("Apple iPhone 7"));
    }

    void filesItCannotReadAreSaid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QStringLiteral("none.jpg") << QByteArray();
        QTest::newRow("not an image") << QStringLiteral("text.jpg") << QByteArray("just some words\n");
        QTest::newRow("a folder") << QStringLiteral("folder.jpg") << QByteArray();
    }

    void filesItCannotReadAreSaid()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = m_folder.filePath(name);
        if (!content.isEmpty())
            QVERIFY(writeFile(path, content));
        if (name == QLatin1String("folder.jpg"))
            QVERIFY(QDir(m_folder.path()).mkdir(name));
        const ReadResult result = readWith(m_engine, path);
        QVERIFY(result.ok);
        QVERIFY2(InspectionFrame::fromLine(result.output), result.output.constData());
        QVERIFY(!result.inspection().complete());
        QVERIFY(!result.inspection().error.isEmpty());
    }

    // Reads stop where a JPEG's image data begins, -fast or not: no field
    // lies past it, and damage there is for the copy's own walk to find.
    void readsStopAtTheImageData()
    {
        const QString cut = m_folder.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(writeFile(cut, contents(QStringLiteral(KELVANE_CORPUS "/Reagan.jpg")).chopped(100)));
        for (const ReadScope scope : {ReadScope::WholeFile, ReadScope::Metadata}) {
            const ReadResult whole = readWith(m_engine, QStringLiteral(KELVANE_CORPUS "/Reagan.jpg"), scope);
            const ReadResult damaged = readWith(m_engine, cut, scope);
            QVERIFY(whole.ok && damaged.ok);
            QVERIFY(damaged.inspection().complete());
            QVERIFY(damaged.inspection().carried == whole.inspection().carried);
            QCOMPARE(damaged.inspection().leftovers.size(), whole.inspection().leftovers.size());
        }
        // The two reads answer for what they are for: what a source carried,
        // what a copy still holds.
        const ReadResult asSource = readWith(m_engine, cut, ReadScope::WholeFile);
        QVERIFY(asSource.inspection().carried != SourceFacts() && asSource.inspection().leftovers.isEmpty());
        const ReadResult asCopy = readWith(m_engine, cut, ReadScope::Metadata);
        QVERIFY(asCopy.inspection().carried == SourceFacts() && !asCopy.inspection().leftovers.isEmpty());
    }

    // The stay-open protocol as the pool's tools speak it: every command ends
    // with its numbered ready line and the echoed status on the error stream.
    void answersCommandAfterCommand()
    {
        StayOpenTool tool(m_reader);
        QSignalSpy executed(&tool, &StayOpenTool::executed);
        for (const QString &path :
             {QStringLiteral(KELVANE_CORPUS "/PNG.png"), m_folder.filePath(QStringLiteral("none.jpg"))}) {
            tool.execute(MetadataReadCommand(QFile::encodeName(path)));
            QVERIFY(executed.wait(30000));
        }
        QCOMPARE(executed.at(0).at(0).toInt(), 0);
        QCOMPARE(InspectionFrame::fromLine(executed.at(0).at(1).toByteArray()).value_or(Inspection()).fileType,
                 QStringLiteral("PNG"));
        QCOMPARE(executed.at(1).at(0).toInt(), 1);
        QSignalSpy ended(&tool, &StayOpenTool::ended);
        tool.stop();
        QVERIFY(ended.wait(30000));
        QVERIFY(!ended.at(0).at(1).toBool()); // between commands, not in one
    }

    // Reading is work ahead: it yields to the window and the file at its turn.
    void readsAtALowerPriority()
    {
        QVERIFY(readWith(m_engine, QStringLiteral(KELVANE_CORPUS "/Google.jpg")).ok);
        const QList<qint64> readers = m_engine.readers().exiftoolProcessIds();
        QCOMPARE(readers.size(), 1);
        errno = 0;
        const int ours = ::getpriority(PRIO_PROCESS, 0);
        QCOMPARE(::getpriority(PRIO_PROCESS, id_t(readers.first())), std::min(ours + 10, 19));
    }

    // A reader that dies fails the read it was on; the next read gets a new one.
    void aDeadReaderIsReplaced()
    {
        QVERIFY(readWith(m_engine, QStringLiteral(KELVANE_CORPUS "/Google.jpg")).ok);
        const QList<qint64> readers = m_engine.readers().exiftoolProcessIds();
        QCOMPARE(readers.size(), 1);
        ::kill(pid_t(readers.first()), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!m_engine.readers().exiftoolProcessIds().contains(readers.first()), ProcessWait);
        const ReadResult again = readWith(m_engine, QStringLiteral(KELVANE_CORPUS "/Google.jpg"));
        QVERIFY(again.ok);
        QVERIFY(again.inspection().complete());
    }

private:
    QTemporaryDir m_folder;
    QString m_reader;
    QString m_exiftool;
    ResidentEngine m_engine;
};

QTEST_GUILESS_MAIN(TestReaderProcess)
#include "tst_readerprocess.moc"
