// Draws the pictures that Kelvane ships: the application icon in every size
// from its SVG source, the hand pointer from its SVG source as a Windows
// cursor file, and the sample images (without metadata; make-artwork.sh adds
// it with ExifTool).
//
//   kelvane-artwork <source folder>

#include "CursorWriter.h"
#include "SampleScenes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextStream>

namespace {

const QPoint HandHotspot(13, 1); // the fingertip in assets/cursors/hand.svg

// Setting the scaled size before read makes the SVG render at that size. On failure the reason
// goes to stderr and the null image is returned for the caller to reject.
QImage renderSvg(const QString &path, int size)
{
    QImageReader reader(path, "svg");
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull())
        QTextStream(stderr) << "Cannot draw " << path << ": " << reader.errorString() << '\n';
    return image;
}

bool writeIcons(const QDir &source)
{
    const QString svg = source.filePath(QStringLiteral("assets/icons/kelvane.svg"));
    // Each size goes to its own hicolor folder, such as 48x48/apps/kelvane.png. The first failure
    // stops the loop and leaves the sizes already written in place.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = source.filePath(QStringLiteral("assets/icons/hicolor/%1x%1/apps").arg(size));
        const QImage icon = renderSvg(svg, size);
        if (icon.isNull() || !QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/kelvane.png")))
            return false;
    }
    return true;
}

bool writeHandCursor(const QDir &source)
{
    // A null picture from a failed render is refused by writeCursorFile, so that failure also ends
    // in false.
    const QImage hand = renderSvg(source.filePath(QStringLiteral("assets/cursors/hand.svg")), 32);
    return QDir().mkpath(source.filePath(QStringLiteral("programfolder")))
        && writeCursorFile(hand, HandHotspot, source.filePath(QStringLiteral("programfolder/HAND-M.CUR")));
}

bool writeSamples(const QDir &source)
{
    const QString folder = source.filePath(QStringLiteral("programfolder/Samples"));
    if (!QDir().mkpath(folder))
        return false;
    const std::vector<SampleScene> scenes = drawSampleScenes();
    for (const SampleScene &scene : scenes) {
        const QString path = folder + QLatin1Char('/') + scene.fileName;
        // With no format given, the extension picks one; JPEG names get quality 88 and the others
        // the format's default.
        if (!scene.picture.save(path, nullptr, path.endsWith(QLatin1String(".jpg")) ? 88 : -1))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The list includes the program name, so exactly one folder must follow.
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: kelvane-artwork <source folder>\n";
        return 2;
    }
    const QDir source(arguments.at(1));
    // The steps run in order and the first failure skips the rest; failure exits with 1, bad usage
    // with 2.
    if (!writeIcons(source) || !writeHandCursor(source) || !writeSamples(source)) {
        QTextStream(stderr) << "kelvane-artwork: writing the pictures failed\n";
        return 1;
    }
    return 0;
}
