#pragma once

#include <QByteArrayList>

#include <vector>

namespace wexla::test {

/// One reader of outside bytes. Both functions need a `Scratch`.
struct FuzzTarget {
    const char* name;
    /// May refuse its input with an `Error`. Any other way out is a finding.
    void (*read)(const QByteArray& bytes);
    /// Sound inputs for the fuzzer to start from.
    QByteArrayList (*seeds)();
};

const std::vector<FuzzTarget>& fuzzTargets();

} // namespace wexla::test
