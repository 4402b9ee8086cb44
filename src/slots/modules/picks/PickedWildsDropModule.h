#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"
#include "slots/games/SlotModule.h"

#include <optional>

namespace platform {
class Animator;
}

namespace casino {

/// What the pick stages in front of a free spin share: the wilds of the pick counted onto the reels one by one, an
/// effect dropping onto a reel for each (one at a time on a reel), the land effect that slides off and is kept for
/// the next wild, the reel's flash, and at the end of the free spins the strip wilds taken off again.
///
/// The server writes the wilds into the strips itself, through the pick mutation, so that they stay for the rest of
/// the free spins; this only shows them arriving.
class PickedWildsDropModule : public SlotModule {
public:
    static constexpr float TIME_BETWEEN_WILD_COUNT_TICKS = 0.1f;
    static constexpr float WAIT_AFTER_REEL_FLASH = 0.5f;

    static void describe(Description<PickedWildsDropModule>& type);

    bool needsToExecuteOnGameEnd() override { return true; }
    Routine executeOnGameEnd() override;
    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>&) override { return true; }
    /// The counter tells the wilds from the start, before the first pick has added any.
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>&) override { showWildsAdded(totalWildsAdded); }

    virtual Routine playReelFlashAnimation(int reelIndex);
    virtual Routine placeAndSlideSymbolOff(Vec3 effectLocalPos, int reelIndex);
    virtual void playSymbolLandEffectAnim(Ref<SceneObject> symbolLandEffect);

    void resetSymbolDroppedOnReelFlags();
    bool areAnyDropSymbolsStillOnTheReels() const;

    float minPickMeTime = 1.5f;
    float maxPickMeTime = 4;
    Ref<SceneObject> symbolEffectTemplate;
    Ref<SceneObject> symbolLandEffectTemplate;
    List<Ref<Animator>> reelFlashAnimators;
    Ref<SceneObject> reelShroud;
    Ref<SceneObject> pickGameShroud;
    float symbolLandEffectEndY = -3;
    float symbolLandEffectSecondsPerUnit = 0.5f;
    bool isDestroyingDropEffectAfterFlash = true;
    Ease dropEffectEaseType = Ease::OutExpo;
    float dropEffectTime = 1.2f;
    float WAIT_BEFORE_SLIDING_SYMBOL_LAND_EFFECT_OFF = 0.75f;
    std::string FLASH_ANIM_NAME = "flash";
    std::string LAND_ANIM_NAME = "anim";

protected:
    void onCreate() override;

    /// The pick-me animation of one pick object, which the stage's timer starts now and then.
    virtual Routine pickMeAnimCallback() = 0;
    /// One wild's effect on its reel. It marks the reel while it runs.
    virtual Routine dropSymbolEffectOnReel(int reelIndex) = 0;
    virtual void showWildsToAdd() = 0;

    /// The stage's own frames until its last reveal: the pick-me timer runs on them. Then it closes after that many
    /// frames more.
    Routine holdPickStageOpen(int framesBeforeClose);
    virtual Routine cleanupPickStage() = 0;

    /// The first mutation of an outcome, as the stage reads it whatever its type.
    static Shared<JSON> firstMutationOf(const Shared<SlotOutcome>& outcome);
    /// Counts `wildsToAdd` down onto the reels of these strip positions, one list for each reel.
    Routine countWildsOntoReels(List<List<int>> wildPositions);
    /// The free spins' counter holds the wilds added so far, never the spins left, which no pick tells before the
    /// last: its caption says so, and a spin's start, which counts a spin off, does not leave a spin count there.
    static void showWildsAdded(int total);
    /// A last-spin pick: no spin is left after this one, and the counter goes on telling the wilds added.
    void endFreeSpinsAfterThisSpin();

    int wildsToAdd = 0;
    /// Never reset: the spin counter of the free spins shows how many wilds there are in all.
    int totalWildsAdded = 0;
    bool pickStageOver = false;
    bool isInputEnabled = true;
    List<bool> isSymbolDroppedOnReel;
    List<Ref<SceneObject>> freeSymbolLandEffectList;
    std::optional<CoroutineRepeater> pickMeController;
};

} // namespace casino
