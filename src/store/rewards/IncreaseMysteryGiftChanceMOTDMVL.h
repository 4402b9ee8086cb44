#pragma once

#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The mystery-gift notice of the other edition, with the hot-streak logo beside the machine.
class IncreaseMysteryGiftChanceMOTDMVL : public IncreaseMysteryGiftChanceMOTD {
public:
    static void describe(Description<IncreaseMysteryGiftChanceMOTDMVL>& type);

    static constexpr const char* HOT_STREAK_LOGO_PATH = "misc_dialogs/mystery_gift/mystery_gift_hot_streak.png";

    void init() override;

    Ref<Renderer> hotStreakTexture;
    Ref<Renderer> gameTexture;
};

} // namespace casino
