/*
 * Runs each task on a thread of its own and queues its completion to this object's thread. The
 * task list is touched only on that thread, so it needs no lock.
 */
#include "QuendrelApp/Model/BackgroundWork.h"

#include <QCoreApplication>

namespace wexla {

BackgroundWork::~BackgroundWork()
{
    finish();
}

void BackgroundWork::finish()
{
    m_isFinished = true;
    for (Task& task : m_tasks)
        task.thread.request_stop();
    for (Task& task : m_tasks)
        task.thread.join();
    // The queued completions hold iterators into the list that is emptied next, so they must go
    // first.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);

    for (const Task& task : std::exchange(m_tasks, {})) {
        if (task.atQuit == AtQuit::deliver)
            task.deliver();
    }
}

void BackgroundWork::start(std::function<void(std::stop_token)> work, std::function<void()> deliver,
                           AtQuit atQuit)
{
    if (m_isFinished)
        return;
    // A list keeps this iterator valid while other tasks come and go.
    const auto task = m_tasks.insert(m_tasks.end(), Task{std::move(deliver), atQuit, {}});
    task->thread = std::jthread([this, task, work = std::move(work)](std::stop_token stop) {
        work(stop);
        QMetaObject::invokeMethod(
            this, [this, task] { complete(task); }, Qt::QueuedConnection);
    });
}

void BackgroundWork::complete(Tasks::iterator task)
{
    // Taken out first, because erasing destroys the task. Erasing also joins its thread, whose
    // work is done by now.
    const std::function<void()> deliver = std::move(task->deliver);
    m_tasks.erase(task);
    deliver();
}

} // namespace wexla
