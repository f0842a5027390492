#include "Helpers/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <mutex>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(2048).toStdString());
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace wexla::test {
namespace {

std::mutex capturedMutex;
QStringList capturedLines;
QStringList capturedErrors;

void captureLine(QtMsgType type, const QMessageLogContext&, const QString& line)
{
    const std::scoped_lock lock(capturedMutex);
    capturedLines.append(line);
    if (type == QtCriticalMsg)
        capturedErrors.append(line);
}

} // namespace

std::optional<QString> thrownDescription(const std::function<void()>& action)
{
    const auto error = thrown<Error>(action);
    return error ? std::optional(errorDescription(*error)) : std::nullopt;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    // The condition may come true without an event, on another thread or in another process.
    QTimer wakeUp;
    wakeUp.start(5);

    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void drainEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(captureLine)) {}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    const std::scoped_lock lock(capturedMutex);
    capturedLines.clear();
    capturedErrors.clear();
}

QStringList LogCapture::lines() const
{
    const std::scoped_lock lock(capturedMutex);
    return capturedLines;
}

QStringList LogCapture::errors() const
{
    const std::scoped_lock lock(capturedMutex);
    return capturedErrors;
}

} // namespace wexla::test
