#pragma once

#include "sdk/json/CollectionsUtil.h"

#include <bit>
#include <functional>

namespace sdk {

/// The base of the SDK's data objects, with helpers for their equality and hashes.
class DataObject {
public:
    template <typename T, typename Compare = std::equal_to<T>>
    static bool SequenceEqual(const std::vector<T>& a, const std::vector<T>& b, Compare compare = {})
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), compare);
    }

    template <typename TKey, typename TValue>
    static bool DictionaryEqual(
        const platform::OrderedMap<TKey, TValue>* a, const platform::OrderedMap<TKey, TValue>* b)
    {
        return CollectionsUtil::SameContents(a, b);
    }

    static int RotateBits(int value, int count)
    {
        return static_cast<int>(std::rotl(static_cast<uint32_t>(value), count));
    }
};

} // namespace sdk
