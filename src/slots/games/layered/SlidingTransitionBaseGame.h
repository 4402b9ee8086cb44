#pragma once

#include <functional>

#include "core/scene/CommonSceneObject.h"
#include "core/scene/WidgetAlphas.h"
#include "core/text/SdfTextFunctions.h"
#include "slots/games/forced/ForcedOutcomeTables.h"
#include "slots/games/layered/SlidingSlotBaseGame.h"

namespace casino {

class ReelGameBackground;
class SlotSymbol;

/// A sliding base game that stages its way into free spins: once the reels have settled and the bonus symbols have
/// played, the symbols and the scenery fade, a background without reels slides one unit to the left while the top bar
/// leaves and the wings widen, and only then do the free spins begin. Behind the bonus the scenery comes back.
class SlidingTransitionBaseGame : public SlidingSlotBaseGame {
public:
    static constexpr float TIME_FADE_OUT_SYMBOLS = 1.0f;
    static constexpr float REELLESS_BKG_START_X_POS = 0.5f;
    static constexpr float REELLESS_BKG_END_X_POS = -0.5f;
    /// The longest that the transition waits for one reel to say that it has stopped.
    static constexpr float MAX_REEL_STOP_WAIT = 0.5f;

    static void describe(Description<SlidingTransitionBaseGame>& type);

    void reelsStoppedCallback() override;
    Routine onBonusGameEndedCorroutine() override;
    void touchKey(KeyCode keyCode) override;

    Routine reelsStoppedCoroutine();
    Routine doFreeSpinsTransition();
    void slideBackgrounds(float slideAmount);
    void onBackgroundSlideComplete();
    /// The alpha that the frame-by-frame fade sets after that much time: 1 less the time while it is under a second,
    /// which may go below 0 on its last step, then 0.
    static float fadeAlphaAfter(float elapsedBeforeFrame, float frameTime);

    Ref<SceneObject> foregroundReels;
    /// Its parent is the scenery that fades; the background itself stays and slides.
    Ref<SceneObject> reellessBackground;
    Ref<ReelGameBackground> backgroundScript;

    ForcedOutcomeTable M1LHS;
    ForcedOutcomeTable M1Middle;
    ForcedOutcomeTable M1RHS;
    ForcedOutcomeTable M2LHS;
    ForcedOutcomeTable M3LHS;
    ForcedOutcomeTable M4LHS;

    CommonSceneObject::MaterialAlphaMap backgroundAlphaMap;
    CommonSceneObject::MaterialAlphaMap foregroundAlphaMap;
    bool isTransitionComplete = false;

    /// The pictures and texts of the machine, drawn as widgets beside the materials, with their alphas before the
    /// fade: the scenery, the frame and the backings of the reel layers go out together.
    struct FadedPart {
        Ref<SceneObject> root;
        WidgetAlphas::AlphaMap widgets;
        SdfTextFunctions::AlphaMap texts;
    };
    List<FadedPart> fadedParts;

protected:
    struct Timing {
        float slideTime = 2.0f;
        float wingExpandTime = 1.5f;
        /// Between the transition's start and the fade.
        float preFadeWait = 0;
    };

    explicit SlidingTransitionBaseGame(Timing timing);

    /// The six keys' tables under the machine's key, the keys' tiers in the order of the keys.
    void buildForcedOutcomes(const std::string& gameKey, const int (&tierIds)[6]);

    /// A bonus that is not free spins, which goes on without the transition.
    virtual void onOtherBonus() {}
    /// Free spins won, before the bonus symbols play.
    virtual void beforeBonusEffects() {}
    /// The bonus symbols have played.
    virtual void afterBonusEffects() {}
    /// The transition's first step: its music and voice, and whatever goes at once.
    virtual void startTransition() = 0;
    /// The scenery that fades, apart from the background without reels: by default that background's parent.
    virtual Ref<SceneObject> fadingScenery() const;
    /// The symbols leave as the scenery fades, and come back with it; by default they fade out and in.
    virtual void hideSymbols();
    virtual void showSymbols();
    /// Scenery of the machine's own that the free spins hide, and that the restore shows again.
    virtual void hideForFreeSpins() {}
    virtual void showAfterBonus() {}
    /// Whether the scenery is put back after this bonus game.
    virtual bool shouldRestoreAfterBonus() { return true; }
    virtual void afterRestore() {}

    /// Every symbol of every reel of every layer, with the animators that the fades work on.
    void forEachSymbol(const std::function<void(const Shared<SlotSymbol>&)>& visit) const;

private:
    void setSceneryAlpha(float alpha);
    void recordFadedParts();
    Routine fadeScenery();
    void restoreScenery();

    Timing timing;
};

} // namespace casino
