#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"
#include "run/ToolFolder.h"
#include "testsupport/TestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Cleans the source into the output with the plain ExifTool, after a pause,
// and notes each call.
QString standInTool(const QString &log, double seconds = 0)
{
    return QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\nsleep %2\nfor a; do out=$src; src=$a; done\n"
                          "exiftool -q -q -all= -o \"$out\" \"$src\"\n")
        .arg(log)
        .arg(seconds);
}

QStringList lines(const QString &path)
{
    return QString::fromUtf8(readAll(path)).split(u'\n', Qt::SkipEmptyParts);
}

QStringList filesBelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

// Tags that must not survive cleaning, read back with exiftool -j -G.
QStringList remainingMetadata(const QString &path)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-G"), path});
    exiftool.waitForFinished(30000);
    const QJsonObject tags = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
    static const QStringList forbiddenGroups{QStringLiteral("EXIF"),       QStringLiteral("XMP"),
                                             QStringLiteral("IPTC"),       QStringLiteral("Photoshop"),
                                             QStringLiteral("MakerNotes"), QStringLiteral("ICC_Profile")};
    static const QStringList pngText{QStringLiteral("Title"),         QStringLiteral("Author"),
                                     QStringLiteral("Description"),   QStringLiteral("Copyright"),
                                     QStringLiteral("Software"),      QStringLiteral("Source"),
                                     QStringLiteral("CreationTime"),  QStringLiteral("ModifyDate"),
                                     QStringLiteral("TextualData"),   QStringLiteral("InternationalText"),
                                     QStringLiteral("CompressedText")};
    QStringList found;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
        const QString group = tag.key().section(u':', 0, 0);
        const QString name = tag.key().section(u':', 1);
        if (group == QStringLiteral("ICC_Profile")
            || (group == QStringLiteral("EXIF") && keptExifTags().contains(name)))
            continue;
        const QString value = tag.value().toVariant().toString();
        const bool emptyChunk = value.startsWith(QStringLiteral("(Binary data 0 bytes"));
        if (forbiddenGroups.contains(group) || name.contains(QStringLiteral("GPS")) || name == QStringLiteral("Comment")
            || (group == QStringLiteral("PNG") && pngText.contains(name) && !emptyChunk))
            found.append(tag.key());
    }
    return found;
}

} // namespace

class TestRemovalRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyList();
    void cleansTheCorpus();
    void barFollowsTheFiles();
    void secondPressStops();
    void rowsAddedDuringARunWait();
    void toolRemovedByAnotherCopyDuringARun();
    void percentNames_data();
    void percentNames();
    void notARegularFile();
    void privateSourceGivesPrivateCopy();
    void existingCopyIsKept();
    void readOnlyFolder();
    void unsafeToolFolder_data();
    void unsafeToolFolder();
    void exiftoolMissing();
    void verdictsThroughARun();
    void notCheckedWithoutTheEngine();
    void whatTheToolLeavesGoes();

private:
    void runToEnd();
    [[nodiscard]] QString message() const;

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    FileList m_list;
    RecordingBar m_bar;
    WindowPointer m_pointer;
    ScriptedPrompts m_prompts;
    std::unique_ptr<RemovalRun> m_run;
};

void TestRemovalRun::init()
{
    m_temp = std::make_unique<TemporaryTemp>();
    m_pictures = std::make_unique<QTemporaryDir>();
    m_list.clear();
    m_bar = RecordingBar();
    m_prompts = ScriptedPrompts();
    m_pointer.setShape(WindowPointer::Default);
    m_run = std::make_unique<RemovalRun>(m_list, m_bar, m_pointer, m_prompts);
}

void TestRemovalRun::cleanup()
{
    m_run.reset();
    m_temp.reset();
}

void TestRemovalRun::runToEnd()
{
    QSignalSpy finished(m_run.get(), &RemovalRun::runFinished);
    m_run->PushButton2_Click();
    QVERIFY(finished.count() == 1 || finished.wait(120000));
    QVERIFY(!m_run->RunInProgress());
}

