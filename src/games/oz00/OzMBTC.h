/*
 * Declares a bonus whose two stages share one touch gate, one payout display and one set of
 * coroutines. The scene supplies the object lists, and the code pairs them by index: a needle stop
 * selects an icon, its effect, its angle and its message, while a ring position selects a sizer,
 * label, glow and effect anchor. The underscored members hold the progress of the game being
 * played.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/math/Color.h"

namespace platform {
class Atlas;
class Font;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;
class VisualEffectComponent;
class WheelPick;
class WinLabelCounts;

/// Hats hide credits, four objects that swing a meter's needle and light their icons, or the witch who ends the
/// game; with all four found the curtain opens on a ring of prizes that a lever's chasing light picks from.
class OzMBTC : public ChallengeGame {
public:
    static void describe(Description<OzMBTC>& type);

    static constexpr const char* PICK_AGAIN = "pick_again";
    // The needle stop for the witch, one past the four objects; it is valid for METER_ANGLES but
    // not for METER_LOCALIZATIONS.
    static constexpr int GAMEOVER_INDEX = 4;
    static constexpr const char* OPENING_TITLE = "highlight_all_four_objects_to_open_the_curtain";
    static constexpr const char* GAME_OVER = "game_over";
    static constexpr float TIME_BETWEEN_REVEALS = 0.125f;
    static constexpr float TIME_METER_MOVE = 0.5f;
    static constexpr float TIME_METER_FINISH = 1.0f;
    static constexpr float TIME_REVEAL_ANIMATION = 0.5f;
    static constexpr float TIME_LEVER_PULLED_DOWN = 1.0f;
    static constexpr float TIME_LEVER_PULLED_RIGHT = 0.5f;
    static constexpr float TIME_BETWEEN_WHEEL_LIGHTS = 0.5f;
    static constexpr float TIME_AFTER_STAGE_TWO_ENDS = 1.0f;
    static constexpr float STAGE_TWO_STARTUP_TIME = 0.5f;
    static constexpr float METER_REVEAL_SOUND_DELAY = 1.0f;
    static constexpr const char* OPENING_SOUND = "wziamozthegreatandpowerful";
    static constexpr const char* PICK_SOUND = "MBC_pick_hat";
    static constexpr const char* REVEAL_NUMBER = "MBC_reveal_number";
    static constexpr const char* METER_SOUND = "MBC_scalemeter_short";
    static constexpr const char* GAMEOVER_PICKED = "ww_laughs";
    static constexpr const char* HEART_REVEALED_SOUND = "pmwhatuneedisatestimonial";
    static constexpr const char* DIPLOMA_REVEALED_SOUND = "pmwhatuneedisadiploma";
    static constexpr const char* MEDAL_REVEALED_SOUND = "pmwhatuneedisamedal";
    static constexpr const char* SLIPPERS_REVEALED_SOUND = "pmwhatuneedisaconsultation";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* STAGE_TWO_BACKGROUND_MUSIC = "MBC_curtain_bg";
    static constexpr const char* STAGE_TWO_OPENING_SOUND = "MBC_pull_curtain";
    static constexpr const char* LEVER_PULLED_DOWN = "MBC_lever_front_back";
    static constexpr const char* LEVER_PULLED_RIGHT = "MBC_lever_left_right";
    static constexpr const char* ELECTIRCAL_BUZZING = "MBC_arc_left";
    static constexpr const char* FINAL_LIGHT_SOUND = "MBC_reveal_gauge_flourish";
    // Needle angles in degrees by stop: the four objects first, then upright for the end of the
    // game. The order must match the messages below and the card and voice tables in the source
    // file, or the needle would point at one object while another is announced.
    static constexpr float METER_ANGLES[] = {65, 35, -35, -65, 0};
    static constexpr const char* METER_LOCALIZATIONS[] = {
        "heart_pays_{0}", "diploma_pays_{0}", "courage_pays_{0}", "slippers_pays_{0}"};

    void init() override;
    void updateRevealingAlpha(float alpha);
    void colorUnrevealedPieces(Color color);
    void createPickLabel(const Ref<SceneObject>& go, const Shared<PickemPick>& pick, bool isFailed);
    void updateCreditsRoll(int64_t value);

protected:
    void update() override;

private:
    void pieceClicked(const Ref<SceneObject>& go);
    void leverClicked();
    Routine revealPiece(Ref<SceneObject> go, Shared<PickemPick> pick, bool isFailed);
    Routine rollCredits(int64_t addAmount);
    Routine showWheelResults();
    Routine swingNeedle(int stop);
    Ref<Sprite> createCard(const Ref<SceneObject>& go);
    /// The width that a piece's revealed figure may take.
    float pickLabelWidth(const Ref<SceneObject>& go) const;
    void openLeverStage(const Shared<PickemPick>& lastPick);
    Ref<SceneObject> stage(int index) const;

    // Entry 0 is the stage with the pieces, entry 1 the stage with the lever.
    List<Ref<SceneObject>> stages;
    Ref<SceneObject> needlePivot;
    Ref<Label> messageLabel;
    List<Ref<Label>> winningsAmountLabels;
    List<Ref<SceneObject>> meterIcons;
    List<Ref<VisualEffectComponent>> meterIconVfx;
    List<Ref<SceneObject>> pieces;
    Ref<Transform> revealedParent;
    // The length of this list sets the number of ring positions the light runs over.
    List<Ref<SceneObject>> wheelValueSizers;
    List<Ref<Label>> wheelValueLabels;
    List<Ref<Sprite>> wheelGlows;
    List<Ref<SceneObject>> wheelGlowVfxAnchors;
    Ref<SceneObject> wheelGlowVfxTemplate;
    Ref<SceneObject> wheelGlowWinVfxTemplate;
    Shared<Font> revealFont;
    Ref<Sprite> leverSprite;
    Ref<Sprite> leverGlow;
    Ref<Label> tapLevelLabel;
    Ref<SceneObject> handleParent;
    Ref<SceneObject> lightsParent;
    Ref<SceneObject> pieceSheenTemplate;
    float pieceSheenDelay = 2;
    Ref<SceneObject> meterVfxTemplate;
    Shared<Atlas> MBTCAtlas;

    // Played by ring position, wrapping round when the positions outnumber the sounds.
    List<std::string> LIGHTSOUNDS = {"MBC_gaugelight_hi_L", "MBC_gaugelight_hi_R", "MBC_gaugelight_mid_R",
        "MBC_gaugelight_lo_R", "MBC_gaugelight_lo_L", "MBC_gaugelight_mid_L"};
    // True only while a pick or a pull of the lever may be accepted.
    bool _isWaitingForTouch = true;
    bool _autoMode = false;
    // Starts as a copy of pieces and shrinks with each reveal; the sheen, the dimming and the
    // closing reveals draw on it.
    List<Ref<SceneObject>> _unrevealedPieces;
    // Needle stops not yet given to a found object.
    List<int> _unusedMeters;
    // The sprite that the alpha tween acts on; null after a greyed reveal.
    Ref<Sprite> _revealingPiece;
    Shared<SkippableWait> revealWait;
    Shared<PickemOutcome> _pickemOutcome;
    // The ring's result, null until one is found; leverClicked does nothing without it.
    Shared<WheelPick> _wheelPick;
    // Seconds until the next sheen, counted down only while input is accepted.
    float _pieceSheenTimer = 0;
    Shared<WinLabelCounts> winCounts;
};

} // namespace casino
