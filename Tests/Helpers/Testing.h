#pragma once

// What every test file includes: GoogleTest, readable Qt values, and the checks used everywhere.

#include "Helpers/Scratch.h"
#include "Support/Error.h"

#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace wexla::test {

/// The exception of that type which the action throws, if it does.
template <class Exception, class Action>
std::optional<Exception> thrown(Action action)
{
    try {
        action();
    } catch (const Exception& exception) {
        return exception;
    }
    return std::nullopt;
}

/// For errors with cases: `EXPECT_EQ(thrownKind<TransferError>([&] { … }), Kind::wrongPassphrase)`.
template <class Exception, class Action>
std::optional<typename Exception::Kind> thrownKind(Action action)
{
    const auto exception = thrown<Exception>(action);
    return exception ? std::optional(exception->kind()) : std::nullopt;
}

/// The description of the `Error` that the action throws, if it does.
std::optional<QString> thrownDescription(const std::function<void()>& action);

/// Runs the event loop until the condition holds; false if it still does not after the limit.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Delivers the queued calls and deferred deletions that are waiting now.
void drainEvents();

MATCHER_P(HasText, needle, "contains " + testing::PrintToString(needle))
{
    return QString(arg).contains(needle);
}

/// Collects what is logged while it lives, from any thread, instead of printing it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    QStringList lines() const;
    /// Those of `lines` that were logged as errors.
    QStringList errors() const;

private:
    QtMessageHandler m_previous;
};

} // namespace wexla::test
