#pragma once

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace wexla::test {

/// A copy hashes like the original, and values that each differ from `base` in one field hash apart
/// from it and from each other, so no field is left out of the hash.
template <class Value>
void expectHashedOverEveryField(const Value& base, const std::vector<Value>& oneFieldChanged)
{
    const Value copy = base;
    EXPECT_EQ(qHash(copy, 7), qHash(base, 7));

    QSet<size_t> hashes{qHash(base)};
    for (const Value& changed : oneFieldChanged) {
        EXPECT_FALSE(changed == base);
        hashes.insert(qHash(changed));
    }
    EXPECT_EQ(hashes.size(), qsizetype(oneFieldChanged.size()) + 1);
    EXPECT_EQ(QSet<Value>({base, copy, oneFieldChanged.front()}).size(), 2);
}

} // namespace wexla::test
