#include "copy/HiddenCopyRewrite.h"
#include "copy/HiddenCopyRewriteSteps.h"
#include "testsupport/HiddenCopyFixture.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace ImageFixtures;

// Every failure of the hidden copy's rewrite leaves the copy as ExifTool left
// it, or empty; never half-written, never another file in its place, and
// never a file the program did not make.
class TestHiddenCopyFailures : public QObject, private HiddenCopyFixture
{
    Q_OBJECT

private Q_SLOTS:
    void failuresLeaveNoCopyToName_data();
    void failuresLeaveNoCopyToName();
    void aCopyThatCannotBeEmptiedGoes();
    void aWriteTheSystemRefusesLeavesNoFile();
    void neverFollowsALink();
};

void TestHiddenCopyFailures::failuresLeaveNoCopyToName_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("emptied");
    const QByteArray dirty = withSegments(jpeg(), jpegSegment(0xFE, Planted));
    // Big enough to be written in more than one step.
    const QByteArray large = withSegments(jpeg({400, 400}), jpegSegment(0xFE, Planted));
    const auto none = int(RewriteStep::None);
    const auto inPlace = int(RewriteWay::InPlaceWhereItCan);
    const auto aside = int(RewriteWay::Aside);
    const QString cannotWrite = QStringLiteral("Cannot write the clean copy");
    QTest::newRow("truncated JPEG") << dirty.left(dirty.size() - 10) << none << 0 << inPlace
                                    << QStringLiteral("before its end marker") << false;
    QTest::newRow("unknown critical PNG chunk") << withChunks(png(), pngChunk("CrIt", "x")) << none << 0 << inPlace
                                                << QStringLiteral("critical chunk 'CrIt'") << false;
    QTest::newRow("not an image") << QByteArray("text") << none << 0 << inPlace
                                  << QStringLiteral("not a JPEG, PNG, WebP, GIF, TIFF or HEIF") << false;
    QTest::newRow("in place: disk full at once")
        << dirty << int(RewriteStep::Write) << ENOSPC << inPlace << cannotWrite << false;
    QTest::newRow("in place: disk full midway")
        << large << int(RewriteStep::LaterWrite) << ENOSPC << inPlace << cannotWrite << true;
    QTest::newRow("in place: close reports a failed write")
        << dirty << int(RewriteStep::Close) << EIO << inPlace << cannotWrite << true;
    QTest::newRow("aside: create fails") << dirty << int(RewriteStep::Create) << EEXIST << aside << cannotWrite
                                         << false;
    QTest::newRow("aside: disk full") << dirty << int(RewriteStep::Write) << ENOSPC << aside << cannotWrite << false;
    QTest::newRow("aside: close reports a failed write")
        << dirty << int(RewriteStep::Close) << EIO << aside << cannotWrite << false;
    QTest::newRow("aside: rename fails") << dirty << int(RewriteStep::Rename) << EXDEV << aside
                                         << QStringLiteral("Cannot replace the copy") << false;
}

// A failed copy is either as ExifTool left it or empty, never half-written;
// an emptied one is known again by a later check, which says the same.
void TestHiddenCopyFailures::failuresLeaveNoCopyToName()
{
    QFETCH(QByteArray, source);
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(int, way);
    QFETCH(QString, reason);
    QFETCH(bool, emptied);
    const QString path = hiddenCopy(source, "jpg");
    const ino_t inode = statusOf(path).st_ino;
    const HiddenCopyRewrite result = RewriteHiddenCopyFailing(path, path, RewriteStep(step), error, RewriteWay(way));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QVERIFY(!result.rewritten);
    QVERIFY(result.removed.isEmpty());
    QCOMPARE(readAll(path), emptied ? QByteArray() : source);
    QCOMPARE(statusOf(path).st_ino, inode);
    QCOMPARE(entries(m_folder.path()), QStringList{QFileInfo(path).fileName()});
    QCOMPARE(bool(result.left), emptied);
    if (emptied)
        QCOMPARE(RewriteHiddenCopy(path, path, &result).error, result.error);
    QFile::remove(path);
}

// A real refusal of the system: a file size limit below the copy's size. In
// place, the first bytes fit and the copy is emptied; beside it, the new file
// A copy that failed midway in place and cannot even be emptied is removed:
// nothing half-written stays to be read again.
void TestHiddenCopyFailures::aCopyThatCannotBeEmptiedGoes()
{
    const QByteArray large = withSegments(jpeg({400, 400}), jpegSegment(0xFE, Planted));
    const QString path = hiddenCopy(large, "jpg");
    const HiddenCopyRewrite result =
        RewriteHiddenCopyFailing(path, path, RewriteStep::LaterWriteThenEmptying, ENOSPC);
    QVERIFY2(result.error.contains(QStringLiteral("Cannot write the clean copy")), qPrintable(result.error));
    QVERIFY(!result.left && !result.rewritten);
    QVERIFY(entries(m_folder.path()).isEmpty());
}

// goes and the copy stays as it was.
void TestHiddenCopyFailures::aWriteTheSystemRefusesLeavesNoFile()
{
    const QByteArray source = withSegments(jpeg({64, 64}), jpegSegment(0xFE, Planted));
    for (const RewriteWay way : {RewriteWay::InPlaceWhereItCan, RewriteWay::Aside}) {
        const QString path = hiddenCopy(source, "jpg");
        struct rlimit saved
        {
        };
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 100;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        const HiddenCopyRewrite result = RewriteHiddenCopyFailing(path, path, RewriteStep::None, 0, way);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY2(result.error.contains(QStringLiteral("Cannot write the clean copy")), qPrintable(result.error));
        QCOMPARE(readAll(path), way == RewriteWay::Aside ? source : QByteArray());
        QCOMPARE(entries(m_folder.path()), QStringList{QFileInfo(path).fileName()});
        QFile::remove(path);
    }
}

void TestHiddenCopyFailures::neverFollowsALink()
{
    const QByteArray source = withSegments(jpeg(), jpegSegment(0xFE, Planted));
    const QString target = m_folder.filePath(QStringLiteral("someone-elses.jpg"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source) == source.size());
    file.close();
    const QString link = m_folder.filePath(QStringLiteral(".kelvane-0123456789abcdef.jpg"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(!RewriteHiddenCopy(link, link).ok());
    QCOMPARE(readAll(target), source);
    QVERIFY(!RewriteHiddenCopy(target, target).ok()); // not a name this program gives its copies
    QCOMPARE(readAll(target), source);
    QVERIFY(!RewriteHiddenCopy(m_folder.filePath(QStringLiteral(".kelvane-gone.jpg")), {}).ok());
    QFile::remove(link);
    QFile::remove(target);
    QVERIFY(entries(m_folder.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestHiddenCopyFailures)
#include "tst_hiddencopyfailures.moc"