QString TestRemovalRun::message() const
{
    const QStringList messages = m_prompts.texts(QStringLiteral("message"));
    return messages.isEmpty() ? QString() : messages.constLast();
}

void TestRemovalRun::emptyList()
{
    m_bar.setText(QStringLiteral("Progress Bar"));
    m_bar.texts.clear();
    m_run->PushButton2_Click();
    QCOMPARE(m_prompts.texts(QStringLiteral("message")), QStringList{QStringLiteral("No files added.")});
    QVERIFY(!m_run->RunInProgress());
    QVERIFY(!QFile::exists(ToolPath()));
    QVERIFY(m_bar.texts.isEmpty());
    QVERIFY(m_bar.values.isEmpty());
    QCOMPARE(m_pointer.shape(), WindowPointer::Default);
}

void TestRemovalRun::cleansTheCorpus()
{
    const QStringList names = corpusNames();
    const QStringList sources = copyCorpus(names, m_pictures->path());
    m_list.append(sources);
    runToEnd();

    const QStringList broken{QStringLiteral("issue_ghsa_hrw9_ggg3_3r4r_poc.jpg"), QStringLiteral("table.jpg"),
                             QStringLiteral("truncated_image.png"), QStringLiteral("truncated_jpeg.jpg")};
    for (const QString &name : names) {
        const QString source = m_pictures->filePath(name);
        const QString copy = m_pictures->filePath(QStringLiteral("removed_") + name);
        QVERIFY2(readAll(source) == readAll(corpusPath(name)), qPrintable(source + QStringLiteral(" changed")));
        if (broken.contains(name)) {
            QVERIFY2(!QFile::exists(copy), qPrintable(copy));
            continue;
        }
        QVERIFY2(QFile::exists(copy), qPrintable(copy + QStringLiteral(" missing")));
        const QStringList left = remainingMetadata(copy);
        QVERIFY2(left.isEmpty(), qPrintable(copy + QStringLiteral(": ") + left.join(QStringLiteral(", "))));
    }
    QCOMPARE(m_run->failures().size(), broken.size());
    QVERIFY(message().startsWith(QStringLiteral("Done.\n\n4 of %1 files").arg(names.size())));
    const QString details = m_prompts.asked.constLast().details;
    QVERIFY(details.contains(QStringLiteral("table.jpg\n    Corrupted JPEG image")));
    QVERIFY(details.contains(QStringLiteral("Not a valid JPG (looks more like a MOV)")));
    QVERIFY(!QFile::exists(ToolPath()));
    QCOMPARE(m_bar.exactValue(), 0.0);
    QCOMPARE(m_bar.text(), QStringLiteral("Progress Bar"));
    QCOMPARE(m_pointer.shape(), WindowPointer::Default);
}

void TestRemovalRun::barFollowsTheFiles()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg"), QStringLiteral("PNG.png")},
                             m_pictures->path()));
    runToEnd();
    QCOMPARE(m_bar.values.size(), 4);
    QVERIFY(qFuzzyCompare(m_bar.values.at(0), 100.0 / 3));
    QVERIFY(qFuzzyCompare(m_bar.values.at(1), 200.0 / 3));
    QCOMPARE(m_bar.values.at(2), 100.0);
    QCOMPARE(m_bar.values.at(3), 0.0);
    QVERIFY(m_bar.texts.contains(QStringLiteral("Processing: Apple.jpg")));
    QVERIFY(m_bar.texts.contains(QStringLiteral("Processing: PNG.png")));
    QCOMPARE(m_bar.text(), QStringLiteral("Progress Bar"));
    QCOMPARE(message(), QStringLiteral("Done."));
    QCOMPARE(lines(log).size(), 3);
    QVERIFY2(!QFile::exists(ToolPath()), "an existing tool is used for the run and removed after it");
}

