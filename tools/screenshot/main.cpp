// Takes the README's screenshot: the real window, started from a program
// folder with a few photos listed, grabbed from the X server.
//
//   xvfb-run -a kelvane-screenshot <program folder> <picture.png> [light|dark]
//
// The window speaks the language of LANGUAGE/LC_ALL/LANG, as the program does;
// "dark" gives it the dark palette that `kelvane --color-scheme dark` gives.

#include "app/ColorScheme.h"
#include "app/Form1.h"
#include "app/Translations.h"
#include "filelist/FileList.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Nothing is asked while the picture is taken.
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

const QStringList ListedPhotos = {
    QStringLiteral("/home/alex/Pictures/Lisbon 2024/IMG_2041.jpg"),
    QStringLiteral("/home/alex/Pictures/Lisbon 2024/IMG_2043.jpg"),
    QStringLiteral("/home/alex/Pictures/Lisbon 2024/IMG_2057.jpg"),
    QStringLiteral("/home/alex/Pictures/Lisbon 2024/tram 28.png"),
    QStringLiteral("/home/alex/Documents/passport scan.png"),
    QStringLiteral("/home/alex/Desktop/for the flat listing/kitchen.jpg"),
};

} // namespace

int main(int argc, char *argv[])
{
    // The picture must not depend on, nor touch, the settings of whoever takes it.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvick"));
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        QTextStream(stderr) << "usage: kelvane-screenshot <program folder> <picture.png> [light|dark]\n";
        return 2;
    }
    Translations::install(application, arguments.at(1));
    if (arguments.size() == 4)
        ColorScheme::apply(arguments.at(3));
    Form1 window(std::make_unique<SilentPrompts>(), arguments.at(1));
    window.fileList().append(ListedPhotos);
    window.show();
    int status = 1;
    QTimer::singleShot(1500, &window, [&] {
        const QPixmap picture = window.screen()->grabWindow(window.winId());
        status = picture.save(arguments.at(2)) ? 0 : 1;
        QApplication::exit(status);
    });
    QApplication::exec();
    return status;
}
