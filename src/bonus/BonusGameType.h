#pragma once

#include "platform/base/EnumNames.h"

namespace casino {

/// The slots in which the bonus manager keeps the outcomes of one spin's bonuses.
enum class BonusGameType { PORTAL, GIFTING, CHALLENGE, CHALLENGE_BONUS, SCATTER };
ENUM_NAMES(BonusGameType, PORTAL, GIFTING, CHALLENGE, CHALLENGE_BONUS, SCATTER);

} // namespace casino