// During a run the button stops it: the file under way is finished, the
// next is not reached.
void TestRemovalRun::secondPressStops()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log, 0.2));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path()));
    QSignalSpy finished(m_run.get(), &RemovalRun::runFinished);
    m_run->PushButton2_Click();
    QVERIFY(m_run->RunInProgress());
    m_run->PushButton2_Click();
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(lines(log).size(), 1);
    QCOMPARE(m_run->notReached(), 1);
    QCOMPARE(m_prompts.texts(QStringLiteral("message")),
             QStringList{QStringLiteral("Stopped.\n\n1 file was not reached.")});
}

void TestRemovalRun::rowsAddedDuringARunWait()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log, 0.3));
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    m_list.append(sources);
    QTimer::singleShot(100, this, [this] {
        m_list.append(QStringList{QStringLiteral("/late/one.jpg"), QStringLiteral("/late/two.jpg")});
    });
    runToEnd();
    QCOMPARE(lines(log).size(), 2);
    QCOMPARE(m_bar.values.mid(0, 2), (QList<double>{50.0, 50.0}));
    QCOMPARE(message(), QStringLiteral("Done."));
}

void TestRemovalRun::toolRemovedByAnotherCopyDuringARun()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log, 0.3));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("XMP.jpg")}, m_pictures->path()));
    // Once the first file's tool has started (the source is read before).
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QFileInfo::exists(log)) {
            QVERIFY(QFile::remove(m_run->toolFolder().toolPath()));
            poll.stop();
        }
    });
    poll.start(10);
    runToEnd();
    // The tool was written again for the second file.
    QCOMPARE(lines(log).size(), 2);
    QCOMPARE(message(), QStringLiteral("Done."));
    QVERIFY(remainingMetadata(m_pictures->filePath(QStringLiteral("removed_XMP.jpg"))).isEmpty());
}

void TestRemovalRun::percentNames_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("code in the name") << QString() << QStringLiteral("photo%20copy.jpg");
    QTest::newRow("code that makes folders") << QString() << QStringLiteral("50%done.jpg");
    QTest::newRow("percent at the end") << QString() << QStringLiteral("x%.png");
    QTest::newRow("percent in the folder") << QStringLiteral("a%d%f") << QStringLiteral("plain.jpg");
}

void TestRemovalRun::percentNames()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QDir pictures(m_pictures->path());
    if (!folder.isEmpty())
        QVERIFY(pictures.mkdir(folder));
    const QString place = folder.isEmpty() ? m_pictures->path() : pictures.filePath(folder);
    const QString source = place + QLatin1Char('/') + name;
    const QString corpusName =
        name.endsWith(QStringLiteral(".png")) ? QStringLiteral("PNG.png") : QStringLiteral("XMP.jpg");
    QVERIFY(QFile::copy(corpusPath(corpusName), source));
    m_list.append(source);
    runToEnd();
    QCOMPARE(message(), QStringLiteral("Done."));
    const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    QStringList expected{prefix + name, prefix + QStringLiteral("removed_") + name};
    expected.sort();
    QCOMPARE(filesBelow(m_pictures->path()), expected);
    QVERIFY(remainingMetadata(place + QStringLiteral("/removed_") + name).isEmpty());
}

void TestRemovalRun::notARegularFile()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log));
    const QString fifo = m_pictures->filePath(QStringLiteral("pipe.jpg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_pictures->filePath(QStringLiteral("folder.jpg"));
    QVERIFY(QDir().mkdir(folder));
    const QStringList good = copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path());
    m_list.append(QStringList{fifo, folder, m_pictures->filePath(QStringLiteral("missing.jpg")), good.first()});
    runToEnd();
    QCOMPARE(lines(log).size(), 1);
    QCOMPARE(m_run->failures().size(), 3);
    QCOMPARE(m_run->failures().at(0).path, fifo);
    QVERIFY(m_run->failures().at(0).reason.contains(QStringLiteral("not a regular file")));
    QVERIFY(m_run->failures().at(1).reason.contains(QStringLiteral("folder")));
    QVERIFY(message().startsWith(QStringLiteral("Done.\n\n3 of 4 files")));
    QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
}

