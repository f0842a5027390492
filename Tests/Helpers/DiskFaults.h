#pragma once

#include <functional>

namespace wexla::test {

enum class DiskFault {
    /// One step fails, and the code goes on to deal with that.
    failure,
    /// No step takes effect from this one on, which leaves the disk as a crash would.
    crash,
};

/// Whether the kernel lets a thread's system calls be intercepted.
bool canInjectDiskFaults();

/// Runs the action on a thread whose `step`th system call that changes the disk, counted from 1, meets
/// the fault. The code under test needs no hook, and so has no step that the test does not know of.
/// Returns false if the action ended before that step. The action must not throw.
bool runWithDiskFault(DiskFault fault, int step, const std::function<void()>& action);

} // namespace wexla::test
