#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The apothecary's free spins open with a shelf of potions, each played by its own animator: the one the player
/// picks brews the major that the bonus has chosen, the others, half a second apart, the majors that were not, greyed.
class Gravenna04FreeSpins : public PickMajorFreeSpins {
public:
    static void describe(Description<Gravenna04FreeSpins>& type);

    Gravenna04FreeSpins();

    static constexpr const char* PICK_ME_ANIM_NAME = "pickme";

    void setupStage() override;
    Routine pickMeCallback() override;
    Routine knockerClickedCoroutine(Ref<SceneObject> button) override;

    std::string PICKING_INTRO_VO_NAME = "PortalVOGN04";
    std::string PICKING_BG_MUSIC_NAME = "IdleFreespinGN04";
    std::string PICK_ME_SOUND_NAME = "PickMePotionGN04";
    std::string PICK_SOUND_NAME = "PickAPotionRevealSymbolGN04";
    std::string UNPICKED_SOUND_NAME = "PickAPotionRevealOthersGN04";
    /// -1 until a potion is picked, then its place in the row.
    int pickIndex = -1;
    /// By the major's index, M1 first.
    List<std::string> PICK_ANIM_NAMES;
    List<std::string> UNPICKED_ANIM_NAMES;
    List<std::string> BANNER_ANIM_NAMES;

    List<Ref<Animator>> pickAnimators;
    Ref<Animator> bannerAnimator;

protected:
    Routine revealOthers();
};

} // namespace casino
