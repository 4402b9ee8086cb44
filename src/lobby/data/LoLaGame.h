/*
 * Holds what the layout file says about one machine, in a static map by game key. populateAll()
 * makes the objects and links each with its LobbyGame in both directions; the catalogue then reads
 * the feature and the unlock mode from here to set its own flags.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;
class LobbyGame;

/// A machine's entry in the layout file: how it unlocks and which lobby feature it has.
class LoLaGame : public Counted {
public:
    // The order matters: progressiveType() derives its numbers from the distance to BIG_SLICE, so
    // a value put among the progressive ones would shift them.
    enum class Feature {
        NONE,
        EARLY_ACCESS,
        FEATURED,
        MYSTERY_GIFT,
        BIG_SLICE,
        STANDARD_PROGRESSIVE,
        MULTI_PROGRESSIVE,
        GIANT_PROGRESSIVE,
        XPROMO_GAME_UNLOCK,
        DOUBLE_FREE_SPINS
    };
    enum class UnlockMode { SNEAK_PREVIEW, COMING_SOON, UNLOCK_BY_LEVEL, UNLOCK_FOR_ALL };

    static void populateAll(const Shared<JSON>& data);

    static Shared<LoLaGame> find(const std::string& keyName) { return all.valueOr(keyName); }
    static void resetStaticClassData() { all.clear(); }

    /// The number of the jackpot type that the feature asks for, or 0.
    int progressiveType() const;

    bool hasVIPFeature() const { return feature == Feature::DOUBLE_FREE_SPINS; }

    static inline OrderedMap<std::string, Shared<LoLaGame>> all;

    Ref<LobbyGame> game;
    std::string rampOverride;
    std::string wagerSetOverride;
    Feature feature = Feature::NONE;
    UnlockMode unlockMode = UnlockMode::UNLOCK_BY_LEVEL;
    // Stays at this default when unlock_mode names a single mode.
    UnlockMode sneakPreviewFallback = UnlockMode::UNLOCK_BY_LEVEL;
    bool isLevelLockedWithFeatures = false;

private:
    void read(const JSON& entry);
};

// Names from the layout file are matched against these lists, so a new enum value also needs its
// entry here.
ENUM_NAMES(LoLaGame::Feature, NONE, EARLY_ACCESS, FEATURED, MYSTERY_GIFT, BIG_SLICE, STANDARD_PROGRESSIVE,
    MULTI_PROGRESSIVE, GIANT_PROGRESSIVE, XPROMO_GAME_UNLOCK, DOUBLE_FREE_SPINS);
ENUM_NAMES(LoLaGame::UnlockMode, SNEAK_PREVIEW, COMING_SOON, UNLOCK_BY_LEVEL, UNLOCK_FOR_ALL);

} // namespace casino
