#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

/// What the writer and the reader of the binary form of JSON agree on. docs/values.md describes the layout.
namespace casino::jsonBinary {

enum class TokenType : uint8_t {
    Unused = 0,
    String = 1,
    True = 2,
    False = 3,
    Obj = 4,
    Array = 5,
    Null = 6,
    KeyStringByteIndex = 10,
    KeyStringByteIndexMinus256 = 11,
    KeyStringByteIndexMinus512 = 12,
    KeyStringByteIndexFromEnd = 13,
    KeyStringShortIndex = 14,
    KeyStringIntIndex = 15,
    ValueStringByteIndex = 20,
    ValueStringShortIndex = 21,
    ValueStringIntIndex = 22,
};
ENUM_NAMES(TokenType, Unused, String, True, False, Obj, Array, Null, KeyStringByteIndex, KeyStringByteIndexMinus256,
    KeyStringByteIndexMinus512, KeyStringByteIndexFromEnd, KeyStringShortIndex, KeyStringIntIndex, ValueStringByteIndex,
    ValueStringShortIndex, ValueStringIntIndex);

/// The first indexes of the value table are a ring of the most recent strings, which one byte can name.
inline constexpr int CACHE_SIZE = 256;

/// A count or length below these is one byte. They announce one of 16 or of 32 bits.
inline constexpr uint8_t shortFollows = 254;
inline constexpr uint8_t intFollows = 255;

} // namespace casino::jsonBinary
