#pragma once

#include "games/ee03/ee03.h"
#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class SlotOutcome;
class SlotSymbol;

/// The dragon egg machine's free spins. A pick of eggs opens them: an explosion cracks the picked one, which shows the
/// won major with its star, and the others then open one a second on the majors that were not won, greyed. During the
/// spins every wild on a winning line catches fire as it does in the base game.
class ee03FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr float INTRO_SPIN_DELAY = 0.5f;
    static constexpr float SPIN_VO_DELAY = 1.0f;
    static constexpr float SPIN_BG_DELAY = 4.029f;
    // The fire plays as in the base game, whose two routines change the symbols.
    static constexpr float SMALL_MUTATE_WAIT = ee03::SMALL_MUTATE_WAIT;
    static constexpr float BIG_MUTATE_WAIT = ee03::BIG_MUTATE_WAIT;
    static constexpr float ALL_MUTATIONS_WAIT = ee03::ALL_MUTATIONS_WAIT;
    static constexpr float STAR_Y_OFFSET = -148.0f;
    static constexpr const char* EGG_BG = "PickAnEggBg";
    static constexpr const char* REVEAL_STINGER = "PickAnEggRevealSymbol";
    static constexpr const char* REVEAL_OTHERS = "PickAnEggRevealOthers";
    static constexpr const char* PICK_ME_SOUND = "PickMeEgg";
    static constexpr const char* INTRO_VO = "PortalVODragon";
    static constexpr const char* SUMMARY_VO = "FreespinSummaryVODragon";
    static constexpr const char* INTRO_SPIN = "IntroFreeSpinDragon";
    static constexpr const char* SPIN_VO = "FreespinIntroVODragon";
    static constexpr const char* SPIN_BG = "FreespinDragon";

    static void describe(Description<ee03FreeSpins>& type);

    void reelsStoppedCallback() override;
    void gameEnded() override;
    void setupStage() override;
    Routine pickMeCallback() override;
    Routine knockerClickedCoroutine(Ref<SceneObject> button) override;

    Routine revealOthers();
    Routine splitOffscreenWilds();
    void doSpecialWildMutations();
    Routine waitForMutationsThenCallback();

    /// The symbols on the winning pay lines of the last stop, each once, in the order of the lines.
    List<Shared<SlotSymbol>> winningLineSymbols();

    Vec3 rotationAmount;
    float rotationTime = 0.5f;
    List<Ref<Label>> revealMegaText;
    List<Ref<Sprite>> revealStars;
    List<Ref<Sprite>> brightEggs;
    List<Ref<SceneObject>> revealHolders;
    Ref<SceneObject> pickWeaponText;
    Ref<SceneObject> explosion;

    List<std::string> spriteNames;
    List<std::string> animationNames;
    List<Shared<SlotOutcome>> subOutcomes;

private:
    /// Moves a major's star under a reveal at its place below the picture, at the scale it had.
    static void placeStar(const Ref<Sprite>& star, const Ref<SceneObject>& holder);
};

} // namespace casino
