#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Animator;
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// The arena's free spins, which open with a pick of weapons. The picked weapon gives way to the champion whom the
/// server's bonus names, the others to the rest in grey, and the arena fades to black before the spins.
class Gen06FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr const char* WEAPON_BG = "PickAWeaponBg";
    static constexpr const char* WEAPON_CROWD = "PickAWeaponCrowd";
    static constexpr const char* WEAPON_PICKED = "PickAWeapon";
    static constexpr const char* REVEAL_STINGER = "PickAWeaponRevealSymbol";
    static constexpr const char* REVEAL_OTHERS = "PickAWeaponRevealOthers";
    static constexpr const char* PICK_ME_SOUND = "PickMeWeapon";
    static constexpr const char* INTRO_VO = "DMPickAWeaponVO";
    static constexpr const char* SUMMARY_VO = "FreespinSummaryVOGladiator";
    static constexpr const char* TRANSITION_SOUND = "Transition2FreespinGladiator";
    static constexpr const char* CROWD_LOOP_SOUND = "CrowdLoopFreespinGladiator";
    static constexpr const char* INTRO_SPIN = "IntroFreespinGladiator";
    static constexpr const char* SPIN_VO = "FreespinIntroVOGladiator";
    static constexpr const char* SPIN_BG = "FreespinGladiator";
    static constexpr const char* BACKGROUND_TRANSITION = "ee04 Gladiator Pick A Weapon_BKG set Transition Animation";
    static constexpr float WEAPON_SHRINK_TIME = 0.5f;
    static constexpr float SPRITE_GROW_TIME = 0.5f;
    static constexpr float CROWD_LOOP_DELAY = 1.0f;
    static constexpr float SPIN_VO_DELAY = 3.0f;
    static constexpr float SPIN_BG_DELAY = 3.0f;
    static constexpr float STAR_Y_OFFSET = -148;

    static void describe(Description<Gen06FreeSpins>& type);

    void setupStage() override;
    void gameEnded() override;
    Routine pickMeCallback() override;
    Routine knockerClickedCoroutine(Ref<SceneObject> clickedKnocker) override;
    Routine revealOthers();
    Routine fadeEverythingToBlack();
    void updateWhiteFade(float value);
    void updateGrayFade(float value);

    Vec3 rotationAmount;
    float rotationTime = 0.5f;
    Ref<Animator> background;
    List<Ref<Label>> revealMegaText;
    List<Ref<Sprite>> revealStars;
    List<Ref<SceneObject>> revealHolders;
    Ref<SceneObject> spriteHolder;
    List<Ref<SceneObject>> megaBannerSymbols;
    Ref<SceneObject> pickWeaponText;
    List<Ref<Sprite>> glowSprites;

    // Filled as the pick is revealed.
    List<Ref<Sprite>> revealedSprites;
    List<Ref<Label>> revealedLabels;
    Ref<Sprite> pickedSprite;
    Ref<Sprite> pickedStar;
    Ref<Label> pickedLabel;
    List<std::string> spriteNames;

private:
    /// Stands the symbol's star below the weapon's revealed symbol, at the size it was made.
    void placeStar(const Ref<Sprite>& star, const Ref<SceneObject>& holder) const;
    /// The reveal sprite of the weapon, taken out of its list; none when its object carries no sprite.
    Ref<Sprite> takeRevealSprite(int weapon);
};

} // namespace casino
