#pragma once

#include "features/dailybonus/CollectBonusDialog.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The collect-bonus dialog with a cheering crew and a shower of coins.
class CollectBonusDialogPlimsett : public CollectBonusDialog {
public:
    static void describe(Description<CollectBonusDialogPlimsett>& type);

    static constexpr float BRIMBLET_ANIM_DELAY = 2.25f;

    void init() override;

private:
    Routine playAnimations() override;
    bool didSkipAnimation() override;
    Routine closeAfterDelay() override;
    void showCrew(const std::string& state);

    Ref<Animator> brimbletAnim;
    Ref<Animator> coinsAnim;
};

} // namespace casino
