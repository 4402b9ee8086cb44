/*
 * Holds the names, timings and settings of the weapon pick game. The static constants are fixed
 * for every instance, while the fields at the end are registered in describe and can differ per
 * instance. Strings marked as keys go through Audio::soundMap, whereas the other sound names are
 * handed to Audio as they stand.
 */
#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace casino {

/// The longship's free spins: a pick of weapons opens them, and whichever weapon is picked shows the raider that
/// the spins are stacked with.
class Gen22FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr const char* WEAPON_PICKME_SOUND = "PickMeWeaponViking";
    static constexpr const char* WEAPON_PICK_REVEAL_SOUND = "PickAWeaponRevealSymbolViking";
    static constexpr const char* REVEAL_OTHERS_SOUND = "WeaponRevealOthersViking";
    static constexpr const char* PICK_A_WEAPON_BG_MUSIC = "IdleFreespinViking";
    static constexpr const char* SPIN_STAGE_INTRO_VO_KEY = "freespin_intro_vo";
    static constexpr const char* FREESPIN_INTRO_MUSIC = "IntroFreespinViking";
    static constexpr const char* FREESPIN_BG_MUSIC_KEY = "freespin";
    static constexpr const char* SUMMARY_GAME_NAME = "gen22_free_spin_m1";
    // Passed along with the animation name to the base's nudge, so it has to be kept in step with
    // the length of that animation.
    static constexpr float OBJECT_PICKME_ANIM_LENGTH = 0.8f;
    // Seconds that showPick waits after starting the reveal; a longer animation or voice would run
    // on past the routine's end.
    static constexpr float WAIT_FOR_PICK_REVEAL_DUR = 2.25f;
    static constexpr int CACHED_MAJOR_SYMBOLS = 26;

    static void describe(Description<Gen22FreeSpins>& type);

    void initFreespins() override;
    void beginFreeSpinMusic() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;
    // Not an override: initFreespins starts it as a coroutine of its own.
    Routine showWings();

    std::string OBJECT_PICKME_ANIM_NAME = "pickme";
    // A prefix, not a full state name; the major's type string is appended to it, as it is to the
    // unpicked prefix below.
    std::string OBJECT_REVEAL_MAJOR_ANIM_NAME = "reveal_";
    std::string OBJECT_UNPICKED_MAJOR_ANIM_NAME = "unpicked_";
    List<std::string> WEAPON_PICK_INTRO_VO{"PickAWeaponVO_01_Viking", "PickAWeaponVO_02_Viking"};
    // The order matters: entry 0 belongs to the major whose stageTypeAsInt is 0, and so on.
    List<std::string> MAJOR_SYMBOL_VO_SOUNDS{
        "RevealWeaponVO_01_Viking", "RevealWeaponVO_02_Viking", "RevealWeaponVO_03_Viking", "RevealWeaponVO_04_Viking"};
    List<Ref<SceneObject>> bannerMajorSymbols;
    float MAJOR_SYMBOL_VO_SOUNDS_DELAY = 0;
    float SPIN_STAGE_INTRO_VO_DELAY = 0;
};

} // namespace casino
