#pragma once

#include <QObject>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

namespace wexla {

/// Runs work off the main thread and hands each result back to it, once. No thread outlives this
/// object and no result arrives after it, so a completion is free to capture its owner.
class BackgroundWork : public QObject {
public:
    /// What becomes of a result that is still on its way when `finish` is called.
    enum class AtQuit { discard, deliver };

    ~BackgroundWork() override;

    /// `work` must own all that it uses and must not throw. It may take a `std::stop_token`, which
    /// `finish` sets. `completion` receives what it returns.
    template <class Work, class Completion>
    void run(Work work, Completion completion, AtQuit atQuit = AtQuit::discard)
    {
        if constexpr (std::is_invocable_v<Work, std::stop_token>) {
            auto result = std::make_shared<std::optional<std::invoke_result_t<Work, std::stop_token>>>();
            start([result, work = std::move(work)](std::stop_token stop) { result->emplace(work(stop)); },
                  [result, completion = std::move(completion)] { completion(std::move(**result)); }, atQuit);
        } else {
            run([work = std::move(work)](std::stop_token) { return work(); }, std::move(completion), atQuit);
        }
    }

    /// Whether every result has been handed over.
    bool isIdle() const { return m_tasks.empty(); }

    /// Asks all work to stop and waits for it. Nothing starts afterwards.
    void finish();

private:
    struct Task {
        std::function<void()> deliver;
        AtQuit atQuit;
        std::jthread thread;
    };
    using Tasks = std::list<Task>;

    void start(std::function<void(std::stop_token)> work, std::function<void()> deliver, AtQuit atQuit);
    void complete(Tasks::iterator task);

    Tasks m_tasks;
    bool m_isFinished = false;
};

} // namespace wexla
