#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

namespace wexla {

template <class Range, class Value>
bool contains(const Range& range, const Value& value)
{
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// The first element that passes the test, or null.
template <class Range, class Test>
auto* findFirst(Range& range, Test test)
{
    const auto found = std::ranges::find_if(range, test);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The value that a `QHash` or `QMap` holds for the key, if any.
template <class Map>
std::optional<typename Map::mapped_type> lookUp(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.constFind(key);
    return found == map.constEnd() ? std::nullopt : std::optional(*found);
}

template <class Container, class Test>
Container filtered(const Container& container, Test test)
{
    Container result;
    for (const auto& element : container) {
        if (std::invoke(test, element))
            result.push_back(element);
    }
    return result;
}

/// The transformed elements in a container of the caller's choice: `mapped<QSet<QString>>(plugins,
/// &Plugin::id)`.
template <class Container, class Range, class Transform>
Container mapped(const Range& range, Transform transform)
{
    Container result;
    for (const auto& element : range) {
        if constexpr (requires { result.push_back(std::invoke(transform, element)); })
            result.push_back(std::invoke(transform, element));
        else
            result.insert(std::invoke(transform, element));
    }
    return result;
}

template <class Element, class... More>
std::vector<Element> concatenated(std::vector<Element> first, const More&... more)
{
    (first.insert(first.end(), more.begin(), more.end()), ...);
    return first;
}

/// A stable sort that computes each element's key once.
template <class Container, class KeyOf, class Less = std::less<>>
void sortByKey(Container& container, KeyOf keyOf, Less less = {})
{
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const typename Container::value_type&>>;
    const auto keys = mapped<std::vector<Key>>(container, keyOf);

    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });

    container = mapped<Container>(order, [&](std::size_t index) { return std::move(container[index]); });
}

/// One visitor for `std::visit` out of several lambdas.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace wexla
