// Drives the real window offscreen through one action and records how long
// its event loop went without turning: a 10 ms timer notes the time between
// its ticks, from just before the press until 300 ms after the action ended
// (so that a late layout or paint counts too).
//
//   bench_responsiveness idle MS [visible]       the window doing nothing for MS ms
//   bench_responsiveness remove JPEG N [visible] "Start Removing" on N copies of JPEG
//   bench_responsiveness addall FOLDER [visible] "Add All…" with "*" on FOLDER
//
// "visible" shows the window, so that the list and the bar paint. Prints the
// gaps as GapMeter::print says, "ms" (the action's own time) and "rows" (the list's
// length at the end); exits non-zero if the action went wrong.
#include "GapMeter.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "app/RemovalRun.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr int SettleMs = 500;
constexpr int LeadMs = 100;
constexpr int TailMs = 300;

// Answers "*" and the folder, and closes every OK box at once; an error box
// or a question nobody expected fails the round. The closing box's details
// (totals, failures) are kept, not judged: the copies on disk are the check.
class BenchPrompts : public Prompts
{
public:
    explicit BenchPrompts(QString folder)
        : m_folder(std::move(folder))
    {
    }

    void showMessage(const QString &text, const QString &detail) override
    {
        messages.append(text);
        details.append(detail);
    }
    void showError(const QString &text) override { complain(text); }
    bool askYesNo(const QString &question) override
    {
        complain(question);
        return false;
    }
    QString askText(const QString &, const QString &) override { return QStringLiteral("*"); }
    QStringList chooseFiles(const QString &title, const QStringList &) override
    {
        complain(title);
        return {};
    }
    QString chooseFolder(const QString &, const QString &) override { return m_folder; }

    QStringList messages;
    QStringList details;
    int complaints = 0;

private:
    void complain(const QString &text)
    {
        ++complaints;
        std::fprintf(stderr, "unexpected box: %s\n", qPrintable(text));
    }

    QString m_folder;
};

// Runs the loop with the meter on; press() starts the action and calls its
// argument once the action has ended.
qint64 measure(GapMeter &meter, const std::function<void(std::function<void()>)> &press)
{
    // The first show, layout and paint of the window are not part of the action.
    QEventLoop settle;
    QTimer::singleShot(SettleMs, &settle, &QEventLoop::quit);
    settle.exec();
    QElapsedTimer action;
    qint64 actionNs = 0;
    QTimer::singleShot(LeadMs, [&] {
        action.start();
        press([&] {
            actionNs = action.nsecsElapsed();
            QTimer::singleShot(TailMs, [&] {
                meter.stop();
                QCoreApplication::quit();
            });
        });
    });
    meter.start();
    QApplication::exec();
    return actionNs;
}

QStringList copiesOf(const QString &jpeg, int count, const QString &folder)
{
    QStringList paths;
    for (int number = 1; number <= count; ++number) {
        const QString path = QStringLiteral("%1/photo%2.jpg").arg(folder).arg(number);
        if (!QFile::copy(jpeg, path))
            std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(jpeg), qPrintable(path));
        paths.append(path);
    }
    return paths;
}

int cleanCopies(const QString &folder)
{
    return int(QDir(folder).entryList({QStringLiteral("removed_*")}, QDir::Files).size());
}

// Counts the paints of the list's rows, to show that a visible round painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *target) { target->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    int paints = 0;
};

struct Round
{
    QString action;
    QString argument;
    int count = 0;
    bool visible = false;
};

int runRound(const Round &round)
{
    auto owned = std::make_unique<BenchPrompts>(round.argument);
    BenchPrompts &prompts = *owned;
    Form1 form(std::move(owned));
    if (round.visible)
        form.show();
    PaintCounter listPaints(form.findChild<QAbstractItemView *>(QStringLiteral("ListView1"))->viewport());
    QTemporaryDir images;
    GapMeter meter;
    qint64 actionNs = 0;
    bool wrong = false;
    if (round.action == QLatin1String("idle")) {
        actionNs = measure(
            meter, [&](std::function<void()> ended) { QTimer::singleShot(round.count, Qt::PreciseTimer, ended); });
    } else if (round.action == QLatin1String("remove")) {
        form.fileList().append(copiesOf(round.argument, round.count, images.path()));
        actionNs = measure(meter, [&](std::function<void()> ended) {
            QObject::connect(&form.removalRun(), &RemovalRun::runFinished, ended);
            form.PushButton2_Click();
        });
        const int copies = cleanCopies(images.path());
        std::printf("copies %d\n", copies);
        // One closing box that starts "Done."; a count of failures may follow it.
        const bool closed = prompts.messages.size() == 1 && prompts.messages.first().startsWith(QLatin1String("Done."));
        wrong = copies != round.count || !closed;
        if (wrong) {
            std::fprintf(stderr, "%d of %d copies; boxes:\n", copies, round.count);
            for (qsizetype box = 0; box < prompts.messages.size(); ++box)
                std::fprintf(stderr, "%s\n%s\n", qPrintable(prompts.messages.at(box)),
                             qPrintable(prompts.details.at(box)));
        }
    } else {
        actionNs = measure(meter, [&](std::function<void()> ended) {
            QObject::connect(&form.pointer(), &WindowPointer::shapeChanged, [ended](WindowPointer::Shape shape) {
                if (shape == WindowPointer::Default)
                    ended();
            });
            form.PushButton3_Click();
        });
    }
    meter.print();
    std::printf("ms %.1f\nrows %d\nlist_paints %d\n", double(actionNs) / 1e6, form.fileList().count(),
                listPaints.paints);
    return wrong || prompts.complaints ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The window's settings and the run's tool folder stay in temporary folders.
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    qputenv("TEMP", QFile::encodeName(scratch.path()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    Round round;
    round.action = arguments.value(1);
    round.argument = arguments.value(2);
    round.count = arguments.value(round.action == QLatin1String("remove") ? 3 : 2).toInt();
    round.visible = arguments.contains(QStringLiteral("visible"));
    const QStringList actions{QStringLiteral("idle"), QStringLiteral("remove"), QStringLiteral("addall")};
    if (!actions.contains(round.action) || round.argument.isEmpty()) {
        std::fprintf(stderr, "usage: bench_responsiveness (idle MS | remove JPEG N | addall FOLDER) [visible]\n");
        return 2;
    }
    return runRound(round);
}
