// Drives the real removal run without a window, for bench/run-overhead.sh.
//
//   kelvane-run-bench run FOLDER [--plain-launcher] [--serial]
//       Lists every file of FOLDER not named removed_*, runs "Start Removing"
//       on them and prints "run_ms <milliseconds>", "failed <count>", the
//       commands the engine answered and how many of them with a copy
//       prepared ahead.
//       --serial cleans every file only at its turn, nothing ahead.
//       --plain-launcher puts the two-line script that starts the installed
//       exiftool at the tool path first; the run uses a file already there.
//   kelvane-run-bench make-jpeg OUT WIDTH HEIGHT QUALITY
//       Writes a JPEG of random noise, which compresses badly: a large photo.
//   kelvane-run-bench structure-check FILE ROUNDS [SOURCE]
//       Prints "structure_ms <milliseconds>": the median time of composing
//       a copy of FILE's bytes with SOURCE's look (FILE's own without one)
//       and proving it, read from memory, as a hidden copy is composed
//       before it gets its name.
//   kelvane-run-bench structure-clean FILE OUT [SOURCE]
//       Writes the copy the program composes of FILE, what ExifTool wrote,
//       with SOURCE's look (FILE's own without one).
//   kelvane-run-bench cleaning-arguments
//       Prints, one a line, the run's cleaning arguments without the output
//       and source names: for one batch ExifTool call doing the run's work.

#include "copy/CleaningArguments.h"
#include "image/CleanImage.h"
#include "image/ImageLook.h"
#include "run/CleaningRun.h"
#include "run/ToolFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList sources(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.startsWith(QStringLiteral("removed_")))
            paths.append(dir.absoluteFilePath(name));
    }
    return paths;
}

int runOnFolder(const QString &folder, bool plainLauncher, bool serial)
{
    if (plainLauncher) {
        ToolFolder::ensurePrivate(ToolFolder::path());
        ProvisionTool(ToolPath()); // without a program folder: the script
    }
    CleaningRun run;
    run.setWorkingAhead(!serial);
    QObject::connect(&run, &CleaningRun::statementFailed, [](int line, const QString &description) {
        std::fprintf(stderr, "line %d: %s\n", line, qPrintable(description));
    });
    QElapsedTimer clock;
    qint64 elapsed = 0;
    bool finished = false;
    bool engineStopped = false;
    const auto quitWhenDone = [&] {
        if (finished && engineStopped)
            QCoreApplication::quit();
    };
    QObject::connect(&run, &CleaningRun::runFinished, [&] {
        elapsed = clock.elapsed();
        finished = true;
        quitWhenDone();
    });
    // Leave no ExifTool behind that would still be ending during the next measurement.
    QObject::connect(&run.engine(), &ResidentEngine::stopped, [&] {
        engineStopped = true;
        quitWhenDone();
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        run.start(sources(folder));
    });
    QCoreApplication::exec();
    std::printf("run_ms %lld\nfailed %lld\nengine_commands %d\nprepared_copies_taken %d\n",
                static_cast<long long>(elapsed), static_cast<long long>(run.failures().size()),
                run.engine().commandsRun(), run.filesAhead().claimedCount());
    for (const FileVerdict &failure : run.failures())
        std::fprintf(stderr, "%s\n    %s\n", qPrintable(failure.path), qPrintable(failure.reason));
    return run.failures().isEmpty() ? 0 : 1;
}

int makeJpeg(const QString &path, int width, int height, int quality)
{
    QImage image(width, height, QImage::Format_RGB32);
    auto *random = QRandomGenerator::global();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random->generate() & 0xffffffu);
    }
    return image.save(path, "JPEG", quality) ? 0 : 1;
}

int printCleaningArguments()
{
    const QStringList arguments = CleaningArguments(QStringLiteral("/out"), QStringLiteral("/source"));
    for (const QString &argument : arguments.mid(0, arguments.size() - 3))
        std::printf("%s\n", qPrintable(argument));
    return 0;
}

bool readFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

int timeStructureCheck(const QString &path, int rounds, const QString &source)
{
    QByteArray bytes;
    QByteArray sourceBytes;
    if (!readFile(path, bytes) || !readFile(source, sourceBytes) || rounds < 1)
        return 1;
    std::vector<qint64> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const CleanedImage composed = ComposeCopy(bytes, ReadImageLook(sourceBytes));
        const QString unproven =
            composed.ok() ? ProveComposedCopy(composed.changed ? composed.bytes.joined() : bytes) : composed.error;
        times.push_back(timer.nsecsElapsed());
        if (!unproven.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(unproven));
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("structure_ms %.3f\n", double(times.at(times.size() / 2)) / 1e6);
    return 0;
}

int writeStructureClean(const QString &path, const QString &out, const QString &source)
{
    QByteArray bytes;
    QByteArray sourceBytes;
    QFile cleanFile(out);
    if (!readFile(path, bytes) || !readFile(source, sourceBytes) || !cleanFile.open(QIODevice::WriteOnly))
        return 1;
    const CleanedImage composed = ComposeCopy(bytes, ReadImageLook(sourceBytes));
    if (!composed.ok())
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(composed.error));
    const QByteArray &result = composed.changed ? composed.bytes.joined() : bytes;
    return composed.ok() && cleanFile.write(result) == result.size() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == QStringLiteral("run"))
        return runOnFolder(arguments.at(2), arguments.contains(QStringLiteral("--plain-launcher")),
                           arguments.contains(QStringLiteral("--serial")));
    if (arguments.size() == 6 && arguments.at(1) == QStringLiteral("make-jpeg"))
        return makeJpeg(arguments.at(2), arguments.at(3).toInt(), arguments.at(4).toInt(), arguments.at(5).toInt());
    if (arguments.size() == 2 && arguments.at(1) == QStringLiteral("cleaning-arguments"))
        return printCleaningArguments();
    // The look comes from the source, when one is given after the file.
    if ((arguments.size() == 4 || arguments.size() == 5) && arguments.at(1) == QStringLiteral("structure-clean"))
        return writeStructureClean(arguments.at(2), arguments.at(3), arguments.value(4, arguments.at(2)));
    if ((arguments.size() == 4 || arguments.size() == 5) && arguments.at(1) == QStringLiteral("structure-check"))
        return timeStructureCheck(arguments.at(2), arguments.at(3).toInt(), arguments.value(4, arguments.at(2)));
    std::fprintf(stderr,
                 "usage: kelvane-run-bench run FOLDER [--plain-launcher] [--serial]\n"
                 "       kelvane-run-bench make-jpeg OUT WIDTH HEIGHT QUALITY\n"
                 "       kelvane-run-bench cleaning-arguments\n"
                 "       kelvane-run-bench structure-check FILE ROUNDS [SOURCE]\n"
                 "       kelvane-run-bench structure-clean FILE OUT [SOURCE]\n");
    return 2;
}