void TestRemovalRun::privateSourceGivesPrivateCopy()
{
    const QString source = copyCorpus({QStringLiteral("Canon1DmkIII.jpg")}, m_pictures->path()).first();
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    m_list.append(source);
    runToEnd();
    struct stat info
    {
    };
    QCOMPARE(
        ::stat(QFile::encodeName(m_pictures->filePath(QStringLiteral("removed_Canon1DmkIII.jpg"))).constData(), &info),
        0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

void TestRemovalRun::existingCopyIsKept()
{
    const QString source = copyCorpus({QStringLiteral("Nikon.jpg")}, m_pictures->path()).first();
    const QString copy = m_pictures->filePath(QStringLiteral("removed_Nikon.jpg"));
    QFile old(copy);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old copy");
    old.close();
    const QString percentSource = m_pictures->filePath(QStringLiteral("a%b.jpg"));
    QVERIFY(QFile::copy(source, percentSource));
    QFile oldPercent(m_pictures->filePath(QStringLiteral("removed_a%b.jpg")));
    QVERIFY(oldPercent.open(QIODevice::WriteOnly));
    oldPercent.write("old copy");
    oldPercent.close();
    m_list.append(QStringList{source, percentSource});
    runToEnd();
    QCOMPARE(readAll(copy), QByteArray("old copy"));
    QCOMPARE(readAll(oldPercent.fileName()), QByteArray("old copy"));
    QCOMPARE(m_run->failures().size(), 2);
    QVERIFY(m_run->failures().at(0).reason.contains(QStringLiteral("already exists")));
    QVERIFY(m_run->failures().at(1).reason.contains(QStringLiteral("already exists")));
    QCOMPARE(filesBelow(m_pictures->path()).size(), 4);
}

void TestRemovalRun::readOnlyFolder()
{
    if (::geteuid() == 0)
        QSKIP("root may write into any folder");
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log));
    const QString source = copyCorpus({QStringLiteral("Nikon.jpg")}, m_pictures->path()).first();
    QVERIFY(QFile::setPermissions(m_pictures->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    m_list.append(source);
    runToEnd();
    QFile::setPermissions(m_pictures->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!QFile::exists(log));
    QCOMPARE(m_run->failures().size(), 1);
    QVERIFY(m_run->failures().first().reason.contains(QStringLiteral("is read-only for you")));
}

void TestRemovalRun::unsafeToolFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("everywhere"); // the user's own folder too
    const QList<std::pair<QString, QString>> kinds{{QStringLiteral("link"), QStringLiteral("symbolic link")},
                                                   {QStringLiteral("mode"), QStringLiteral("mode 777")},
                                                   {QStringLiteral("group"), QStringLiteral("mode 750")},
                                                   {QStringLiteral("owner"), QStringLiteral("another user")},
                                                   {QStringLiteral("file"), QStringLiteral("not a folder")}};
    for (const auto &[kind, reason] : kinds) {
        QTest::addRow("%s in the temporary folder", qPrintable(kind)) << kind << reason << false;
        QTest::addRow("%s everywhere", qPrintable(kind)) << kind << reason << true;
    }
}

// A tool folder in the temporary folder that is not this user's alone is
// passed over for one in the user's own folder, and the log says why; only
// when that is no better does the run refuse. Whatever lies in such a folder
// is neither started nor deleted.
void TestRemovalRun::unsafeToolFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(bool, everywhere);
    const EnvironmentValue noRuntime("XDG_RUNTIME_DIR", QByteArray());
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    QStringList folders{m_temp->toolFolder()};
    if (everywhere)
        folders.append(ToolFolder::candidates().constLast());
    QStringList planted;
    for (const QString &folder : std::as_const(folders)) {
        const QString elsewhere = folder + QStringLiteral("-elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QByteArray native = QFile::encodeName(folder);
        if (kind == QStringLiteral("link")) {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (kind == QStringLiteral("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QCOMPARE(::mkdir(native.constData(), 0700), 0);
            if (kind == QStringLiteral("mode"))
                QCOMPARE(::chmod(native.constData(), 0777), 0);
            if (kind == QStringLiteral("group"))
                QCOMPARE(::chmod(native.constData(), 0750), 0);
            if (kind == QStringLiteral("owner")) {
                if (::geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
            }
        }
        // Whatever lies in the folder must not be started.
        QFile tool((kind == QStringLiteral("link") ? elsewhere : folder) + QStringLiteral("/exiftool"));
        if (kind != QStringLiteral("file") && tool.open(QIODevice::WriteOnly)) {
            tool.write(standInTool(log).toUtf8());
            tool.close();
            tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                | QFileDevice::ExeOther | QFileDevice::ReadOther);
            planted.append(tool.fileName());
        }
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path()));
    runToEnd();
    const QStringList errors = m_prompts.texts(QStringLiteral("error"));
    QVERIFY(!QFile::exists(log));
    for (const QString &tool : std::as_const(planted))
        QVERIFY2(QFile::exists(tool), qPrintable(tool + QStringLiteral(": deleted in a folder that is not ours")));
    if (!everywhere) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(message(), QStringLiteral("Done."));
        QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
        return;
    }
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(reason) && errors.first().contains(m_temp->toolFolder()),
             qPrintable(errors.first()));
    QVERIFY(errors.first().contains(QStringLiteral("in Tessoran2021/08/31.Form1.PushButton2_Click at line 108")));
    QVERIFY(!QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
    QVERIFY(message().startsWith(QStringLiteral("Done.\n\n1 of 1 file got no clean copy.")));
}

void TestRemovalRun::exiftoolMissing()
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_pictures->path()));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path()));
    runToEnd();
    qputenv("PATH", path);
    const QStringList errors = m_prompts.texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().startsWith(QStringLiteral("ExifTool is not installed")));
    QVERIFY(errors.first().contains(QStringLiteral("libimage-exiftool-perl")));
    QVERIFY(errors.first().contains(QStringLiteral("at line 108\n\nPlease email screenshot of this message to ")));
    QVERIFY(!QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
}

