/*
 * Checks that rewriting a hidden copy leaves only the composed copy: every planted hiding place is
 * gone, the pixels, profile tags, animation chunks and file mode stay, and a second rewrite finds
 * nothing more. Each test makes the copy with the fixture's hiddenCopy in m_folder and calls
 * RewriteHiddenCopy, or RewriteHiddenCopyFailing with a chosen RewriteWay. It then reads the file
 * back and checks it with ProveComposedCopy, pixel comparison, the inode and the folder's entries.
 * An earlier HiddenCopyRewrite passed as the third argument lets a later call skip the walk while
 * the file is still the one that result left. One slot only reports timings.
 */
#include "copy/HiddenCopyRewrite.h"
#include "copy/HiddenCopyRewriteSteps.h"
#include "image/CleanImage.h"
#include "image/IccLayout.h"
#include "image/ImageLook.h"
#include "image/ZlibStream.h"
#include "testsupport/HiddenCopyFixture.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/LcmsFixtures.h"
#include "testsupport/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ImageFixtures;

// The hidden copy is replaced by the copy composed from it, without whatever
// else it holds; its look stays.
class TestHiddenCopyRewrite : public QObject, private HiddenCopyFixture
{
    Q_OBJECT

private Q_SLOTS:
    void removesEveryHidingPlace_data();
    void removesEveryHidingPlace();
    void bothWaysWriteTheSameCopy_data();
    void bothWaysWriteTheSameCopy();
    void leavesACleanCopyAlone();
    void aCopyWithAnotherNameIsWrittenBeside();
    void anEarlierCheckStandsForTheFileItLeft_data();
    void anEarlierCheckStandsForTheFileItLeft();
    void measureFourMegabytePhoto();
};

