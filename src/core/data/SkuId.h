#pragma once

#include "platform/base/EnumNames.h"

namespace casino {

/// The product editions that are built from this code.
enum class SkuId { UNKNOWN = 0, MVL = 1, JXT = 6 };
ENUM_NAMES(SkuId, UNKNOWN, MVL, JXT);

/// The edition that this build is, which SkuResources::currentSku names to the game.
inline constexpr SkuId builtSku = SkuId::JXT;

} // namespace casino
