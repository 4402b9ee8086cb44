#pragma once

#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace economy {

/// One decoded JSON object, in the order of its keys. Its values are none, bools, int64 integers, doubles, texts, and
/// nested objects and lists, which are held by shared pointer so that a reader hands back the very instance it found.
using JsonObject = platform::OrderedMap<std::string, platform::Value>;
using JsonValues = platform::List<platform::Value>;

/// A decoded object or list; null stands for an absent one.
using JsonMap = std::shared_ptr<JsonObject>;
using JsonList = std::shared_ptr<JsonValues>;
/// Lists that callers sometimes build already typed.
using LongList = std::shared_ptr<platform::List<int64_t>>;
using StringList = std::shared_ptr<platform::List<std::string>>;

inline JsonMap newJsonMap(std::initializer_list<JsonObject::Entry> entries = {})
{
    return std::make_shared<JsonObject>(entries);
}

inline JsonList newJsonList(std::initializer_list<platform::Value> values = {})
{
    return std::make_shared<JsonValues>(values);
}

} // namespace economy
