#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace casino {

/// A dictionary of values of any kind, with operations that take them as a T. Reading any other kind is a Fault.
template <typename T>
class SODictionary : public OrderedMap<std::string, Value> {
public:
    void Add(std::string_view key, T obj) { add(key, std::move(obj)); }
    T get(std::string_view key) const { return at(key).template as<T>(); }

    bool TryGetValue(std::string_view key, T& obj) const
    {
        const Value* value = find(key);
        obj = value ? value->as<T>() : T();
        return value != nullptr;
    }
};

} // namespace casino
