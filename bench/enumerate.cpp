// Runs "Add All…" once, headless, on the folder given, with the extension
// given (default jpg), and prints the rows appended, the time from the chosen
// folder to the last row in the model, and the process's peak memory.
#include "core/Prompts.h"
#include "core/SettingsStore.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "filelist/FolderIntake.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

namespace {

// Answers the extension question and the folder chooser; anything else is a
// failure of the run.
class BenchPrompts : public Prompts
{
public:
    BenchPrompts(QString extension, QString folder)
        : m_extension(std::move(extension))
        , m_folder(std::move(folder))
    {
    }

    void showMessage(const QString &text, const QString &) override { complain(text); }
    void showError(const QString &text) override { complain(text); }
    bool askYesNo(const QString &question) override
    {
        complain(question);
        return false;
    }
    QString askText(const QString &, const QString &) override { return m_extension; }
    QStringList chooseFiles(const QString &title, const QStringList &) override
    {
        complain(title);
        return {};
    }
    QString chooseFolder(const QString &, const QString &) override { return m_folder; }

    int complaints = 0;

private:
    void complain(const QString &text)
    {
        ++complaints;
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(text));
    }

    QString m_extension;
    QString m_folder;
};

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: bench_enumerate FOLDER [EXTENSION]\n");
        return 2;
    }
    QTemporaryDir settingsFolder;
    SettingsStore settings(settingsFolder.filePath(QStringLiteral("settings.ini")));
    BenchPrompts prompts(arguments.value(2, QStringLiteral("jpg")), arguments.at(1));
    FileList list;
    WindowPointer pointer;
    FolderIntake intake(list, pointer, prompts, settings);

    QElapsedTimer timer;
    qint64 nanoseconds = 0;
    QObject::connect(&pointer, &WindowPointer::shapeChanged, [&](WindowPointer::Shape shape) {
        if (shape == WindowPointer::Hourglass)
            timer.start();
    });
    QObject::connect(&intake, &FolderIntake::actionFinished, [&] {
        nanoseconds = timer.nsecsElapsed();
        QCoreApplication::quit();
    });
    QTimer::singleShot(0, &intake, &FolderIntake::PushButton3_Click);
    app.exec();

    std::printf("rows %d\n", list.count());
    std::printf("ms %.3f\n", double(nanoseconds) / 1e6);
    std::printf("peak_kb %ld\n", peakKilobytes());
    return prompts.complaints == 0 ? 0 : 1;
}