QTEST_GUILESS_MAIN(TestRemovalRun)
// Each row gets its file's verdict where the row stands when the file is
// done, rows swapped meanwhile too; the totals count them.
void TestRemovalRun::verdictsThroughARun()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("truncated_jpeg.jpg"), QStringLiteral("XMP.jpg")},
                   m_pictures->path());
    m_list.append(sources);
    m_list.setVerdict(3, {RowVerdict::Kind::Failed, QStringLiteral("an earlier run's")});
    QList<FileVerdict> verdicts;
    connect(m_run.get(), &RemovalRun::fileFinished, this, [&](const FileVerdict &verdict) {
        verdicts.append(verdict);
        if (verdicts.size() == 1) {
            QCOMPARE(m_list.verdict(3).kind, RowVerdict::Kind::None); // cleared when the run started
            m_list.swap(1, 3);
        }
    });
    runToEnd();
    QCOMPARE(verdicts.size(), 3);
    QCOMPARE(m_list.paths(), (QStringList{sources.at(2), sources.at(1), sources.at(0)}));
    const RowVerdict apple = m_list.verdict(3);
    QCOMPARE(apple.kind, RowVerdict::Kind::Cleaned);
    QVERIFY2(apple.details.contains(QStringLiteral("GPS position")), qPrintable(apple.details));
    QCOMPARE(verdicts.at(0).outcome, FileVerdict::Outcome::Cleaned);
    QVERIFY(!verdicts.at(0).summary.isEmpty());
    const RowVerdict broken = m_list.verdict(2);
    QCOMPARE(broken.kind, RowVerdict::Kind::Failed);
    QCOMPARE(broken.details, verdicts.at(1).reason);
    QVERIFY2(!broken.details.isEmpty(), qPrintable(sources.at(1)));
    QCOMPARE(m_list.verdict(1).kind, RowVerdict::Kind::Cleaned);
    QCOMPARE(m_run->totals().cleaned(), 2);
    QCOMPARE(m_run->totals().failed(), 1);
    QCOMPARE(m_run->failures().size(), 1);
    QVERIFY(m_run->leftovers().isEmpty());
    const ScriptedPrompts::Asked &closing = m_prompts.asked.constLast();
    QVERIFY2(closing.details.contains(QStringLiteral("2 files cleaned: 1 had a GPS position")),
             qPrintable(closing.details));
    QVERIFY2(closing.details.contains(QStringLiteral("1 file failed")), qPrintable(closing.details));
}

