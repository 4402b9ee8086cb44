/*
 * Ties four game hooks together through per-reel state: game start sizes the lists, the pre-spin
 * hook resets what belongs to one spin, the anticipation hook plays a trigger sound, and the
 * reels-stopped hook finds the mutation and plays it. Marker counts and covered reels outlast a
 * spin; the mutation and the anticipation flag do not.
 */
#pragma once

#include "core/scene/InspectorArrays.h"
#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class StandardMutation;

/// Lights a marker of a reel for each trigger symbol that lands on it, and once the server converts the reel, covers it
/// with a wild that stays for the rest of the game.
class ProgressiveVerticalWildsReplacementModule : public SlotModule {
public:
    static void describe(Description<ProgressiveVerticalWildsReplacementModule>& type);

    static constexpr const char* TRIGGER_SYMBOL_SOUND_KEY = "trigger_symbol";
    static constexpr const char* TRIGGER_SYMBOL_REEL_EFFECT_SOUND_KEY = "trigger_symbol_effect";

    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override { return true; }
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    bool needsToExecuteOnPlayAnticipationSound(int stoppedReel, const AnticipationSymbols& anticipationSymbols,
        int bonusHits, bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    Routine executeOnPlayAnticipationSound(int stoppedReel, AnticipationSymbols anticipationSymbols, int bonusHits,
        bool bonusHit, bool scatterHit, bool twHIT, int layer) override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    // First index is the reel, second the order in which its markers light up.
    Inspector2DSceneObjectArray reelTriggerEndPositions;
    Ref<SceneObject> sparkleTrail;
    // First index is the reel, second the variant, 0 or 1; a missing variant leaves the reel
    // without a visible overlay.
    Inspector2DSceneObjectArray wildExpands;
    // Indexed by variant, not by reel; an empty or missing entry plays nothing.
    List<std::string> wildExpandsSoundKeys;
    std::string TRIGGER_ANIM_NAME;
    std::string TRIGGER_CELEBRATE_ANIM_NAME;
    std::string TRIGGER_CELEBRATE_AUDIO = "trigger_symbol_effect_final";
    float TRIGGER_CELEBRATE_AUDIO_DELAY = 0;
    float TRIGGER_CELEBRATE_ANIM_DURATION = 1;
    std::string WILD_OVERLAY_ANIM_NAME;
    std::string TRIGGER_SYMBOL_ID = "TR";
    std::string MUTATED_SYMBOL_ID = "WD";
    List<AnimationListController::AnimationInformationList> prePlaceEffectAnimationInfo;
    // This time and the next two are only added up, as the pause between the triggers and the
    // overlays.
    float TRAIL_MOVE_TIME = 0.5f;
    float TW_ANIM_DURATION = 1;
    float FS_COUNTER_ANIM_DURATION = 0.7f;
    std::string REVEAL_VERTICAL_WILD_VO_KEY = "freespin_vertical_wild_reveal_vo";
    float REVEAL_VERTICAL_WILD_VO_DELAY = 0;
    std::string TRIGGER_SYMBOL_REEL_EFFECT_FINAL_SOUND_KEY = "trigger_symbol_effect_final";
    bool mutateSymbolsUnderExpandedReel = false;
    bool onlyPlayAnticipationSoundOnce = false;

    // Set by the check for the stopped callback and null from the start of a spin until then.
    Shared<StandardMutation> featureMutation;
    // Markers lit so far on each reel, which is also the index of the next one.
    List<int> reelTriggerCount;
    // True while a reel's overlay is expanding; the stopped callback waits until no entry is true.
    List<bool> isTransforming;
    // Stays true once a reel is covered, so that the symbols under it are replaced after later
    // spins too.
    List<bool> reelHasTransformed;
    int wildOverlayCount = 0;
    bool needsToPlayAnticipationSound = true;

protected:
    Routine showSparkleTrail(int reel, Shared<SlotSymbol> symbol);
    Routine expandWildOn(int reel);
    void twSymbolAnimationDone(Shared<SlotSymbol> symbol);

private:
    bool hasOverlayShowing(int reel) const;
};

} // namespace casino
