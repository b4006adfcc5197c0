// Takes the README's and the metainfo's screenshots: the real window, started
// from a program folder, after a real run over a few photos (so every row shows
// its verdict), grabbed from the X server; and, when asked, the "What it
// carried…" dialog of the first row.
//
//   xvfb-run -a kelvane-screenshot <program folder> <window.png> [default|light|dark] [dialog.png]
//
// The window speaks the language of LANGUAGE/LC_ALL/LANG, as the program does;
// "dark" gives it the dark palette that `kelvane --color-scheme dark` gives,
// "default" the desktop's own.
// The photos are copies of the program's samples in <temp>/alex, so the
// paths read the same on every machine; that folder must not exist yet.

#include "app/ColorScheme.h"
#include "app/Form1.h"
#include "app/RowDetailsDialog.h"
#include "app/Translations.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Nothing is asked while the pictures are taken.
class SilentPrompts : public Prompts
{
public:
    void showMessage(const QString &, const QString &) override { }
    void showError(const QString &text) override { QTextStream(stderr) << text << '\n'; }
    bool askYesNo(const QString &) override { return false; }
    QString askText(const QString &, const QString &) override { return {}; }
    QStringList chooseFiles(const QString &, const QStringList &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
};

// Where each listed photo comes from: a sample, or (empty) a damaged file.
struct Photo
{
    const char *path;
    const char *sample;
};

const Photo Photos[] = {
    {"Pictures/Lisbon 2024/Harbour at dusk.jpg", "Harbour at dusk.jpg"},
    {"Pictures/Lisbon 2024/Tram 28.jpg", "Harbour at dusk.jpg"},
    {"Pictures/Alps/Mountain lake.jpg", "Mountain lake.jpg"},
    {"Pictures/New York/City skyline.png", "City skyline.png"},
    {"Pictures/Garden tulips.png", "Garden tulips.png"},
    {"Documents/passport scan.png", ""},
};

// The photos, written afresh; their paths in list order, empty on failure.
QStringList writePhotos(const QString &root, const QString &samples)
{
    QStringList paths;
    for (const Photo &photo : Photos) {
        const QString path = QDir(root).filePath(QString::fromUtf8(photo.path));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile sample(QDir(samples).filePath(QString::fromUtf8(photo.sample)));
        const bool damaged = *photo.sample == '\0';
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // A PNG signature and nothing after it: a file no copy can be made of.
        if (damaged ? file.write("\x89PNG\r\n\x1a\n", 8) != 8
                    : !sample.open(QIODevice::ReadOnly) || file.write(sample.readAll()) != sample.size())
            return {};
        paths.append(path);
    }
    return paths;
}

bool grab(QWidget *widget, const QString &picture)
{
    return widget->screen()->grabWindow(widget->winId()).save(picture);
}

} // namespace

int main(int argc, char *argv[])
{
    // The pictures must not depend on, nor touch, the settings of whoever takes them.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvick"));
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3 || arguments.size() > 5) {
        QTextStream(stderr)
            << "usage: kelvane-screenshot <program folder> <window.png> [default|light|dark] [dialog.png]\n";
        return 2;
    }
    const QString programFolder = arguments.at(1);
    const QString root = QDir(QDir::tempPath()).filePath(QStringLiteral("alex"));
    if (QFileInfo::exists(root)) {
        QTextStream(stderr) << root << " exists already; the photos are written there\n";
        return 1;
    }
    const QStringList paths = writePhotos(root, QDir(programFolder).filePath(QStringLiteral("Samples")));
    const auto cleanUp = qScopeGuard([&] { QDir(root).removeRecursively(); });
    if (paths.isEmpty()) {
        QTextStream(stderr) << "cannot write the photos into " << root << '\n';
        return 1;
    }
    Translations::install(application, programFolder);
    if (arguments.size() >= 4 && arguments.at(3) != QLatin1String("default"))
        ColorScheme::apply(arguments.at(3));
    Form1 window(std::make_unique<SilentPrompts>(), programFolder);
    window.fileList().append(paths);
    window.show();
    int status = 1;
    QObject::connect(&window.removalRun(), &RemovalRun::runFinished, &window, [&] {
        // Time for the list to show the last verdict.
        QTimer::singleShot(500, &window, [&] {
            status = grab(&window, arguments.at(2)) ? 0 : 1;
            if (arguments.size() < 5 || status != 0) {
                QApplication::exit(status);
                return;
            }
            auto *dialog = new RowDetailsDialog(window.fileList().itemText(1), window.fileList().verdict(1), &window);
            dialog->show();
            QTimer::singleShot(800, dialog, [&, dialog] {
                status = grab(dialog, arguments.at(4)) ? 0 : 1;
                QApplication::exit(status);
            });
        });
    });
    QTimer::singleShot(800, &window, [&] { window.removalRun().PushButton2_Click(); });
    QApplication::exec();
    return status;
}
