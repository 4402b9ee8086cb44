#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;
class WinLabelCounts;

/// The kitty's climb up a ladder of eleven multipliers: each good pick is paid times the next rung, whose badge flies
/// to the win; the spray bottle pays its own credits unmultiplied and ends the climb, as does the top rung.
class RarivuRivirClimb : public ChallengeGame {
public:
    static void describe(Description<RarivuRivirClimb>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr int MULTIPLIERS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};
    static constexpr int LADDER_STEPS = sizeof(MULTIPLIERS) / sizeof(MULTIPLIERS[0]);
    static constexpr const char* LOSE_SOUND = "KC_tag_reveal_pooper";
    static constexpr const char* PICK_SOUND = "KC_tag_reveal";
    static constexpr const char* PURR_SOUND = "KC_tag_reveal_purr";
    static constexpr const char* VALUE_MOVE = "value_move";
    static constexpr const char* VALUE_LAND = "value_land";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* KITTY_SOUND = "symbol_kitty";

    void init() override;

    /// The sum text of a good pick: its amount, the factor and what they pay.
    static std::string sumText(int64_t credits, int factor);

    int pickCount = 0;

private:
    void onPickSelected(const Ref<SceneObject>& button);
    void updateCreditsRoll(int64_t value);
    Routine doSwapping();
    Routine revealWinningChoice(int index, Shared<PickemPick> pick);
    Routine revealRemainingPicks();
    Routine endGame(float delay);

    void setAllColliders(bool enabled);
    void setLabelAlpha(const Ref<Label>& label, float alpha);
    void showLosingSprite(int index, bool greyed);
    Routine rollTo(int64_t start, int64_t end);

    List<Ref<SceneObject>> buttonSelections;
    List<Ref<Label>> revealTexts;
    List<Ref<Label>> loseLabels;
    List<Ref<SceneObject>> buttonChosenEffects;
    List<Ref<Sprite>> multiplierObjects;
    Ref<SceneObject> multiplierObjectTrail;
    Ref<SceneObject> movingScoreObjectTrail;
    Ref<SceneObject> movingScoreObject;
    Ref<Label> movingScoreObjectText;
    Ref<SceneObject> combinationBurstObject;
    Ref<Label> winLabel;
    Ref<SceneObject> infoObjectA;
    Ref<SceneObject> infoObjectB;
    Ref<SceneObject> infoObjectC;
    List<Ref<SceneObject>> buttonPickMeAnimations;
    std::string gameOverSpriteName = "spray_bottle_m";
    float titleSwapFrequency = 4.5f;

    Shared<PickemOutcome> outcome;
    List<int> pickedIndices;
    bool finishedRevealing = false;
    bool ended = false;
    float lastTimeChanged = 0;
    Shared<SkippableWait> revealWait;
    Shared<WinLabelCounts> winCounts;
};

} // namespace casino
