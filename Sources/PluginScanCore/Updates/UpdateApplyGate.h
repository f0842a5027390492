#pragma once

#include <QtGlobal>

namespace wexla::UpdateApplyGate {

/// Whether a pass may publish: only if the results have not changed since it started.
constexpr bool shouldApply(qint64 capturedGeneration, qint64 currentGeneration)
{
    return capturedGeneration == currentGeneration;
}

} // namespace wexla::UpdateApplyGate
