#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace wexla::test {

/// Does the work over and over in a child process, which it kills without warning after the delay.
void killWhileRepeating(std::chrono::microseconds delay, const std::function<void()>& work);

/// Runs this test program again, with only the test of that name, and kills it after the delay. A
/// process that is to talk to services of its own must start afresh, not from a fork. With no delay it
/// runs to its end.
void killTestAfter(std::optional<std::chrono::microseconds> delay, const QString& test);

/// How long the work takes here, so that a kill can be timed to fall anywhere inside it.
std::chrono::microseconds durationOf(const std::function<void()>& work);

/// The hidden files at any depth below the folder that interrupted moves and atomic writes leave.
QStringList workFilesBelow(const QString& folder);

} // namespace wexla::test
