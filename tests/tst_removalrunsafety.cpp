#include "app/RemovalRun.h"
#include "run/ToolFolder.h"
#include "testsupport/RemovalRunFixture.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sorted paths relative to folder, e.g. "a%d%f/plain.jpg" and "a%d%f/removed_plain.jpg" for the
// '%' folder row.
QStringList filesBelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

} // namespace

// What a run must not do to the files it meets or the folders it works in:
// names whose % must not be read as a format, files that are not photos,
// copies that must not be overwritten or opened to others, folders it may not
// write to, a tool folder it cannot trust, and no ExifTool at all.
class TestRemovalRunSafety : public QObject, private RemovalRunFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { makeRun(); }
    void cleanup() { dropRun(); }
    void percentNames_data();
    void percentNames();
    void notARegularFile();
    void privateSourceGivesPrivateCopy();
    void existingCopyIsKept();
    void readOnlyFolder();
    void unsafeToolFolder_data();
    void unsafeToolFolder();
    void exiftoolMissing();
};

// Three rows put '%' codes in the file name, the last at its very end; one row puts them in a
// folder's name instead.
void TestRemovalRunSafety::percentNames_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("code in the name") << QString() << QStringLiteral("photo%20copy.jpg");
    QTest::newRow("code that makes folders") << QString() << QStringLiteral("50%done.jpg");
    QTest::newRow("percent at the end") << QString() << QStringLiteral("x%.png");
    QTest::newRow("percent in the folder") << QStringLiteral("a%d%f") << QStringLiteral("plain.jpg");
}

void TestRemovalRunSafety::percentNames()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QDir pictures(m_pictures->path());
    if (!folder.isEmpty())
        QVERIFY(pictures.mkdir(folder));
    const QString place = folder.isEmpty() ? m_pictures->path() : pictures.filePath(folder);
    const QString source = place + QLatin1Char('/') + name;
    // A .png name gets the PNG corpus file, and any other name gets XMP.jpg.
    const QString corpusName =
        name.endsWith(QStringLiteral(".png")) ? QStringLiteral("PNG.png") : QStringLiteral("XMP.jpg");
    QVERIFY(QFile::copy(corpusPath(corpusName), source));
    m_list.append(source);
    runToEnd();
    QCOMPARE(message(), QStringLiteral("Done."));
    const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    // Only the source and its "removed_" copy may exist: a '%' read as a format code would leave
    // the copy under another name or in other folders.
    QStringList expected{prefix + name, prefix + QStringLiteral("removed_") + name};
    expected.sort();
    QCOMPARE(filesBelow(m_pictures->path()), expected);
    QVERIFY(remainingMetadata(place + QStringLiteral("/removed_") + name).isEmpty());
}

void TestRemovalRunSafety::notARegularFile()
{
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log));
    const QString fifo = m_pictures->filePath(QStringLiteral("pipe.jpg"));
    // Opening a FIFO for reading blocks until a writer appears, so the run must reject it before
    // trying to read it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_pictures->filePath(QStringLiteral("folder.jpg"));
    QVERIFY(QDir().mkdir(folder));
    const QStringList good = copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path());
    // A FIFO, a folder named like a photo, a missing path and one real photo, in that order; the
    // failures come back in the same order.
    m_list.append(QStringList{fifo, folder, m_pictures->filePath(QStringLiteral("missing.jpg")), good.first()});
    runToEnd();
    // Only the real photo reached the tool.
    QCOMPARE(lines(log).size(), 1);
    QCOMPARE(m_run->failures().size(), 3);
    QCOMPARE(m_run->failures().at(0).path, fifo);
    QVERIFY(m_run->failures().at(0).reason.contains(QStringLiteral("not a regular file")));
    QVERIFY(m_run->failures().at(1).reason.contains(QStringLiteral("folder")));
    QVERIFY(message().startsWith(QStringLiteral("Done.\n\n3 of 4 files")));
    QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
}

