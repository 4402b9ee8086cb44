#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class Oz02Hourglass;
class Oz02Multiplier;
class PickemOutcome;
class PickemPick;
class SkippableWait;
class WinLabelCounts;

/// The witch's hourglasses: each winning hourglass is paid times the lit multiplier, which flies onto it and
/// explodes while the next one lights, from 1X up to 15X; the witch's hourglass pays its own credits and ends it.
class Oz02HourglassChallenge : public ChallengeGame {
public:
    static void describe(Description<Oz02HourglassChallenge>& type);

    static constexpr float HOURGLASS_PICKME_TIMER_MIN = 2;
    static constexpr float HOURGLASS_PICKME_TIMER_MAX = 5;
    static constexpr const char* PICK_AN_HOURGLASS = "pick_an_hourglass";
    static constexpr const char* GAME_OVER = "game_over";
    static constexpr const char* MULTIPLICATION_STRING = "{0}_x_{1}_equals_{2}";
    static constexpr float TIME_TO_MOVE_MULTIPLIER = 1;
    static constexpr float TIME_AFTER_HG_UPDATE = 0.25f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr float TIME_GAME_END = 1;
    static constexpr int MULTIPLIERS[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};

    void init() override;

    int pickCount = 0;
    bool isPicking = false;

protected:
    void update() override;

private:
    void onPickSelected(const Ref<SceneObject>& button);
    Routine revealWinningChoice(int index, Shared<PickemPick> pick, Ref<Oz02Hourglass> hgComponent);
    Routine revealLosingChoice(int index, Shared<PickemPick> pick, Ref<Oz02Hourglass> hgComponent);
    Routine revealRemainingPicks();
    Routine endGame();
    Routine rollTo(int64_t start, int64_t end);
    void updateCreditsRoll(int64_t value);

    void setGlows(bool active);
    void showBottomPanel(const std::string& text);
    Ref<Oz02Multiplier> multiplierAt(int index) const;

    Ref<Label> winLabel;
    Ref<Label> bottomPanelLabel;
    Ref<SceneObject> winBoxRollup;
    List<Ref<Oz02Hourglass>> hourglasses;
    List<Ref<Oz02Multiplier>> multipliers;

    Shared<PickemOutcome> outcome;
    float timeForNextPickme = 0;
    Shared<SkippableWait> revealWait;
    Shared<WinLabelCounts> winCounts;
};

} // namespace casino
