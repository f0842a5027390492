#pragma once

#include <QStringList>

#include <chrono>
#include <functional>

namespace wexla::test {

/// Does the work over and over in a child process, which it kills without warning after the delay.
void killWhileRepeating(std::chrono::microseconds delay, const std::function<void()>& work);

/// How long the work takes here, so that a kill can be timed to fall anywhere inside it.
std::chrono::microseconds durationOf(const std::function<void()>& work);

/// The hidden files at any depth below the folder that interrupted moves and atomic writes leave.
QStringList workFilesBelow(const QString& folder);

} // namespace wexla::test
