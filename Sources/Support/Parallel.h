#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace wexla {

/// Transforms the inputs on all cores and returns the results in the inputs' order.
/// The transform must not throw.
template <class Inputs, class Transform>
auto mappedInParallel(const Inputs& inputs, Transform transform)
{
    using Result = std::invoke_result_t<Transform, const typename Inputs::value_type&>;
    static_assert(!std::is_same_v<Result, bool>, "The elements of a vector<bool> share their bytes.");

    std::vector<Result> results(inputs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < results.size(); index = next++)
            results[index] = std::invoke(transform, inputs[index]);
    };

    std::vector<std::jthread> workers;
    while (workers.size() + 1 < std::min<std::size_t>(std::thread::hardware_concurrency(), results.size()))
        workers.emplace_back(work);
    work();
    workers.clear();
    return results;
}

} // namespace wexla
