#pragma once

#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The plain select-bet dialog of a mystery-gift machine, which tells of a hot streak while gifts come more often.
class MysteryGiftSelectBetDialog : public MysteryGiftBaseSelectBetDialog {
public:
    static void describe(Description<MysteryGiftSelectBetDialog>& type);

    static constexpr const char* HOT_STREAK_PATH = "misc_dialogs/mystery_gift_hot_streak.png";

    void init() override;
    void close() override;

private:
    Ref<Renderer> hotStreakTexture;
};

} // namespace casino
