#pragma once

#include "sdk/json/JsonValue.h"

#include <iosfwd>

/// The SDK's JSON codec. Any thread may use it.
namespace sdk::Json {

/// The first value of the text; what follows it is not read. A broken object, list or string reads as none, and a
/// broken number or \u escape throws.
JsonValue Deserialize(std::string_view json);
JsonValue Deserialize(std::istream& jsonReader);

/// The object that the text holds, or none for anything else. It never throws.
std::optional<JsonObject> tryDeserializeObject(std::string_view json);

/// Compact text in plain ASCII.
std::string Serialize(const JsonValue& value);

/// As Serialize, with objects laid out over lines.
std::string SerializeHumanReadable(const JsonValue& value);

} // namespace sdk::Json