namespace {

// The ICC profile an image holds: a JPEG's APP2 segments put together, a PNG's iCCP inflated.
QByteArray profileOf(const QByteArray &image)
{
    // Parts come out in file order, so several APP2 pieces are joined in the order they appear. If
    // there is no profile or the iCCP data fails to inflate, the result is empty.
    const StructureRead read = ReadImageStructure(image);
    QByteArray profile;
    for (const StructurePart &part : read.structure.parts) {
        const QByteArrayView data = part.dataIn(image);
        // Slicing at 14 skips the 12-byte tag and the two bytes that follow it, so only profile
        // bytes are joined.
        if (part.name == "APP2" && data.startsWith(QByteArrayView("ICC_PROFILE\0", 12)))
            profile += data.sliced(14).toByteArray();
        if (part.name == "iCCP")
            profile = InflateZlib(data.sliced(data.indexOf('\0') + 2)).value_or(QByteArray());
    }
    return profile;
}

QByteArray compressedChunk(const QByteArray &type, const QByteArray &keyword, const QByteArray &text)
{
    // The two zero bytes are the keyword's terminator and a method byte of zero, followed by the
    // deflated text, the layout that zTXt and iCCP share.
    return pngChunk(type, keyword + QByteArray(2, '\0') + DeflateZlib(text));
}

QImage pixels(const QByteArray &image)
{
    // Converting both images to one format makes QCOMPARE compare pixel values, not how each file
    // happened to decode.
    return QImage::fromData(image).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestHiddenCopyRewrite::removesEveryHidingPlace_data()
{
    // Each row plants one hiding place in an otherwise plain image; words is what the rewrite must
    // report having removed, and an empty string asks for no report.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("words");
    const QByteArray photo = jpeg({32, 32});
    const QByteArray profile = LcmsFixtures::namedProfile(Planted);
    const QByteArray jumbf = QByteArray("JP\0\x01\0\0\0\x01", 8) + "jumbc2pa" + Planted;
    const QByteArray jfifThumbnail = QByteArray("JFIF\0\x01\x02\0\0\x01\0\x01\x04\x01", 14) + Planted.left(12);
    QTest::newRow("JPEG comment") << withSegments(photo, jpegSegment(0xFE, Planted)) << QStringLiteral("JPEG comments");
    QTest::newRow("JPEG APP11 JUMBF") << withSegments(photo, jpegSegment(0xEB, jumbf))
                                      << QStringLiteral("content credentials (APP11 JUMBF)");
    QTest::newRow("JPEG APP15") << withSegments(photo, jpegSegment(0xEF, Planted))
                                << QStringLiteral("JPEG segments a copy does not keep (APP15 PLANTED-5K2)");
    QTest::newRow("JPEG JFIF thumbnail") << withSegments(photo, jpegSegment(0xE0, jfifThumbnail))
                                         << QStringLiteral("a JFIF thumbnail (APP0 JFIF)");
    QTest::newRow("bytes after EOI") << photo + Planted << QStringLiteral("bytes after the end of the image");
    QTest::newRow("second image appended") << photo + withSegments(jpeg({8, 8}, 3), jpegSegment(0xFE, Planted))
                                           << QStringLiteral("another image after the end of the image");
    // The second argument to iccSegments sets how much profile each APP2 holds: at 65519 the
    // profile fits one segment, at 200 it is split over several.
    QTest::newRow("ICC profile in one APP2") << withSegments(photo, iccSegments(profile, 65519))
                                             << QStringLiteral("colour profile named 'Jane Doe's MacBook Pro");
    QTest::newRow("ICC profile over several APP2")
        << withSegments(photo, iccSegments(profile, 200)) << QStringLiteral("colour profile named 'Jane Doe's");
    const QByteArray image = png({16, 16});
    const auto plantedPng = [&](const QByteArray &type) { return withChunks(image, pngChunk(type, Planted)); };
    QTest::newRow("PNG private chunk") << plantedPng("prVt") << QStringLiteral("private or unknown PNG chunks (prVt)");
    QTest::newRow("PNG caBX") << plantedPng("caBX") << QStringLiteral("content credentials (caBX)");
    QTest::newRow("PNG unknown public chunk")
        << plantedPng("xYZw") << QStringLiteral("private or unknown PNG chunks (xYZw)");
    QTest::newRow("PNG dSIG") << plantedPng("dSIG") << QStringLiteral("PNG chunks a copy does not keep (dSIG)");
    QTest::newRow("PNG vpAg") << plantedPng("vpAg") << QStringLiteral("(vpAg)");
    QTest::newRow("PNG tEXt") << withChunks(image, pngChunk("tEXt", "Author\0" + Planted)) << QStringLiteral("(tEXt)");
    QTest::newRow("PNG zTXt") << withChunks(image, compressedChunk("zTXt", "Author", Planted))
                              << QStringLiteral("(zTXt)");
    QTest::newRow("PNG iTXt") << withChunks(image, pngChunk("iTXt", QByteArray("Author\0\0\0\0\0", 10) + Planted))
                              << QStringLiteral("(iTXt)");
    // The look's own chunks are written anew from checked values: what they held goes without a word.
    QTest::newRow("PNG eXIf") << plantedPng("eXIf") << QString();
    QTest::newRow("PNG tIME") << withChunks(image, pngChunk("tIME", QByteArray("\x07\xE8\x05\x11\x0A\x0B\x0C", 7)))
                              << QStringLiteral("(tIME)");
    QTest::newRow("PNG gAMA of the wrong length")
        << withChunks(image, pngChunk("gAMA", QByteArray(4, '\0') + Planted), true) << QString();
    QTest::newRow("PNG iCCP naming a person") << withChunks(image, compressedChunk("iCCP", "Jane Doe", profile), true)
                                              << QStringLiteral("colour profile named 'Jane Doe's MacBook Pro");
    QTest::newRow("PNG bytes after IEND") << image + Planted << QStringLiteral("bytes after the end of the image");
    QTest::newRow("animated PNG with a private chunk")
        << withChunks(animatedPng(), pngChunk("prVt", Planted), true) << QStringLiteral("(prVt)");
}

void TestHiddenCopyRewrite::removesEveryHidingPlace()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, words);
    // The detected format only picks the extension the hidden copy is given.
    const bool isPng = DetectImageFormat(source) == ImageFormat::Png;
    // The source must read cleanly first, so any failure below belongs to the rewrite and not to
    // the fixture.
    QVERIFY2(ReadImageStructure(source).ok(), qPrintable(ReadImageStructure(source).error));
    const QString path = hiddenCopy(source, isPng ? "png" : "jpg");
    const HiddenCopyRewrite result = RewriteHiddenCopy(path, path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(result.rewritten);
    // All findings are joined with newlines, so the expected words may come from any one of them.
    QVERIFY2(words.isEmpty() || StructureFindingWords(result.removed).join(u'\n').contains(words),
             qPrintable(StructureFindingWords(result.removed).join(u'\n')));
    const QByteArray copy = readAll(path);
    const QByteArray profile = profileOf(copy);
    // The joined or inflated profile is searched as well as the raw file, since a split or
    // compressed profile could hold Planted where a plain byte search of the file cannot see it;
    // the UTF-16 form is searched too.
    for (const QByteArray &haystack : {copy, profile}) {
        QVERIFY2(!haystack.contains(Planted) && !haystack.contains(utf16(Planted)), qPrintable(path));
        QVERIFY(!haystack.contains("Jane"));
    }
    // No compressed text chunk may survive, since text inside a deflate stream would escape the
    // byte search above.
    for (const char *type : {"zTXt", "iTXt"})
        QVERIFY(chunksOf(copy, type).isEmpty());
    QCOMPARE(pixels(copy), pixels(source));
    // The replaced copy has mode 0600, and it is the only entry left in the folder.
    QCOMPARE(statusOf(path).st_mode & 0777, mode_t(0600));
    QCOMPARE(entries(m_folder.path()).size(), 1);
    // The profile is written anew; its colour tags are there.
    const IccLayout before = ReadIccLayout(profileOf(source)).layout;
    const IccLayout after = ReadIccLayout(profile).layout;
    // The second clause covers sources without a profile, where both layouts have no tags.
    QVERIFY(after.find(IccSignature("rTRC")) || before.tags.isEmpty());
    // Animation and image-data chunks must pass through byte for byte; for a JPEG source every
    // list is empty on both sides.
    for (const char *type : {"acTL", "fcTL", "fdAT", "IDAT"})
        QCOMPARE(chunksOf(copy, type), chunksOf(source, type));
    QVERIFY2(ProveComposedCopy(copy).isEmpty(), qPrintable(ProveComposedCopy(copy)));
    // A second rewrite finding nothing shows the output is already in its final form.
    const HiddenCopyRewrite again = RewriteHiddenCopy(path, path);
    QVERIFY(again.ok() && !again.rewritten && again.removed.isEmpty());
    QFile::remove(path);
}

// In place or beside it, the copy comes out byte for byte the same; where
// its pieces cross (the look adds bytes before the image data, what went
// between two scans frees more after it), it is written beside it.
void TestHiddenCopyRewrite::bothWaysWriteTheSameCopy_data()
{
    // written is what the hidden copy holds; source, when not empty, is a separate photo whose
    // path goes in as the second argument.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<bool>("inPlace");
    ImageLook look;
    look.orientation = 6;
    const QByteArray rotation = jpegSegment(0xE1, QByteArray("Exif\0\0", 6) + WriteLookExif(look));
    const QByteArray progressive = progressiveJpeg({64, 48});
    // The search for the second scan starts two bytes past the first marker, so it cannot find the
    // first one again.
    const qsizetype secondScan = progressive.indexOf("\xFF\xDA", progressive.indexOf("\xFF\xDA") + 2);
    QVERIFY(secondScan > 0);
    // A long comment is put just before the second scan, so removing it frees bytes after the
    // first scan's data.
    const QByteArray between = QByteArray(progressive).insert(secondScan, jpegSegment(0xFE, Planted.repeated(40)));
    // Here the copy has no rotation and the photo does, so the composed copy grows before the
    // image data yet still fits in place.
    QTest::newRow("the look adds bytes") << jpeg({40, 24}) << withSegments(jpeg({40, 24}), rotation) << true;
    QTest::newRow("a comment goes") << withSegments(jpeg({300, 200}), jpegSegment(0xFE, Planted)) << QByteArray()
                                    << true;
    QTest::newRow("look added, comment between scans goes") << between << withSegments(progressive, rotation) << false;
    QTest::newRow("PNG with text") << withChunks(png({64, 64}), pngChunk("tEXt", "Author\0" + Planted)) << QByteArray()
                                   << true;
}

void TestHiddenCopyRewrite::bothWaysWriteTheSameCopy()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, source);
    QFETCH(bool, inPlace);
    const bool isPng = DetectImageFormat(written) == ImageFormat::Png;
    QString photo;
    // With no source the copy is its own second path.
    if (!source.isEmpty()) {
        photo = m_folder.filePath(QStringLiteral("photo.jpg"));
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source) == source.size());
    }
    // Indexed by int(way), one slot for each way, so the two results can be compared after the
    // loop.
    QByteArray copies[2];
    for (const RewriteWay way : {RewriteWay::InPlaceWhereItCan, RewriteWay::Aside}) {
        const QString path = hiddenCopy(written, isPng ? "png" : "jpg");
        const ino_t inode = statusOf(path).st_ino;
        const HiddenCopyRewrite result =
            RewriteHiddenCopyFailing(path, photo.isEmpty() ? path : photo, RewriteStep::None, 0, way);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QVERIFY(result.rewritten);
        // The inode is kept only when the row allows in place and that way was asked for; Aside
        // always leaves a new file.
        QCOMPARE(statusOf(path).st_ino == inode, inPlace && way == RewriteWay::InPlaceWhereItCan);
        copies[int(way)] = readAll(path);
        QVERIFY2(ProveComposedCopy(copies[int(way)]).isEmpty(), qPrintable(ProveComposedCopy(copies[int(way)])));
        QCOMPARE(pixels(copies[int(way)]), pixels(written));
        QFile::remove(path);
    }
    // Both ways must give the same bytes, whichever one wrote them.
    QCOMPARE(copies[0], copies[1]);
    QVERIFY(!copies[0].contains(Planted));
    if (!photo.isEmpty())
        QFile::remove(photo);
}

