#pragma once

#include "sdk/json/JsonValue.h"

namespace sdk {

/// Converts between text, numbers and truth values the same way on every device; none gives zero, false or the empty
/// text, and halves round to even. A JsonList or JsonObject must already be one. Throws a FormatException, an
/// OverflowException or an InvalidCastException.
template <typename T>
T convertTo(const JsonValue& value) = delete;

template <>
int convertTo(const JsonValue& value);
template <>
int64_t convertTo(const JsonValue& value);
template <>
float convertTo(const JsonValue& value);
template <>
double convertTo(const JsonValue& value);
template <>
Decimal convertTo(const JsonValue& value);
template <>
bool convertTo(const JsonValue& value);
template <>
std::string convertTo(const JsonValue& value);
template <>
JsonList convertTo(const JsonValue& value);
template <>
JsonObject convertTo(const JsonValue& value);
template <>
JsonValue convertTo(const JsonValue& value);

[[noreturn]] void throwInvalidCast(const JsonValue& value, const std::type_info& target);

} // namespace sdk
