/*
 * Declares the drum bonus, whose picks, reveals and ending run as separate routines joined by two
 * flags. The scene references are filled through describe, while init creates the helpers and
 * fetches the outcome.
 */
#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class PlayingAudio;
class SkippableWait;
class WinLabelCounts;

/// Oil drums along a highway hide credits, a pipe bomb that blows up the tanker and collects every drum left, or
/// the patrol that ends the game.
class Tanker : public ChallengeGame {
public:
    static void describe(Description<Tanker>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;

    void init() override;

private:
    void onPickSelected(const Ref<SceneObject>& button);
    void replaceRevealWithCA(const Ref<Label>& revealText, int index, bool gameOverInstead, bool greyOutSprite);
    void startAnimation();
    void waitToEnd();
    void updateCreditsRoll(int64_t value);
    Routine revealRemainingPicks();
    Routine endGame(float delay);
    Routine turnOffCoin(float waitTime, Ref<SceneObject> coin);
    Routine waitToEndLater();

    void flyCoin(const Ref<SceneObject>& button, int index);
    void stopAmbience();
    bool isUnopened(int index) const;

    // This list and the next two are matched by drum index. The pick-me and text lists may be
    // shorter, since their lookups are checked against their length.
    List<Ref<SceneObject>> buttonSelections;
    List<Ref<SceneObject>> buttonPickMeAnimations;
    List<Ref<Label>> revealTexts;
    List<Ref<SceneObject>> pipeBombSequenceObjects;
    Ref<ClipPlayer> tankerDriveAway;
    Ref<ClipPlayer> roadShake;
    Ref<ClipPlayer> lampsFade;
    Ref<SceneObject> pipeBombWinPopup;
    Ref<Label> bigWinText;
    Ref<SceneObject> coinSpinSparkleTrail;
    Ref<Label> winLabel;
    Ref<Label> messageBoxLabel;
    std::string collectAllSpriteName;
    std::string gameEndSpriteName;

    Shared<PickemOutcome> outcome;
    Ref<PlayingAudio> ambientTankerSound;
    // Set by the pick that collects everything; the reveals then add their credits to the payout
    // instead of showing them greyed.
    bool collectAllCredits = false;
    // Holds endGame back until the reveal routine has gone through the drums, or is set directly
    // when a pick fails.
    bool finishedRevealing = false;
    Shared<SkippableWait> revealWait;
    Shared<WinLabelCounts> winCounts;
};

} // namespace casino
