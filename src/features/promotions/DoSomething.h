#pragma once

#include "core/Prelude.h"
#include "features/promotions/actions/DoSomethingAction.h"

#include <memory>

namespace casino {

class CarouselData;
class GameTimer;

/// Runs action strings, "name" or "name:parameter". One that names no action is ignored.
class DoSomething {
public:
    static constexpr const char* GAME_PREFIX = "game";
    static constexpr const char* GIFT_PREFIX = "gift";
    static constexpr const char* MOTD_PREFIX = "motd";
    static constexpr const char* URL_PREFIX = "url";
    static constexpr const char* XPROMO_PREFIX = "xpromo";
    static constexpr const char* STARTER_PREFIX = "starter_pack";
    static constexpr const char* XP_MULTIPLIER_PREFIX = "xp_multiplier";
    static constexpr const char* REWARD_PREFIX = "reward";

    /// For REGISTER_ACTION.
    static bool add(const char* key, std::unique_ptr<DoSomethingAction> action);

    /// Leaves the name in `actionString`. False if nothing follows the colon.
    static bool splitActionString(std::string& actionString, std::string& parameter);

    // A whole string may be in any case. A name and parameter given apart must be exact.
    static bool isValidString(const std::string& doString);
    static bool isValidString(const std::string& name, const std::string& parameter);
    static void now(const std::string& doString);
    static void now(const std::string& name, const std::string& parameter);
    static Shared<GameTimer> getTimer(const std::string& doString);
    static bool getIsValidToSurface(const std::string& doString);
    static bool getIsValidToSurface(const CarouselData& slide);
    static void onActivateCarouselSlide(const CarouselData& slide);
    static void onDeactivateCarouselSlide(const CarouselData& slide);
};

#define REGISTER_ACTION(key, Class)                                                                                    \
    [[maybe_unused]] const bool added##Class = DoSomething::add(key, std::make_unique<Class>())

} // namespace casino
