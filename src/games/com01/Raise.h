/*
 * Declares the envelope bonus: its delays, its sound names and the scene objects it switches on.
 * Play rests on a few shared members: one flag that gates presses and cues, one that remembers a
 * raise until the end, and two lists that hold all the envelopes and those not yet picked. Call
 * init before play, since it fetches the outcome and builds the cue timer.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class EnvelopePackage;
class PickemOutcome;
class SkippableWait;

/// Pay envelopes hide credits, a raise that leads on to the machine's wheel with the win so far, or the end.
class Raise : public ChallengeGame {
public:
    static void describe(Description<Raise>& type);

    static constexpr float TIME_PICK_SFX_DELAY = 0.25f;
    // Counted from the same moment as the effect's delay, so the voice follows the sound effect by
    // 1.25 seconds.
    static constexpr float TIME_PICK_VO_DELAY = 1.5f;
    static constexpr float TIME_TO_WAIT_BETWEEN_REVEALS = 0.5f;
    static constexpr float TIME_BEFORE_REVEALS = 0.5f;
    static constexpr float TIME_AFTER_REVEALS = 0.5f;
    static constexpr const char* GAME_OVER = "game_over";
    static constexpr const char* YOU_WANT_A_RAISE = "dtYouWantARaise";
    static constexpr const char* PICK_ENVELOPE = "DuduvidPicksEnvelope";
    static constexpr const char* GET_RAISE_SFX = "DuduvidGetsRaise";
    static constexpr const char* GET_RAISE_VO = "dtWhyCertainlyMyBoy";
    static constexpr const char* GET_GAMEOVER_SFX = "DuduvidRaiseFail";
    static constexpr const char* GET_GAMEOVER_VO = "dtNoRaiseDuduvid";
    static constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";

    void init() override;
    void toggleEnvelopes(bool enable);
    void endGame();

protected:
    void update() override;

private:
    void pickAnEnvelope(const Ref<SceneObject>& selectedEnvelope);
    Routine pickMeAnimCallback();
    Routine envelopeCreditRollup(int64_t bonusCredits, Ref<EnvelopePackage> package);
    Routine revealOtherPicks();
    void createEffect(const Ref<SceneObject>& effectTemplate, const std::string& fieldName, int layer,
        const Ref<EnvelopePackage>& package);
    void placeIcon(const Ref<SceneObject>& first, const Ref<SceneObject>& second, const Ref<EnvelopePackage>& package);

    // All envelopes, in the order in which the leftovers are uncovered at the end.
    List<Ref<EnvelopePackage>> buttonSelections;
    Ref<Label> winLabel;
    Ref<Label> pickAnEnvelopeText;
    Ref<SceneObject> envelope_credits_template;
    Ref<SceneObject> envelope_end_template;
    Ref<SceneObject> envelope_raise_template;
    // Placed on unpicked envelopes that held a raise; the fail icons below do the same for those
    // that held the end.
    Ref<SceneObject> bonusGameWinIcon1;
    Ref<SceneObject> bonusGameWinIcon2;
    Ref<SceneObject> bonusGameFailIcon1;
    Ref<SceneObject> bonusGameFailIcon2;
    Ref<SceneObject> particleWinBox;
    // Shortest pause, in seconds, given to the cue timer; the field below is the longest.
    float minPickMeTime = 1.5f;
    float maxPickMeTime = 4;

    // False until init, during each pick, and for good once a raise or an end is drawn.
    bool acceptInput = false;
    // Set when a raise is drawn and read by endGame to choose between the wheel and closing the
    // bonus.
    bool moveToWheelBonus = false;
    Shared<SkippableWait> revealWait;
    // Optional because it is built in init, from delays that the scene may have set; update checks
    // it before use.
    std::optional<CoroutineRepeater> pickMeController;
    List<Ref<EnvelopePackage>> unselectedButtons;
    // Supplies both the entries for picks and the reveals for envelopes left closed.
    Shared<PickemOutcome> _outcome;
};

} // namespace casino
