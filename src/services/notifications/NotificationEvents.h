#pragma once

#include "platform/base/EnumNames.h"

namespace casino {

/// What a push to a friend is about. The name travels as text, the number is logged.
enum class NotificationEvents {
    RequestCoins = 1,
    RequestCoinsGranted = 2,
    SendChallenge = 501157,
    CompletedChallenge = 501180,
    SendCoins = 501182,
    SendSpins = 501183,
    Jackpot = 501184,
    StartPlaying = 503738,
};
ENUM_NAMES(NotificationEvents, RequestCoins, RequestCoinsGranted, SendChallenge, CompletedChallenge, SendCoins,
    SendSpins, Jackpot, StartPlaying);

} // namespace casino
