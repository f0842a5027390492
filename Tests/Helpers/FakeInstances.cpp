/*
 * Stands in for starting other instances and for the messages between them. `open` notes a launch
 * and hands its instance to the caller; the two stay linked by the launch's index, through which
 * `terminate` marks the entry. Posts are noted, then queued to the observers of that name.
 */
#include "Helpers/FakeInstances.h"

namespace wexla::test {
namespace {

/// Higher than any that the system gives out.
constexpr qint32 firstProcessID = 10'000'000;

class FakeInstance : public RunningInstance {
public:
    // Must be built before its launch is appended, so that the size is the index of the coming
    // entry: the third launch has index 2 and process ID 10000002. The launcher must outlive it.
    explicit FakeInstance(FakeInstanceLauncher& launcher)
        : m_launcher(launcher), m_index(launcher.launches.size())
    {}

    qint32 processID() const override { return firstProcessID + static_cast<qint32>(m_index); }
    // Goes by index because a growing vector moves its entries.
    void terminate() override { m_launcher.launches[m_index].wasTerminated = true; }

private:
    FakeInstanceLauncher& m_launcher;
    const std::size_t m_index;
};

} // namespace

std::unique_ptr<RunningInstance> FakeInstanceLauncher::open(const QString&,
                                                            const QProcessEnvironment& environment)
{
    // A launch that fails or is lost leaves no entry in `launches`.
    if (failure)
        throw *failure;
    if (losesInstance)
        return nullptr;

    auto instance = std::make_unique<FakeInstance>(*this);
    launches.push_back(
        {.processID = instance->processID(), .environment = environment, .instance = instance.get()});
    return instance;
}

void FakeInstanceNotifications::observe(const QString& name, QObject& context, Handler handler)
{
    m_observers.push_back({name, &context, std::move(handler)});
}

void FakeInstanceNotifications::post(const QString& name, const QJsonObject& userInfo)
{
    posted.push_back(userInfo);
    for (const Observer& observer : m_observers) {
        // Queued, so a handler runs from the event loop of its context's thread, after `post` has
        // returned. An observer whose context is gone is skipped.
        if (observer.context && observer.name == name)
            QMetaObject::invokeMethod(observer.context, std::bind_front(observer.handler, userInfo),
                                      Qt::QueuedConnection);
    }
}

} // namespace wexla::test
