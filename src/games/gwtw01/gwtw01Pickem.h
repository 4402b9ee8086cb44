#pragma once

#include "games/common/PoolLadderPickem.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// The harvest's multiplier row: one farmer's pick moves the lit multiplier along the row, the other's raises the
/// whole row to the pool's next, and credits end the bonus, paid at the lit multiplier.
class gwtw01Pickem : public PoolLadderPickem {
public:
    static void describe(Description<gwtw01Pickem>& type);

    static constexpr const char* MULTIPLIER_ON = "multiplier container on";
    static constexpr const char* MULTIPLIER_OFF = "multiplier container off start";
    static constexpr const char* PICKME_ON = "picking object_pick me";
    static constexpr const char* PICKME_OFF = "picking object_still";
    static constexpr const char* WINBOX_ON = "winbox celebration ani";
    static constexpr const char* WINBOX_OFF = "winbox celebration still";
    static constexpr const char* HORIZONTAL_REVEAL = "picking object_reveal rhett";
    static constexpr const char* VERTICAL_REVEAL = "picking object_reveal scarlett";
    static constexpr const char* NUMBER_REVEAL = "picking object_reveal number";
    static constexpr const char* HORIZONTAL_REVEAL_GRAY = "picking object_reveal not selected rhett";
    static constexpr const char* VERTICAL_REVEAL_GRAY = "picking object_reveal not selected scarlett";
    static constexpr const char* NUMBER_REVEAL_GRAY = "picking object_reveal not selected number";
    static constexpr const char* INCREASE_MULTIPLIER_ON = "increase multiplier ani";
    static constexpr const char* INCREASE_MULTIPLIER_OFF = "increase multiplier still";
    static constexpr const char* RHETT_ANIMATION_ON = "rhett_celebration ani";
    static constexpr const char* RHETT_ANIMATION_OFF = "rhett_celebration still";
    static constexpr const char* SCARLETT_ANIMATION_ON = "scarlett_celebration ani";
    static constexpr const char* SCARLETT_ANIMATION_OFF = "scarlett_celebration still";
    static constexpr const char* INTRO_VO = "BonusIntroVOGWTW";
    static constexpr const char* CREDIT_SFX = "HPRevealCredit";
    static constexpr const char* CREDIT_VO = "HPRevealCreditVO";
    static constexpr const char* SCARLETT_SFX = "HPRevealScarlett";
    static constexpr const char* SCARLETT_VO = "HPRevealScarlettVO";
    static constexpr const char* RHETT_SFX = "HPRevealRhett";
    static constexpr const char* RHETT_VO = "HPRevealRhettVO";
    static constexpr const char* REVEAL_ALL_SFX = "HPIncreaseAllX";
    static constexpr const char* VERTICAL_ADVANCE_SFX = "HPAdvanceX";
    static constexpr const char* PICKME_SFX = "HPPickMeGWTW";
    static constexpr float CREDIT_REVEAL_DELAY = 1.0f;
    static constexpr float VERTICAL_REVEAL_DELAY = 0.5f;
    static constexpr float HORIZONTAL_REVEAL_DELAY = 0.5f;
    static constexpr float PICKME_DELAY = 1.0f;
    static constexpr float RHETT_INCREASE_DELAY = 0.4f;
    static constexpr float RHETT_VO_DELAY = 0.8f;
    static constexpr float SCARLETT_VO_DELAY = 0.8f;
    static constexpr const char* POOL_NAME = "GWTW_POOL";

    using PickingGame::init;
    void init() override;

    Ref<Animator> winboxAnimator;
    Ref<Animator> scarlettAnimator;
    Ref<Animator> rhettAnimator;
    List<Ref<Label>> multiplierLabels;
    List<Ref<Label>> multiplierShadowLabels;
    List<Ref<Label>> multiplierBlueShadowLabels;
    List<Ref<Label>> multiplierWhiteShadowLabels;
    List<Ref<Animator>> multiplierAnimators;
    List<Ref<Animator>> multiplierWinBoxAnimators;

protected:
    Routine pickMeAnimCallback() override;
    /// The farmer's pick: the lit multiplier moves one place along the row.
    Routine advance(Shared<PickGameButtonData> pick) override;
    /// The farmhand's pick: every place of the row takes the pool's next row's value.
    Routine increase(Shared<PickGameButtonData> pick) override;
    /// Credits end the fair: they are paid at the lit multiplier once the other picks are shown.
    Routine endOnCredits(Shared<PickGameButtonData> pick, int64_t credits) override;

private:
    Routine revealTheOthers();
    /// Writes the shown row's value at that position into the four label rows.
    void writeMultiplier(int position);
};

} // namespace casino
