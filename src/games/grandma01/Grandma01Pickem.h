#pragma once

#include "games/common/BoxMultiplierPickem.h"

namespace casino {

/// Grandma's toys: each toy worth credits flies into the toy box and is paid at the box's multiplier, and the next box
/// opens one higher; a closed toy pays its own credits and ends the game, as does the last toy that can be picked.
class Grandma01Pickem : public BoxMultiplierPickem {
public:
    static void describe(Description<Grandma01Pickem>& type);

    static constexpr int MAX_TOYS = 14;
    static constexpr float TIME_BETWEEN_REVEALS = 0.1f;
    static constexpr const char* BONUS_BG = "BonusBgGrandma";
    static constexpr const char* INTRO_VO_SOUND = "ToyIntroVO";
    static constexpr const char* PICK_TOY_FLOURISH_SOUND = "SparklyImpact";
    static constexpr const char* TOY_LANDS_FLOURISH_SOUND = "ToyArrivesCredit";
    static constexpr const char* LID_ON_BOX_SOUND = "ToyBoxReplaceLid";
    static constexpr const char* BOX_SLIDES_SOUND = "ToyBoxSlides";
    static constexpr const char* RING_UP_SOUND = "ToyRingUpCredit";
    static constexpr const char* OUT_OF_STOCK_SOUND = "RevealClosed";
    static constexpr const char* REVEAL_OTHERS = "reveal_not_chosen";
    static constexpr const char* ATTABOY_SOUND = "VOGrandmaAttaboy";
    static constexpr float ATTABOY_DELAY = 0.6f;
    static constexpr const char* TOY_TRAVEL_SOUND = "SparklyWhooshDown1";
    static constexpr float POST_TOY_LAND_WAIT_TIME = 0.3f;
    static constexpr Vec3 TEXT_CLONE_SCALE{88, 88, 1};

    Grandma01Pickem();

    void init() override;

    int maxPicks = 0;
    int numberOfPicksSoFar = 0;

private:
    const Sounds& sounds() const override;
    const List<std::string>& boxAnimNames() const override;
    float timeBetweenReveals() const override { return TIME_BETWEEN_REVEALS; }
    float postLandWait() const override { return POST_TOY_LAND_WAIT_TIME; }
    void startMusic() override;
    Ref<SceneObject> pickMeItem() override;
    void prepareReveal(int index) override;
    Routine revealGameOver(Shared<PickemPick> pick, Ref<SceneObject> button, int index) override;
    void playRevealSound() override;
    List<Ref<SceneObject>> flyingTexts(int index) const override;
    void creditPickLanded(int index) override;
    bool revealOne(const Shared<PickemPick>& reveal) override;
    Routine creditPickDone() override;

    Routine beginningToySequence();
    void showClosedToy(int index, int64_t credits);

    List<Ref<SceneObject>> endRevealObject;
    List<Ref<Label>> revealShadowTexts;
    List<Ref<Label>> endTextShadows;
    bool revealedButtons[MAX_TOYS] = {};
};

} // namespace casino