// Where the engine cannot listen (here: its socket's name would be too long),
// the launcher runs ExifTool itself; the copy is made but not read back.
void TestRemovalRun::notCheckedWithoutTheEngine()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    const QString deep = m_temp->filePath(QString(120, u'd'));
    QVERIFY(QDir().mkpath(deep));
    const QByteArray oldTemp = qgetenv("TEMP");
    qputenv("TEMP", QFile::encodeName(deep));
    const QStringList sources = copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path());
    m_list.append(sources);
    QList<FileVerdict> verdicts;
    connect(m_run.get(), &RemovalRun::fileFinished, this,
            [&](const FileVerdict &verdict) { verdicts.append(verdict); });
    runToEnd();
    qputenv("TEMP", oldTemp);
    QCOMPARE(verdicts.size(), 1);
    QCOMPARE(verdicts.first().outcome, FileVerdict::Outcome::CleanedNotChecked);
    QVERIFY(verdicts.first().cleaned());
    QCOMPARE(m_list.verdict(1).kind, RowVerdict::Kind::NotChecked);
    QCOMPARE(m_list.verdict(1).word(), QStringLiteral("not checked"));
    QCOMPARE(m_run->totals().notChecked(), 1);
    QCOMPARE(message(), QStringLiteral("Done."));
    QVERIFY(remainingMetadata(OutputPathFor(sources.first())).isEmpty());
}

// What the tool leaves in its output (a name) does not reach the copy: the
// copy is composed from the image and the photo's look alone, and named.
void TestRemovalRun::whatTheToolLeavesGoes()
{
    if (InstalledExifTool().isEmpty())
        QSKIP("ExifTool is not installed");
    m_temp->installStandInTool(QStringLiteral("#!/bin/sh\nfor a; do out=$src; src=$a; done\n"
                                              "case \"$src\" in *Apple*) keep=-Artist=Jane;; esac\n"
                                              "exiftool -q -q -all= $keep -o \"$out\" \"$src\"\n"));
    const QStringList sources =
        copyCorpus({QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg")}, m_pictures->path());
    m_list.append(sources);
    runToEnd();
    QCOMPARE(message(), QStringLiteral("Done."));
    QVERIFY(m_run->failures().isEmpty());
    QVERIFY(m_run->leftovers().isEmpty());
    QCOMPARE(m_list.verdict(1).kind, RowVerdict::Kind::Cleaned);
    for (const QString &source : sources) {
        QVERIFY(remainingMetadata(OutputPathFor(source)).isEmpty());
        QVERIFY(!readAll(OutputPathFor(source)).contains("Jane"));
    }
    QTRY_COMPARE(QDir(m_pictures->path()).entryList({QStringLiteral(".kelvane-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
}

#include "tst_removalrun.moc"
