#pragma once

#include "platform/base/List.h"

namespace sdk {

/// An ordered list of pairs, in which a key may repeat.
template <typename TKey, typename TValue>
class KeyValueList : public platform::List<std::pair<TKey, TValue>> {
public:
    void Add(TKey key, TValue value) { this->emplace_back(std::move(key), std::move(value)); }
};

} // namespace sdk
