#pragma once

#include "platform/base/EnumNames.h"

namespace sdk {

/// The network that a session or a login channel belongs to. Several names share a value.
enum class Snid {
    Facebook = 1,
    Twitter = 13,
    Qorvex = 18,
    Email = 19,
    GooglePlus = 21,
    GooglePlay = GooglePlus,
    Google = GooglePlus,
    Anonymous = 24,
    WindowsPhone = 33,
    AppleGameCenter = 36,
    GameCenter = AppleGameCenter,
    Steam = 37,
    AmazonGameCircle = 38,
    GoogleGames = 39,
    EmailLogin = 40,
    QorvexCircle = 104,
};
ENUM_NAMES(Snid, Facebook, Twitter, Qorvex, Email, GooglePlus, GooglePlay, Google, Anonymous, WindowsPhone,
    AppleGameCenter, GameCenter, Steam, AmazonGameCircle, GoogleGames, EmailLogin, QorvexCircle);

} // namespace sdk
