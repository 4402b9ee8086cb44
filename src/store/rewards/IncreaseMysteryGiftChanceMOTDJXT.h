#pragma once

#include "store/rewards/IncreaseMysteryGiftChanceMOTD.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The mystery-gift notice on the sweets background of this edition.
class IncreaseMysteryGiftChanceMOTDJXT : public IncreaseMysteryGiftChanceMOTD {
public:
    static void describe(Description<IncreaseMysteryGiftChanceMOTDJXT>& type);

    static constexpr const char* BACKGROUND_IMAGE_PATH = "misc_dialogs/sweet_surprize/Sweet_Surprize_RUSH_MOTD_BG.png";

    void init() override;

    Ref<Renderer> backgroundRenderer;
};

} // namespace casino
