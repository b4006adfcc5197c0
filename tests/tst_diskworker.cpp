#include "core/DiskWorker.h"
#include "testsupport/HangingGate.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// Posts a call that waits at gate, as one on a folder that does not answer;
// answered is set if its answer ever comes.
void postHangingCall(DiskWorker &worker, QObject *context, const std::shared_ptr<HangingGate> &gate, bool &answered)
{
    worker.post(
        context,
        [gate] {
            gate->pass();
            return 1;
        },
        [&answered](int) { answered = true; });
}

} // namespace

// The disk calls of a run go to a worker thread; the caller's thread gets the
// answers in order and stays free while a call hangs.
class TestDiskWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersComeBackInOrderOnTheCallersThread();
    void answerForAContextGoneIsDropped();
    void eventsGoOnWhileACallHangs();
    void goingAwayLeavesAHangingCallBehind();
    void abandonedCallsDoNotHoldLaterOnes();
};

void TestDiskWorker::answersComeBackInOrderOnTheCallersThread()
{
    DiskWorker worker;
    QSignalSpy settled(&worker, &DiskWorker::settled);
    QList<int> answers;
    std::atomic<QThread *> workerThread = nullptr;
    for (int i = 0; i < 20; ++i) {
        worker.post(
            this,
            [i, &workerThread] {
                workerThread = QThread::currentThread();
                return i * i;
            },
            [&answers](int square) {
                QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
                answers.append(square);
            });
    }
    QCOMPARE(worker.pending(), 20);
    QVERIFY(settled.wait(10000));
    QCOMPARE(settled.size(), 1);
    QCOMPARE(worker.pending(), 0);
    QCOMPARE(answers.size(), 20);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(answers.at(i), i * i);
    QVERIFY(workerThread.load() != QCoreApplication::instance()->thread());
}

void TestDiskWorker::answerForAContextGoneIsDropped()
{
    DiskWorker worker;
    QSignalSpy settled(&worker, &DiskWorker::settled);
    auto context = std::make_unique<QObject>();
    bool answered = false;
    worker.post(
        context.get(), [] { return true; }, [&answered](bool) { answered = true; });
    context.reset();
    QVERIFY(settled.wait(10000));
    QVERIFY(!answered);
}

// The test's thread stands for the window's: a timer keeps firing while the
// worker waits on a folder that does not answer.
void TestDiskWorker::eventsGoOnWhileACallHangs()
{
    DiskWorker worker;
    QSignalSpy settled(&worker, &DiskWorker::settled);
    auto gate = std::make_shared<HangingGate>();
    bool answered = false;
    postHangingCall(worker, this, gate, answered);
    QTRY_VERIFY(gate->entered());
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(10);
    QTRY_VERIFY(ticks >= 5);
    QVERIFY(!answered);
    gate->open();
    QVERIFY(settled.wait(10000));
    QVERIFY(answered);
}

// A worker stuck in a call is left to it: going away does not wait, and the
// calls posted after it still run once the folder answers.
void TestDiskWorker::goingAwayLeavesAHangingCallBehind()
{
    auto gate = std::make_shared<HangingGate>();
    auto later = std::make_shared<std::atomic_bool>(false);
    bool answered = false;
    {
        DiskWorker worker;
        postHangingCall(worker, this, gate, answered);
        worker.post([later] { *later = true; });
        QTRY_VERIFY(gate->entered());
    }
    gate->open();
    QTRY_VERIFY(later->load());
    QVERIFY(gate->passed());
    QTest::qWait(50);
    QVERIFY(!answered);
}

void TestDiskWorker::abandonedCallsDoNotHoldLaterOnes()
{
    DiskWorker worker;
    QSignalSpy settled(&worker, &DiskWorker::settled);
    auto gate = std::make_shared<HangingGate>();
    bool hungAnswered = false;
    postHangingCall(worker, this, gate, hungAnswered);
    QTRY_VERIFY(gate->entered());
    worker.abandon();
    QCOMPARE(worker.pending(), 0);
    int answer = 0;
    worker.post(
        this, [] { return 7; }, [&answer](int value) { answer = value; });
    QVERIFY(settled.wait(10000));
    QCOMPARE(answer, 7);
    gate->open();
    QTRY_VERIFY(gate->passed());
    QTest::qWait(50);
    QVERIFY(!hungAnswered);
}

QTEST_GUILESS_MAIN(TestDiskWorker)
#include "tst_diskworker.moc"
