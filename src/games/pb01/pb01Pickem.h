#pragma once

#include "games/common/RoundBasedPickem.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class UILabelStyle;

/// Buttercup's bonus: two rows of cards that hide credits, the advance mark or a game-over mark, counted over both
/// rows so that the third ends the bonus, then a choice of two goblets, one of credits or a multiplier of the whole
/// win.
class pb01Pickem : public RoundBasedPickem {
public:
    static void describe(Description<pb01Pickem>& type);

    static constexpr const char* INTRO_VO = "INDecentFellowHateToKillYou";
    static constexpr const char* PICKME_SWORD_SFX = "SwordPickMeZuveri";
    static constexpr const char* PICKME_BOULDER_SFX = "BoulderPickMe";
    static constexpr const char* PICKME_GOBLET_SFX = "GobletPickMe";
    static constexpr const char* PICK_SWORD_SFX = "SwordPickASword";
    static constexpr const char* PICK_BOUDLER_SFX = "BoulderPickABoulder";
    static constexpr const char* PICK_GOBLET_SFX = "GobletPickAGoblet";
    static constexpr const char* CARD_PICKME_ANIM = "card_pickme";
    static constexpr const char* CARD_PICKME_STATIC = "card_static";
    static constexpr const char* GOBLET_PICKME_ANIM = "goblet_pickme";
    static constexpr const char* GOBLET_PICKME_STATIC = "goblet_still";
    static constexpr float PICKME_DELAY_1 = 0.75f;
    static constexpr float PICKME_DELAY_2 = 1.5f;

    // The sounds and states that the Part names without constants of their own.
    static constexpr const char* REVEAL_VIZZINI_SFX = "SwordRevealVizzini";
    static constexpr const char* REVEAL_VIZZINI_VO = "RevealVizziniVO";
    static constexpr const char* LAST_VIZZINI_VO = "VZNeverSicilianDeathOnTheLine";
    static constexpr const char* REVEAL_CREDIT_SFX = "SwordRevealCredit";
    static constexpr const char* VIZZINI_MARKER_SFX = "XoutEscape";
    static constexpr const char* REVEAL_OTHERS_SFX = "reveal_others";
    static constexpr const char* SUMMARY_VO = "BonusSummaryVOZuveri";
    static constexpr const char* CARD_REVEAL_ANIM = "card_reveal";
    static constexpr const char* VIZZINI_ON_ANIM = "vizzini_btn_on";

    using PickingGame::init;
    void init() override;

    Ref<SceneObject> vizziniButtonParent;
    List<Ref<Animator>> vezziniAnimators;
    Ref<SceneObject> sparkleBoxes;
    Ref<Animator> gobletRevealObjLeft;
    Ref<Animator> gobletRevealObjRight;
    Ref<UILabelStyle> grayedOutStyle;

    int vizziniCount = 0;

protected:
    Routine pickMeAnimCallback() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    void revealIcon(const Shared<BasePick>& revealPick) override;
    Routine endStage(bool endGame) override;

private:
    Routine stage1ButtonSelectedCoroutine(Ref<SceneObject> button);
    Routine stage2ButtonSelectedCoroutine(Ref<SceneObject> button);
    Routine stage3ButtonSelectedCoroutine(Ref<SceneObject> button);
    /// The card pick of stages 1 and 2, which differ only in their advance's sounds and what follows it.
    Routine cardSelected(Ref<SceneObject> button);
    Routine beginStage3Sequence();

    Shared<RoundPicks> currentRoundPick;
};

} // namespace casino
