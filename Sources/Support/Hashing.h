#pragma once

#include <QHashFunctions>

#include <optional>

namespace wexla {

namespace HashingDetail {

template <class Value>
size_t fold(size_t seed, const Value& value)
{
    return qHashMulti(seed, value);
}

template <class Value>
size_t fold(size_t seed, const std::optional<Value>& value)
{
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace HashingDetail

/// Folds the fields into the seed in their order, like `qHashMulti`, which takes no `std::optional`.
/// An absent field hashes apart from every present value, zero and the empty text included.
template <class... Fields>
size_t qHashFields(size_t seed, const Fields&... fields)
{
    ((seed = HashingDetail::fold(seed, fields)), ...);
    return seed;
}

} // namespace wexla