void TestRemovalRunSafety::privateSourceGivesPrivateCopy()
{
    const QString source = copyCorpus({QStringLiteral("Canon1DmkIII.jpg")}, m_pictures->path()).first();
    // The source is 0600, and the copy must not be readable by anyone the source was closed to.
    QVERIFY(QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    m_list.append(source);
    runToEnd();
    struct stat info
    {
    };
    QCOMPARE(
        ::stat(QFile::encodeName(m_pictures->filePath(QStringLiteral("removed_Canon1DmkIII.jpg"))).constData(), &info),
        0);
    // Only the permission bits are compared: the copy must be exactly 0600.
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

// Both a plain name and a '%' name already have a copy holding "old copy", and neither may be
// overwritten.
void TestRemovalRunSafety::existingCopyIsKept()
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
    // Two sources and their two old copies, and nothing else: no new file was written beside them.
    QCOMPARE(filesBelow(m_pictures->path()).size(), 4);
}

void TestRemovalRunSafety::readOnlyFolder()
{
    // Root writes into folders without write permission, so the read-only case cannot occur.
    if (::geteuid() == 0)
        QSKIP("root may write into any folder");
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    m_temp->installStandInTool(standInTool(log));
    const QString source = copyCorpus({QStringLiteral("Nikon.jpg")}, m_pictures->path()).first();
    // The pictures folder loses its write bit, so no copy can be made in it.
    QVERIFY(QFile::setPermissions(m_pictures->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    m_list.append(source);
    runToEnd();
    // Write permission comes back before any check, so a failing check does not leave the folder
    // read-only.
    QFile::setPermissions(m_pictures->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The run refused before starting the tool at all.
    QVERIFY(!QFile::exists(log));
    QCOMPARE(m_run->failures().size(), 1);
    QVERIFY(m_run->failures().first().reason.contains(QStringLiteral("is read-only for you")));
}

// Five kinds of unsafe folder, each spoiled in the temporary folder only and in every candidate
// folder, which makes ten rows.
void TestRemovalRunSafety::unsafeToolFolder_data()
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
void TestRemovalRunSafety::unsafeToolFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(bool, everywhere);
    const EnvironmentValue noRuntime("XDG_RUNTIME_DIR", QByteArray());
    const QString log = m_temp->filePath(QStringLiteral("calls"));
    // With everywhere, the last candidate, the user's own folder, is spoiled the same way.
    QStringList folders{m_temp->toolFolder()};
    if (everywhere)
        folders.append(ToolFolder::candidates().constLast());
    QStringList planted;
    for (const QString &folder : std::as_const(folders)) {
        // The "-elsewhere" folder is the link's target, and for that kind the planted tool goes
        // there.
        const QString elsewhere = folder + QStringLiteral("-elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        const QByteArray native = QFile::encodeName(folder);
        if (kind == QStringLiteral("link")) {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (kind == QStringLiteral("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            // Made 0700 first and then loosened: "mode" to 0777, "group" to 0750, and "owner"
            // handed to another uid and gid, which only root may do.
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
    // The warning naming the reason is expected; Qt Test fails the slot if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path()));
    runToEnd();
    const QStringList errors = m_prompts.texts(QStringLiteral("error"));
    QVERIFY(!QFile::exists(log));
    // Each planted tool must still exist: the run deletes nothing in a folder it rejected.
    for (const QString &tool : std::as_const(planted))
        QVERIFY2(QFile::exists(tool), qPrintable(tool + QStringLiteral(": deleted in a folder that is not ours")));
    // With only the temporary folder spoiled, the run uses the user's own folder without an error
    // and makes the copy.
    if (!everywhere) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(message(), QStringLiteral("Done."));
        QVERIFY(QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
        return;
    }
    // With every candidate spoiled, one error names the reason and the temporary tool folder, and
    // the file gets no copy.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(reason) && errors.first().contains(m_temp->toolFolder()),
             qPrintable(errors.first()));
    QVERIFY(errors.first().contains(QStringLiteral("in Tessoran2021/08/31.Form1.PushButton2_Click at line 108")));
    QVERIFY(!QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
    QVERIFY(message().startsWith(QStringLiteral("Done.\n\n1 of 1 file got no clean copy.")));
}

void TestRemovalRunSafety::exiftoolMissing()
{
    const QByteArray path = qgetenv("PATH");
    // PATH is narrowed to the pictures folder, where no exiftool lies, and restored right after
    // the run.
    qputenv("PATH", QFile::encodeName(m_pictures->path()));
    m_list.append(copyCorpus({QStringLiteral("Apple.jpg")}, m_pictures->path()));
    runToEnd();
    qputenv("PATH", path);
    const QStringList errors = m_prompts.texts(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    // A single error explains that ExifTool is missing and how to install it, and no copy is made.
    QVERIFY(errors.first().startsWith(QStringLiteral("ExifTool is not installed")));
    QVERIFY(errors.first().contains(QStringLiteral("libimage-exiftool-perl")));
    QVERIFY(errors.first().contains(QStringLiteral("at line 108\n\nPlease email screenshot of this message to ")));
    QVERIFY(!QFile::exists(m_pictures->filePath(QStringLiteral("removed_Apple.jpg"))));
}

QTEST_GUILESS_MAIN(TestRemovalRunSafety)
#include "tst_removalrunsafety.moc"
