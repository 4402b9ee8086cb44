#pragma once

#include "games/common/BoxMultiplierPickem.h"

namespace casino {

/// The shoe boutique: each shoe worth credits flies into the shoe box and is paid at the box's multiplier, and the
/// next box slides in one higher; an out-of-stock shoe pays its own credits and ends the game.
class RURU02Pickem : public BoxMultiplierPickem {
public:
    static void describe(Description<RURU02Pickem>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr const char* PICK_SHOE_SOUND = "SparklyRevealOthersRURU2";
    static constexpr const char* INTRO_VO_SOUND = "ShoeIntroVO";
    static constexpr const char* SHOE_LANDS_FLOURISH_SOUND = "TWDiamondTransforms";
    static constexpr const char* LID_ON_BOX_SOUND = "ShoeBoxReplaceLid";
    static constexpr const char* RING_UP_SOUND = "ShoeRingUpMultiplier";
    static constexpr const char* BOX_SLIDES_SOUND = "ShoeBoxSlides";
    static constexpr const char* OUT_OF_STOCK_SOUND = "ShoeOutOfStock";
    static constexpr const char* ATTABOY_SOUND = "cbWowArentYouSomthing";
    static constexpr const char* ENDS_BONUS_SPRITE = "endsBonus";
    static constexpr const char* SHOE_TRAVEL_SOUND = "SparklyWhooshDown1";
    static constexpr float POST_SHOE_LAND_WAIT_TIME = 0.3f;
    static constexpr Vec3 TEXT_CLONE_SCALE{98, 98, 1};
    /// The shoe box's clips, three for each box: open, idle, close.
    static const List<std::string> shoeBoxAnimNames;

    RURU02Pickem();

private:
    const Sounds& sounds() const override;
    const List<std::string>& boxAnimNames() const override { return shoeBoxAnimNames; }
    float timeBetweenReveals() const override { return TIME_BETWEEN_REVEALS; }
    float postLandWait() const override { return POST_SHOE_LAND_WAIT_TIME; }
    void startMusic() override;
    Ref<SceneObject> pickMeItem() override;
    void prepareReveal(int index) override;
    Routine revealGameOver(Shared<PickemPick> pick, Ref<SceneObject> button, int index) override;
    void creditPickStarted() override;
    void playRevealSound() override;
    bool textsKeepTheirDepth() const override { return true; }
    bool landingStaysForTheLid() const override { return false; }
    List<Ref<SceneObject>> flyingTexts(int index) const override;
    void creditPickLanded(int index) override;
    bool revealOne(const Shared<PickemPick>& reveal) override;

    /// The shoe as an out-of-stock shoe looks, its credits above it; greyed for one that the player left.
    void showOutOfStock(int index, int64_t credits, bool greyed);
    static Ref<Sprite> spriteOf(const Ref<SceneObject>& shoe);

    Ref<SceneObject> outOfStockText;
    const Vec3 ENDS_BONUS_SPRITE_SCALE{250, 228, 1};
    const Vec3 ENDS_BONUS_SPRITE_POSITION{0, 144, 0};
    const Vec3 OUT_OF_STOCK_POSITION{0, 115, -60};
    const Vec3 OUT_OF_STOCK_SCALE{0.5f, 0.5f, 0.5f};
    const Vec3 END_TEXT_OFFSET{0, 100, 0};
};

} // namespace casino
