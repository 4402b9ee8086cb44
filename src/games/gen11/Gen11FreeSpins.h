/*
 * Declares the tiger free spins as a set of overrides on the shared pick-a-major game. Sounds,
 * state prefixes and waits are constants, while the banner objects, background, voice lines and
 * their delays are fields registered by `describe`.
 */
#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace casino {

class ReelGameBackground;

/// The temple's free spins: a pick of keys opens them, and whichever key is picked shows the tiger that the spins
/// are stacked with, while the others show the rest of the temple's guardians.
class Gen11FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr const char* PICKME_ANIM = "pickme";
    // Joined at run time with the stage type's text, as is the unpicked prefix below.
    static constexpr const char* REVEAL_ANIM_PREFIX = "reveal_";
    static constexpr const char* UNPICKED_ANIM_PREFIX = "unpicked_";
    static constexpr const char* PICKME_SOUND = "PickMeKey";
    static constexpr const char* REVEAL_SOUND = "PickAKeyRevealSymbol";
    // Names ending in `_KEY` go through `Audio::soundMap` first; the other sound names are passed
    // on directly.
    static constexpr const char* REVEAL_OTHERS_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* PICK_STAGE_MUSIC = "IdleFreespinTiger";
    static constexpr const char* PICK_STAGE_VO = "PickAKeyVOTiger";
    static constexpr const char* SPIN_STAGE_INTRO_VO = "FreespinIntroVOTiger";
    static constexpr const char* INTRO_MUSIC = "IntroFreespinTiger";
    static constexpr const char* FREESPIN_MUSIC_KEY = "freespin";
    static constexpr const char* SUMMARY_VO = "FreespinSummaryVOTiger";
    static constexpr float PICKME_WAIT = 0.8f;
    static constexpr float REVEAL_WAIT = 0.867f;
    static constexpr int CACHED_MAJOR_SYMBOLS = 26;

    static void describe(Description<Gen11FreeSpins>& type);

    void initFreespins() override;
    void gameEnded() override;
    void beginFreeSpinMusic() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;

    List<Ref<SceneObject>> bannerMajorSymbols;
    // May be left unset; the wings are then not forced on.
    Ref<ReelGameBackground> backgroundScript;
    // With the default of 0 the three delays add no pause before their voice lines.
    float SPIN_STAGE_INTRO_VO_DELAY = 0;
    float SUMMARY_VO_DELAY = 0;
    float MAJOR_SYMBOL_VO_SOUNDS_DELAY = 0;
    // Indexed by `stageTypeAsInt`, so the order matters: 0 takes the first line and 3 the last,
    // while 4 plays none.
    List<std::string> MAJOR_SYMBOL_VO_SOUNDS{"TTIAmTheQueenOfTheTemple", "TTMyBengalWarriorServesMeWell",
        "TTSiberianTigressWatchesOverTheTreasure", "TTLittleOneEnsuresFutureOfTemple"};
};

} // namespace casino
