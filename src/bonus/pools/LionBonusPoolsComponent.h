#pragma once

#include "bonus/pools/BaseBonusPoolsComponent.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The bonus pool pick of baskets: the little dog pops out of one with a multiplier, or a basket shows the symbol
/// that turns wild. Two of the baskets beg to be picked now and then.
class LionBonusPoolsComponent : public BaseBonusPoolsComponent {
public:
    static void describe(Description<LionBonusPoolsComponent>& type);

    static constexpr const char* BG_MUSIC = "BasketBg";
    static constexpr const char* INTRO_BARK = "TotoBarkBasketIntroLion";
    static constexpr const char* PICK_SFX = "BasketPickMe";
    static constexpr const char* PICK_REVEAL = "BasketPickBasket";
    static constexpr const char* BASKET_FANFARE = "BasketRevealWildFanfare";
    static constexpr const char* MULTIPLIER_FLOURISH = "BasketRevealMultiplierFlourish";
    static constexpr const char* REELSPIN_BASE = "reelspin_base";
    static constexpr const char* PICKME_ANIM = "Picking object_Pick me";
    static constexpr const char* PICKME_STILL = "Picking object_Still";
    static constexpr const char* REVEAL_TOTO_3 = "Picking object_reveal toto X3";
    static constexpr const char* REVEAL_TOTO_5 = "Picking object_reveal toto X5";
    static constexpr const char* REVEAL_TOTO_3_GRAY = "Picking object_reveal not selected toto X3";
    static constexpr const char* REVEAL_TOTO_5_GRAY = "Picking object_reveal not selected toto X5";
    static constexpr const char* REVEAL_SYMBOL = "Picking object_reveal symbols";
    static constexpr const char* REVEAL_SYMBOL_GRAY = "Picking object_reveal not selected symbols";
    static constexpr float PICKME_MIN_RANGE = 3;
    static constexpr float PICKME_MAX_RANGE = 5;
    static constexpr float PICKME_ANIM_WAIT = 0.75f;
    static constexpr float PICKME_POST_WAIT = 4;
    static constexpr float PRE_REVEAL_WAIT = 0.5f;
    static constexpr float POST_REVEAL_WAIT = 2;

    struct ButtonElements {
        static void describe(Description<ButtonElements>& type);

        Ref<SceneObject> button;
        Ref<Animator> presentAnimator;
        /// The pictures of the symbols M1 to M9, in order, and their greyed forms.
        List<Ref<SceneObject>> gameSymbols;
        List<Ref<SceneObject>> grayGameSymbols;
    };

    List<ButtonElements> buttons;

protected:
    void derivedInit() override;
    void playBonusStartSounds() override;
    void doBeforeBonusIsOver() override;
    Routine revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected) override;
    Routine pickMeRun() override;

private:
    void showSourceSymbol(const ButtonElements& basket) const;
};

} // namespace casino
