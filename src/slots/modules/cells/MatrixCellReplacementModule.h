#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

class ParticleTrailController;
class SceneObjectCacher;

/// Sends an overlay, and maybe a trail, to each cell that the server turns into one symbol anywhere on the reels, with
/// feature music and an intro, idle and outro while the reels spin; the cells change once the reels rest.
class MatrixCellReplacementModule : public SlotModule {
public:
    static void describe(Description<MatrixCellReplacementModule>& type);

    static constexpr const char* BASE_GAME_MUSIC_KEY = "reelspin_base";

    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return executeOnReelEnd; }
    Routine executeOnReelsStoppedCallback() override;

    AnimationListController::AnimationInformationList introAnimation;
    AnimationListController::AnimationInformationList manuallyLoopingIdleAnimations;
    AnimationListController::AnimationInformationList outroAnimation;
    Ref<ParticleTrailController> particleTrail;
    Ref<SceneObject> mutateSymbolTemplate;
    std::string MUTATING_SYMBOL_NAME;
    std::string WD_TRANSFORM_SOUND;
    float TIME_BETWEEN_MUTATE_EFFECTS = 0;
    std::string FEATURE_INTRO_MUSIC_KEY = "special_bg";
    std::string FEATURE_END_MUSIC_KEY;

    bool executeOnReelEnd = false;
    List<Shared<SlotSymbol>> replacements;
    List<Ref<SceneObject>> mutatedSymbols;
    bool playingIdleAnimations = false;
    bool readyForOutro = true;

protected:
    void onCreate() override;

    Routine mutateSymbol(Shared<SlotSymbol> symbol, Ref<SceneObject> overlay, int row);
    Routine playLoopingIdleAnimations();

private:
    Shared<SceneObjectCacher> mutatingSymbolCacher;
};

} // namespace casino
