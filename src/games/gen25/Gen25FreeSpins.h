/*
 * Declares the canoe pick game's hooks into the pick-a-major base, with its sound names, state
 * names and timings. Nearly everything is a static constant shared by all instances; only the four
 * delays at the end are instance data, and describe registers just those.
 */
#pragma once

#include "slots/games/variants/PickMajorFreeSpins.h"

namespace casino {

/// The lighthouse's free spins: a pick of canoes by the waterfall opens them, and whichever canoe is picked carries
/// the symbol that the spins are stacked with. Its sounds are the game's own mapped keys.
class Gen25FreeSpins : public PickMajorFreeSpins {
public:
    static constexpr const char* OBJECT_PICKME_ANIM_NAME = "pickme";
    // A prefix completed by the symbol's type string; the unpicked prefix below it is used the
    // same way.
    static constexpr const char* OBJECT_REVEAL_MAJOR_ANIM_NAME = "reveal_";
    static constexpr const char* OBJECT_UNPICKED_GRAY_ANIM_NAME = "reveal_unpicked_";
    // Given to the nudge together with the pickme state, so change it when that animation's length
    // changes.
    static constexpr float OBJECT_PICKME_ANIM_LENGTH = 0.8f;
    // The time showPick waits after it has started the reveal state.
    static constexpr float OBJECT_REVEAL_MAJOR_ANIM_LENGTH = 0.3f;
    // This name and the two waterfall names go to Audio unchanged. The constants ending in KEY are
    // looked up in the sound map first, so the two kinds cannot be swapped.
    static constexpr const char* REVEAL_STINGER = "PickACanoeRevealSymbol";
    static constexpr const char* WATERFALL_TOP_SOUND = "WaterfallAmbienceTopJCats";
    static constexpr const char* WATERFALL_BOTTOM_SOUND = "WaterfallAmbienceBottomFreespinJCats";
    static constexpr const char* PORTAL_BG_KEY = "bonus_portal_bg";
    static constexpr const char* PORTAL_INTRO_VO_KEY = "bonus_intro_vo";
    static constexpr const char* PICK_ME_SOUND_KEY = "bonus_portal_pickme";
    static constexpr const char* OBJECT_PICKED_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* REVEAL_OTHERS_KEY = "bonus_portal_reveal_others";
    static constexpr const char* TRANSITION_SOUND_KEY = "bonus_portal_transition_freespins";
    static constexpr const char* INTRO_FREESPIN_KEY = "freespinintro";
    static constexpr const char* FREESPIN_INTRO_VO_KEY = "freespin_intro_vo";
    static constexpr const char* FREESPIN_BG_KEY = "freespin";
    static constexpr const char* FREESPINS_SUMMARY_VO_KEY = "freespin_summary_vo";
    static constexpr const char* PRESPIN_IDLE_KEY = "prespin_idle_loop";
    // The count given to cacheSymbolsToPool for the symbol the spins are stacked with.
    static constexpr int CACHED_MAJOR_SYMBOLS = 26;

    static void describe(Description<Gen25FreeSpins>& type);

    void initFreespins() override;
    void setupStage() override;
    void gameEnded() override;
    void beginFreeSpinMusic() override;
    Routine pickMeCallback() override;
    Routine showPick(Ref<SceneObject> button) override;
    Routine showReveal(Ref<SceneObject> button) override;
    Routine transitionIntoStage2() override;

    // Used when a canoe is picked. At the default of 0 this sound is requested with no delay after
    // the stinger.
    float MAJOR_SYMBOL_VO_SOUNDS_DELAY = 0;
    float SUMMARY_VO_DELAY = 0;
    float WATERFALL_TOP_DELAY = 0;
    float WATERFALL_BOTTOM_DELAY = 0;
};

} // namespace casino