// A hidden copy that someone linked to another name (a file of theirs) is
// never written in place: that other name keeps its bytes, and the hidden
// name gets the composed copy as a new file.
void TestHiddenCopyRewrite::aCopyWithAnotherNameIsWrittenBeside()
{
    const QByteArray dirty = withSegments(jpeg({300, 200}), jpegSegment(0xFE, Planted));
    const QString path = hiddenCopy(dirty, "jpg");
    const QString other = m_folder.filePath(QStringLiteral("someone-elses.jpg"));
    // A hard link gives the copy's inode a second name, so writing in place would change the other
    // file too.
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
    const HiddenCopyRewrite result = RewriteHiddenCopy(path, path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(result.rewritten);
    QCOMPARE(readAll(other), dirty);
    QVERIFY(!readAll(path).contains(Planted));
    // The hidden name now points to a new inode, while the other name keeps the old bytes.
    QVERIFY(statusOf(path).st_ino != statusOf(other).st_ino);
    QFile::remove(path);
    QFile::remove(other);
}

void TestHiddenCopyRewrite::leavesACleanCopyAlone()
{
    const QByteArray written = withSegments(jpeg(), iccSegments(LcmsFixtures::createSrgbProfile(), 65519));
    // The copy is composed beforehand, so the rewrite has nothing to remove.
    const QByteArray clean = ComposeCopy(written, ReadImageLook(written)).bytes.joined();
    QVERIFY(!clean.isEmpty());
    // The third argument gives the file mode 0640, so the mode check below is not the default.
    const QString path = hiddenCopy(clean, "jpg", 0640);
    const ino_t inode = statusOf(path).st_ino;
    const HiddenCopyRewrite result = RewriteHiddenCopy(path, path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(!result.rewritten && result.removed.isEmpty());
    // An unchanged inode and unchanged bytes show that nothing was written, either in place or
    // beside it.
    QCOMPARE(statusOf(path).st_ino, inode);
    QCOMPARE(readAll(path), clean);
    // The same copy with a comment keeps its mode when it is replaced.
    const QString dirty = hiddenCopy(withSegments(clean, jpegSegment(0xFE, Planted)), "jpg", 0640);
    QVERIFY(RewriteHiddenCopy(dirty, dirty).rewritten);
    QCOMPARE(statusOf(dirty).st_mode & 0777, mode_t(0640));
    QCOMPARE(readAll(dirty), clean);
    QFile::remove(path);
    QFile::remove(dirty);
}

namespace {

// Runs work rounds times and returns the middle time after sorting; with the default 15 rounds,
// that is the time at index 7.
template <typename Work> double medianMilliseconds(Work work, int rounds = 15)
{
    QList<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        // nsecsElapsed is divided by 1e6 to give milliseconds with fractions kept.
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

// Not an assertion on time: the figures for the record. The photo is composed
// first, so that every timed call does its whole work rather than refuse.
void TestHiddenCopyRewrite::measureFourMegabytePhoto()
{
    // Noise at quality 100 gives hardly any compression; the check below makes sure the photo
    // really is near four megabytes.
    const QByteArray photo = encoded(noise({1500, 1400}), "JPG", 100);
    QVERIFY2(photo.size() > 3'900'000, qPrintable(QString::number(photo.size())));
    const ImageLook look = ReadImageLook(photo);
    const QByteArray clean = ComposeCopy(photo, look).bytes.joined();
    QVERIFY(!clean.isEmpty());
    // The dirty copy is the clean one plus a comment, so rewriting it must give back clean
    // exactly.
    const QByteArray dirty = withSegments(clean, jpegSegment(0xFE, Planted));
    const QString path = hiddenCopy(clean, "jpg");
    const QString dirtyPath = hiddenCopy(dirty, "jpg");

    // What each timed call does, checked once outside the timing.
    const QString proof = ProveComposedCopy(clean);
    QVERIFY2(proof.isEmpty(), qPrintable(proof));
    const CleanedImage rebuilt = ComposeCopy(dirty, look);
    QVERIFY2(rebuilt.ok(), qPrintable(rebuilt.error));
    const HiddenCopyRewrite checked = RewriteHiddenCopy(path, path);
    QVERIFY2(checked.ok(), qPrintable(checked.error));
    QVERIFY(!checked.rewritten);
    const HiddenCopyRewrite rewritten = RewriteHiddenCopy(dirtyPath, dirtyPath);
    QVERIFY2(rewritten.ok(), qPrintable(rewritten.error));
    QVERIFY(rewritten.rewritten);
    QCOMPARE(readAll(dirtyPath), clean);
    QFile::remove(dirtyPath);

    const double check = medianMilliseconds([&] { (void)ProveComposedCopy(clean); });
    const double rebuild = medianMilliseconds([&] { (void)ComposeCopy(dirty, look); });
    const double checkFile = medianMilliseconds([&] { (void)RewriteHiddenCopy(path, path); });
    // Each round writes a new fixture first, because a rewritten copy would make the next call
    // only check.
    const double rewriteFile = medianMilliseconds([&] {
        const QString again = hiddenCopy(dirty, "jpg");
        (void)RewriteHiddenCopy(again, again);
        QFile::remove(again);
    });
    // Sizes are in megabytes and times in milliseconds, each with a fixed number of decimals.
    qInfo().noquote() << QStringLiteral("%1 MB JPEG: check in memory %2 ms, check and rebuild in memory %3 ms, "
                                        "read and check the file %4 ms, read, rebuild, write and rename "
                                        "(with writing the fixture) %5 ms")
                             .arg(double(clean.size()) / 1e6, 0, 'f', 2)
                             .arg(check, 0, 'f', 3)
                             .arg(rebuild, 0, 'f', 3)
                             .arg(checkFile, 0, 'f', 3)
                             .arg(rewriteFile, 0, 'f', 2);
    QFile::remove(path);
}

void TestHiddenCopyRewrite::anEarlierCheckStandsForTheFileItLeft_data()
{
    QTest::addColumn<QString>("change");
    // standing says whether the earlier result still stands for the file after the change.
    QTest::addColumn<bool>("standing");
    QTest::newRow("unchanged") << QStringLiteral("none") << true;
    QTest::newRow("mode changed") << QStringLiteral("mode") << true;
    QTest::newRow("renamed") << QStringLiteral("rename") << true;
    QTest::newRow("written again in place") << QStringLiteral("write") << false;
    QTest::newRow("replaced by the same bytes") << QStringLiteral("replace") << false;
    QTest::newRow("modification time set back") << QStringLiteral("touch") << false;
}

// A copy checked ahead is not walked again at its turn while it is the file
// that check left; anything that may have changed its bytes walks it again.
void TestHiddenCopyRewrite::anEarlierCheckStandsForTheFileItLeft()
{
    QFETCH(QString, change);
    QFETCH(bool, standing);
    const QByteArray written = withSegments(jpeg(), iccSegments(LcmsFixtures::createSrgbProfile(), 65519));
    const QByteArray clean = ComposeCopy(written, ReadImageLook(written)).bytes.joined();
    QString path = hiddenCopy(withSegments(clean, jpegSegment(0xFE, Planted)), "jpg");
    const HiddenCopyRewrite first = RewriteHiddenCopy(path, path);
    // The first rewrite must report what it removed and the file it left, the state a later call
    // compares with.
    QVERIFY(first.ok() && first.rewritten && !first.removed.isEmpty() && first.left);
    if (change == QLatin1String("mode")) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    } else if (change == QLatin1String("rename")) {
        const QString renamed = m_folder.filePath(QStringLiteral(".kelvane-renamed.jpg"));
        QVERIFY(QFile::rename(path, renamed));
        path = renamed;
    } else if (change == QLatin1String("write")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Writing through the same inode changes the bytes without a new file, so the check must
        // not stand.
        QVERIFY(file.write(withSegments(clean, jpegSegment(0xFE, Planted))) > 0);
    } else if (change == QLatin1String("replace")) {
        const QString other = hiddenCopy(clean, "jpg");
        // Renaming another file over the path gives a new inode with the same bytes; the check
        // must still not stand.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    } else if (change == QLatin1String("touch")) {
        // UTIME_OMIT leaves the access time alone; the modification time is set to one second, an
        // earlier time than the rewrite left.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }
    const HiddenCopyRewrite again = RewriteHiddenCopy(path, path, &first);
    QVERIFY2(again.ok(), qPrintable(again.error));
    // A result that stands reports the same left file as the earlier one; one that does not comes
    // from a fresh walk.
    QCOMPARE(again.left == first.left, standing);
    if (standing)
        QCOMPARE(again.removed.size(), first.removed.size()); // what the earlier rewrite removed
    // A check that failed stands only for a copy it emptied: the now clean
    // copy is walked.
    const HiddenCopyRewrite failed{QStringLiteral("broken"), false, first.removed, std::nullopt};
    const HiddenCopyRewrite fresh = RewriteHiddenCopy(path, path, &failed);
    // The copy is clean by now, so a real walk finds nothing to remove.
    QVERIFY(fresh.ok() && fresh.removed.isEmpty());
    QFile::remove(path);
}

QTEST_GUILESS_MAIN(TestHiddenCopyRewrite)
#include "tst_hiddencopyrewrite.moc"
