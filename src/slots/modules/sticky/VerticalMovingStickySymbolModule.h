#pragma once

#include "core/scene/Layers.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/modules/sticky/LockingStickySymbolModule.h"

namespace casino {

class PlayingAudio;
class SceneObjectCacher;

/// Locked symbols that wander up and down their reel. While the reels spin each one sways between the top and bottom
/// rows, looping its animation; when they stop it glides to the row that the server gives it and the reel symbol
/// beneath takes its name. New ones arrive behind a fade, with an effect flying to each new cell.
class VerticalMovingStickySymbolModule : public LockingStickySymbolModule {
public:
    static void describe(Description<VerticalMovingStickySymbolModule>& type);

    using ReplacementCell = StandardMutation::ReplacementCell;

    Routine executeOnPreSpin() override;
    Routine executeOnReelsStoppedCallback() override;

    virtual Routine moveStickySymbols(Shared<StandardMutation> mutation);

    bool areNewStickiesAddedThisSpin(const Shared<StandardMutation>& mutation) const;
    /// The rows stay the server's, from the bottom.
    List<ReplacementCell> convertMutationTriggerSymbolNamesToReplacementCellList(
        const Shared<StandardMutation>& mutation) const;
    void stopOscillatingAllStickySymbols();
    void moveNewStickyObjectComplete();

protected:
    void onCreate() override;
    void onDestroy() override;
    Routine mutateBaseSymbols() override;

    Routine moveSymbolToFinalLocation(
        Shared<SlotSymbol> stickySymbol, ReplacementCell targetCell, float movementSpeed, float startDelay);
    Routine oscillateStickySymbolVertically(Shared<SlotSymbol> symbol);
    Routine mutateSlidingStickyToVisibleSymols(Shared<SlotSymbol> symbol);
    Routine loopOutcomeAnimationWhileSymbolMoving(Shared<SlotSymbol> symbol);
    Routine fadeObjectsInOrOutForBackgroundEffectsAnims(float fadeTime, bool isFadingOut);
    Routine handleObjectListFadeForBackgroundEffectsAnims(float fadeTime, bool isFadingOut);
    Routine createAndMoveEffectObjectToSymbolSpawnLocation(float startDelay, ReplacementCell replaceCell);
    Routine playNewStickiesBackgroundEffectsAnims(Shared<StandardMutation> stickyMutation);

    /// Where a symbol on that visible row (from the top) of its reel stands, in the space that the symbol moves in.
    Vec3 rowPosition(const Shared<SlotSymbol>& symbol, int visibleRow) const;
    /// Its position less its template's offset, which its animator adds back.
    static Vec3 motionPosition(const Shared<SlotSymbol>& symbol);
    bool hasFlattenedLook(const Shared<SlotSymbol>& symbol) const;
    void startMoveSound();
    void stopMoveSound();

    float SYMBOL_MOVEMENT_SPEED = 1.0f;
    float SYMBOL_MOVE_START_DELAY = 0;
    std::string AFTER_SYMBOL_SLIDE_MUTATE_POSTFIX;
    AnimationListController::AnimationInformationList newStickySymbolBackgroundEffectsAnims;
    List<Ref<SceneObject>> objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims;
    bool shouldFadeSymbolsForNewStickyBackgroundEffectsAnims = true;
    float OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS = 1.0f;
    AnimationListController::AnimationInformationList fadeOutAnimsForNewStickySymbolEffectsAnims;
    AnimationListController::AnimationInformationList fadeInAnimsForNewStickySymbolEffectsAnims;
    Ref<SceneObject> objectForNewStickySymbolEffectsTemplate;
    Ref<SceneObject> objectForNewStickySymbolEffectsSpawnLocation;
    float OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DELAY = 0;
    float OBJECT_FOR_NEW_STICKY_SYMBOL_EFFECT_MOVE_DUR = 0;
    std::string AFTER_SYMBOL_SLIDE_MUTATE_SOUND;
    bool playAfterSymbolSlideMutateSoundOnlyOnce = true;
    std::string SYMBOL_SLIDE_OR_MOVE_SOUND;
    bool isRestoringOriginalSymbols = true;
    bool isChangingMutatedStuckSymbolLayers = true;
    int changedMutatedStuckSymbolLayer = Layers::ID_SLOT_OVERLAY;

    List<Shared<SlotSymbol>> movedStickySymbol;
    List<Shared<RuxoCoroutine>> stickySymbolOsciallationCoroutines;
    OrderedMap<Shared<SlotSymbol>, Shared<RuxoCoroutine>> loopingOutcomeAnimCoroutine;
    Shared<SceneObjectCacher> newStickySpawnEffectCacher;
    List<Ref<SceneObject>> spawnedNewStickyEffectObjects;
    int numberOfNewStickyEffectObjectsAnimating = 0;
    Ref<PlayingAudio> symbolMovingPlayingAudio;
    List<ReplacementCell> originalSymbolList;
    bool hasPlayedAfterSymbolSlideMutateSound = false;

private:
    void stopLoopingOutcomeAnims();
};

} // namespace casino
