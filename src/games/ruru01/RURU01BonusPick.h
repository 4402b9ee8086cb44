/*
 * Declares the component behind one level, whose fields carry it from update, which fetches the
 * pick, through onPickSelected to revealRemainingPicks and the hand-over to the parent game.
 */
#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/touch/SkippableWait.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class RURU01BonusGame;
class WheelOutcome;
class WheelPick;

/// One level of the store: its items, the pick that the server chose for it and the reveal of the rest.
class RURU01BonusPick : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RURU01BonusPick>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float MIN_TIME_BETWEEN_SHAKES = 2.0f;
    static constexpr float MAX_TIME_BETWEEN_SHAKES = 3.0f;
    static constexpr float WAIT_BEFORE_REVEALS = 0.5f;
    static constexpr float WAIT_AFTER_REVEALS = 1.5f;
    static constexpr const char* REVEAL_WIN_ALL_SOUND = "RevealWinAllBonusRURU01";
    static constexpr const char* WIN_ALL_VOICE = "bgTheLadiesEnjoySleightOfHand";
    static constexpr const char* REGISTER_SOUND = "BonusRegisterRURU01";
    static constexpr const char* MULTIPLIER_VOICE = "cbHowDidYouEvenGetHere";
    static constexpr const char* CLOSED_SOUND = "ClosedRURU01";
    static constexpr const char* REVEAL_OTHERS_SOUND = "reveal_others";

    void onPickSelected(const Ref<SceneObject>& button);
    void enablePicks(bool enable);
    bool isCollectAll(int index) const;
    Routine revealRemainingPicks();
    void endGame();
    void endSummary();

protected:
    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    /// A copy of the template as a child of the text's parent, kept to be destroyed with the level.
    Ref<SceneObject> createUnder(const Ref<SceneObject>& original, const Ref<Label>& text, float z);
    void showText(const Ref<Label>& text, const std::string& value);
    void greyCopy(const Ref<SceneObject>& copy);
    bool isRevealed(int index) const;
    bool isRing() const;

    // Item i here belongs to text i in revealTexts, so the two lists must keep the same order.
    List<Ref<SceneObject>> buttonSelections;
    List<Ref<Label>> revealTexts;
    Ref<SceneObject> collectAllSceneObject;
    Ref<SceneObject> gameOverSceneObject;
    Ref<RURU01BonusGame> bonusGameParent;
    Ref<SceneObject> revealAllEffectTemplate;
    Ref<SceneObject> revealEffectTemplate;

    Shared<WheelOutcome> outcome;
    Shared<WheelPick> pick;
    List<Ref<SceneObject>> createdSceneObjects;
    // Set when the picked entry cannot go on; sends the level to endSummary instead of endGame.
    bool gameOver = false;
    // Item drawn for the last shake; -1 equals no index, so the first draw stands.
    int lastRnd = -1;
    bool nextPickAcquired = false;
    // Stops the shaking once the reveals begin, and is not reset.
    bool isRevealingPicks = false;
    // Seconds to the next shake, drawn anew between 2 and 3 each time.
    float shakeTimer = 0;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    // Stays -1 until the player picks; from 0 up, onPickSelected ignores further clicks.
    int pickedIndex = -1;
};

} // namespace casino
