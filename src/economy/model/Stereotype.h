#pragma once

#include "platform/base/EnumNames.h"

namespace economy {

/// The kind of a catalog item.
enum class Stereotype { Purchasable = 0, Reward = 1, Spend = 2, Exchange = 3, Subscription = 4 };
ENUM_NAMES(Stereotype, Purchasable, Reward, Spend, Exchange, Subscription);

} // namespace economy
