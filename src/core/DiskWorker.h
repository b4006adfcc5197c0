#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Runs the disk calls of one owner on a thread of its own, one after another
// in the order they were posted, and hands each result back on the owner's
// thread in the same order. A folder on a network mount that stops answering
// then holds this thread, never the window's.
//
// A thread stuck in the kernel cannot be joined: going away or abandon()
// leaves the calls still waiting to that thread, which runs them when the
// folder answers and then ends. Their results go to nobody.
class DiskWorker : public QObject
{
    Q_OBJECT

public:
    explicit DiskWorker(QObject *parent = nullptr);
    ~DiskWorker() override;
    DiskWorker(const DiskWorker &) = delete;
    DiskWorker &operator=(const DiskWorker &) = delete;

    // Runs work() on the worker, then done(result) on this object's thread,
    // unless context has gone by then.
    template <typename Work, typename Done> void post(QObject *context, Work work, Done done)
    {
        using Result = std::invoke_result_t<Work &>;
        auto result = std::make_shared<std::optional<Result>>();
        enqueue([work = std::move(work), result]() mutable { result->emplace(work()); },
                [context = QPointer<QObject>(context), done = std::move(done), result]() mutable {
                    if (context)
                        done(std::move(**result));
                });
    }
    // Runs work() on the worker; nothing comes back.
    void post(std::function<void()> work) { enqueue(std::move(work), {}); }

    // Calls posted and not yet answered.
    [[nodiscard]] int pending() const { return int(m_answers.size()); }
    // Leaves every call not yet answered to the thread it was posted to and
    // drops its result; the calls posted from now on get a new thread.
    void abandon();

Q_SIGNALS:
    // The last call posted has been answered.
    void settled();

private:
    struct Queue;
    void enqueue(std::function<void()> work, std::function<void()> answer);
    void onAnswered();

    std::shared_ptr<Queue> m_queue;
    std::deque<std::function<void()>> m_answers; // in the order the calls were posted
};
