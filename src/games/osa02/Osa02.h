#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class ReelGameBackground;

/// The film machine's base game. It enters a bonus as a scene change: the symbols and the top bar fade, the scenery of
/// the coming bonus shows, the background slides down while the spin panel leaves at the bottom and the wings widen,
/// and only then does the bonus start. Behind the bonus the base game takes back its usual look.
class Osa02 : public SlotBaseGame {
public:
    static constexpr float TIME_FADE_OUT_SYMBOLS = 0.5f;
    static constexpr float TIME_FADE_OUT_OVERLAY = 0.5f;
    static constexpr float POST_FADE_WAIT_TIME = 0.25f;
    static constexpr float TRANSITION_SLIDE_TIME = 2.5f;
    static constexpr float BACKGROUNDS_START_POS = 0.0f;
    static constexpr float BACKGROUNDS_END_POS = -1.3f;
    static constexpr const char* CHALLENGE_SOUND = "IdleBonusOSA02";
    static constexpr const char* FREESPIN_MUSIC = "PickACrowBG";

    static void describe(Description<Osa02>& type);

    void goIntoBonus() override;
    void doSpecialOnBonusGameEnd() override;

    /// From the spin's bonus to its start, and the base game's look back behind it.
    Routine enterBonus();
    void slideBackgrounds(float slideAmount);
    void onBackgroundSlideComplete();
    /// The seconds that the spin panel takes to leave: the slide's, shortened by the share of the screen that its
    /// wings' background covers.
    static float spinPanelSlideTime();

    Ref<SceneObject> symbolCamera;
    Ref<SceneObject> backgrounds;
    Ref<SceneObject> challengeSceneObjects;
    Ref<SceneObject> freespinObjects;
    Ref<ReelGameBackground> backgroundScript;
    bool isSlideComplete = false;

private:
    void restoreBehindBonus();

    /// Set when the bonus has ended, for one that opens no game of its own to wait for.
    bool hasBonusEnded = false;
};

} // namespace casino
