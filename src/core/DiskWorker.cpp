#include "DiskWorker.h"

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// How long going away waits for the calls still posted, the removals of
// copies nobody took among them: a folder that answers is done long before.
constexpr std::chrono::milliseconds LastCallsWait(1000);

} // namespace

// Shared by the owner and its thread, which may outlive the owner.
struct DiskWorker::Queue
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<std::function<void()>> calls;
    bool calling = false;
    DiskWorker *owner = nullptr; // null once the owner has let the thread go
    bool ending = false;
    std::thread thread;

    static void run(const std::shared_ptr<Queue> &queue);
};

void DiskWorker::Queue::run(const std::shared_ptr<Queue> &queue)
{
    std::unique_lock lock(queue->mutex);
    for (;;) {
        queue->wake.wait(lock, [&] { return !queue->calls.empty() || queue->ending; });
        if (queue->calls.empty()) {
            queue->drained.notify_all();
            return;
        }
        std::function<void()> call = std::move(queue->calls.front());
        queue->calls.pop_front();
        queue->calling = true;
        lock.unlock();
        call();
        call = nullptr;
        lock.lock();
        queue->calling = false;
        // Posted under the lock: the owner cannot be half destroyed meanwhile,
        // and an event still queued for it goes with it.
        if (DiskWorker *owner = queue->owner)
            QMetaObject::invokeMethod(owner, &DiskWorker::onAnswered, Qt::QueuedConnection);
    }
}

DiskWorker::DiskWorker(QObject *parent)
    : QObject(parent)
{
}

DiskWorker::~DiskWorker()
{
    if (!m_queue)
        return;
    std::thread thread;
    bool idle = false;
    {
        std::unique_lock lock(m_queue->mutex);
        m_queue->owner = nullptr;
        m_queue->ending = true;
        m_queue->wake.notify_one();
        idle =
            m_queue->drained.wait_for(lock, LastCallsWait, [&] { return m_queue->calls.empty() && !m_queue->calling; });
        thread = std::move(m_queue->thread);
    }
    // A thread stuck in a call may stay stuck for good.
    if (idle)
        thread.join();
    else
        thread.detach();
}

void DiskWorker::enqueue(std::function<void()> work, std::function<void()> answer)
{
    if (!m_queue) {
        m_queue = std::make_shared<Queue>();
        m_queue->owner = this;
        m_queue->thread = std::thread(&Queue::run, m_queue);
    }
    m_answers.push_back(std::move(answer));
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->calls.push_back(std::move(work));
    }
    m_queue->wake.notify_one();
}

void DiskWorker::onAnswered()
{
    if (m_answers.empty())
        return;
    const std::function<void()> answer = std::move(m_answers.front());
    m_answers.pop_front();
    if (answer)
        answer();
    if (m_answers.empty())
        Q_EMIT settled();
}

void DiskWorker::abandon()
{
    if (!m_queue || m_answers.empty())
        return;
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->owner = nullptr;
        m_queue->ending = true;
        m_queue->thread.detach();
    }
    m_queue->wake.notify_one();
    m_queue.reset();
    m_answers.clear();
    // Answers of the old thread already queued here are dropped with it.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}
