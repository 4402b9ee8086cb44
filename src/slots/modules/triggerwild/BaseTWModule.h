#pragma once

#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"

namespace casino {

class PlayingAudio;

/// A trigger wild that lands on the trigger reel sends a wild flying to every cell of the server's trigger grid, and
/// each cell it reaches turns into the wild; at the end the trigger itself may become another symbol.
class BaseTWModule : public SlotModule {
public:
    static void describe(Description<BaseTWModule>& type);

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPreSpin() override { return triggerWildsFound; }
    Routine executeOnPreSpin() override;

    /// The trigger wild on the trigger reel, when the reel is heading for one.
    Shared<SlotSymbol> getTWSymbol();
    /// One flight to the cell on that reel and row from the bottom.
    Routine placeTWAnimationAndPlay(int mutationReelIndex, int symbolIndex, Shared<SlotSymbol> twSymbol);

    /// An index of the engine's reel array, from 0.
    int TRIGGER_REEL = 2;
    float TIME_BETWEEN_MUTATIONS = 0;
    float MUTATION_ANIMATION_LENGTH = 0;
    float PRE_MUTATIONS_WAIT = 0;
    float POST_MUTATIONS_WAIT = 0;
    float TWEEN_TIME = 0;
    Vec3 tweenOffset;
    float PRE_MUTATION_SYMBOL_RELEASE_DELAY = 0;
    std::string mutatingWdName = "WD";
    std::string twPaylineSymbolOutcomeName;
    bool PLAY_TW_ANIMATION_ON_OVERLAY = false;
    std::string TW_SYMBOL_LAND_SOUND = "trigger_symbol";
    std::string TW_SYMBOL_LAND_VO = "tw_symbol_vo";
    std::string TW_SYMBOL_ANIMATE_SOUND = "trigger_symbol_fanfare";
    std::string TW_SYMBOL_ANIMATE_VO = "tw_effect_land_vo";
    std::string TW_SYMBOL_PRE_MUTATE_SOUND;
    float TW_SYMBOL_PRE_MUTATE_SOUND_DELAY = 0;
    std::string TW_SYMBOL_MUTATE_SOUND = "trigger_symbol_effect";
    float TW_SYMBOL_MUTATE_SOUND_DELAY = 0;
    std::string TW_SYMBOL_MUTATE_ANIM_SOUND = "trigger_symbol_effect";
    std::string TW_SYMBOL_MUTATE_END_SOUND = "tw_effect_land3";
    float MUTATE_END_SOUND_DELAY = 0;
    std::string TW_FEATURE_FINISH_FANFARE = "tw_final_symbol_transform";
    std::string TW_FEATURE_FINISH_VO = "tw_sequence_end_vo";
    float TW_FEATURE_FINISH_FANFARE_DELAY = 0;
    bool playOneTWMutationSoundAtATime = false;
    float TW_OUTCOME_ANIM_LENGTH = 1.333f;

protected:
    bool triggerWildsFound = false;
    Ref<PlayingAudio> currentPlayingMutationsound;
    /// Flights whose cell has not changed yet: the wins wait for them.
    int flightsUnderWay = 0;

private:
    void playMutateSound();
};

} // namespace casino
