/*
 * Declares the module's settings, the hooks that run the reveal and the state that they share
 * during a spin. The hooks meet in featureMutation and reelsFinishedMutating: one holds the reels
 * to expand, the other how many are done. Subclasses can replace the sequence or the reveal of a
 * single reel through the two virtual routines.
 */
#pragma once

#include "media/audio/AudioListController.h"
#include "platform/base/EnumNames.h"
#include "slots/games/SlotModule.h"

namespace casino {

class SceneObjectCacher;
class StandardMutation;

/// An expanding wild over each reel that the server names: an animation over the reel, then a resting final object that
/// covers it until the next spin, and maybe one tall symbol beneath. It plays as each named reel stops, or for all of
/// them once every reel has stopped.
class SymbolExpansionModule : public SlotModule {
public:
    static void describe(Description<SymbolExpansionModule>& type);

    enum class PresentationType { OnSpecificReelStop, OnReelsStop };

    static constexpr const char* MUTATION_TYPE = "symbol_expansion";

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPreSpin() override { return !activeAnimationSymbols.empty(); }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnPreBonusGameCreated() override { return static_cast<bool>(featureMutation); }
    Routine executeOnPreBonusGameCreated() override;
    bool needsToExecuteOnBonusGameEnded() override { return static_cast<bool>(featureMutation); }
    Routine executeOnBonusGameEnded() override;

    PresentationType presentationType = PresentationType::OnReelsStop;
    // Parents for the pooled objects, indexed by the same reel number that the mutation lists. A
    // reel with no entry is skipped but still counted as done.
    List<Ref<SceneObject>> reelObjects;
    Vec3 symbolPositionOffset;
    Vec3 symbolScale;
    std::string STATIC_MUTATED_SYMBOL_NAME = "TW";
    float MUTATE_ANIMATION_LENGTH = 0;
    // Seconds between the starts of two reels, or -1 to wait for each reveal to end. Used only
    // when the reveal plays after all reels have stopped.
    float CUSTOM_TIME_BETWEEN_MUTATION = -1;
    Ref<SceneObject> mutateAnimationSymbolTemplate;
    Ref<SceneObject> mutateFinalSymbolTemplate;
    // The change is made at the end of the reveal itself, beneath the final object.
    bool mutateToTallSymbolOnNextSpin = false;
    // Also sets the tall symbol, but leaves out the final object.
    bool shouldAnimateWithPayline = false;
    float PRE_REVEAL_DELAY = 0;
    std::string REVEAL_VERTICAL_WILD_SOUND_KEY = "basegame_vertical_wild_reveal";
    float REVEAL_VERTICAL_WILD_SOUND_DELAY = 0;
    AudioListController::AudioInformationList revealVOAudioInformationList;

    List<Ref<SceneObject>> activeAnimationSymbols;
    List<Ref<SceneObject>> activeFinalSymbols;
    // Compared with the number of reels in featureMutation; executeOnPreSpin sets it back to 0.
    int reelsFinishedMutating = 0;
    Shared<StandardMutation> featureMutation;

protected:
    void onCreate() override;

    virtual Routine expandSymbolFromMutation(Shared<StandardMutation> mutation);
    // An override must add one to reelsFinishedMutating on every path, early exits included, or
    // the routines that wait for the count never end.
    virtual Routine expandSymbolAt(int reelID);

private:
    void playReveal();
    Shared<StandardMutation> firstMutation() const;
    Ref<SceneObject> takeFrom(const Shared<SceneObjectCacher>& pool, int reel, List<Ref<SceneObject>>& active) const;

    Shared<SceneObjectCacher> mutateAnimationSymbolTemplateCacher;
    Shared<SceneObjectCacher> mutateFinalSymbolTemplateCacher;
    // Passed to ReelHelpers::mutateCounted; the reels-stopped callback goes on once it is back at
    // 0.
    Shared<int> changing = makeShared<int>(0);
};

ENUM_NAMES(SymbolExpansionModule::PresentationType, OnSpecificReelStop, OnReelsStop);

} // namespace casino
