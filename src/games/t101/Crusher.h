/*
 * Declares a pick bonus in which a touched button leads to a coin for one of five jackpots. The
 * scene supplies a pip list and a value bar per jackpot, while the CrusherGameInfo list holds
 * records that tie such parts to thresholds and counts. Routines carry the timed steps, and the
 * tween and wait constants set their pace.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/base/EnumNames.h"

namespace platform {
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class CrusherGameInfo;
class PickemOutcome;
class SkippableWait;

/// Coins show the faces of five jackpots and fly to their pips; the first jackpot whose pips fill is won, and the
/// robot's, which needs three, lowers a crusher onto the robot with each of them.
class Crusher : public ChallengeGame {
public:
    static void describe(Description<Crusher>& type);

    enum class CrusherJackpotEnum { QorvexCoin, Duvu, Rured, Brakkus, Zezadeveri };

    static constexpr float BAR_TWEEN_TIME = 1;
    static constexpr float COIN_TWEEN_TIME = 0.65f;
    static constexpr float CRUSHER_TWEEN_TIME = 0.5f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    // Heights for the crusher, falling by 200 and then by 300; an index must stay within 0 to 2,
    // as it must for the robot sprites below.
    static constexpr float CRUSHER_Y_COORDS[] = {700, 500, 200};
    // Five names in the order of CrusherJackpotEnum, so Duvu, value 1, matches the second entry. A
    // new or moved enumerator needs the same change here.
    static constexpr const char* REVEAL_SPRITE_NAMES[] = {"T1common_pickcoin_M", "T1commonDialogue_duvu_M",
        "T1commonDialogue_rured_M", "T1commonDialogue_brakkus_M", "T1commonDialogue_t1000_M"};
    static constexpr const char* ROBOT_SPRITE_NAMES[] = {
        "T1common_zezadeveri1_M", "T1common_zezadeveri2_M", "T1common_zezadeveri3_M"};
    static constexpr const char* PAYTABLE_NAME = "t1_common_t2";

    void init() override;

private:
    void onPickSelected(const Ref<SceneObject>& button);
    void onSkullArrived();
    // The button is taken by value so that the suspended routine holds its own reference; a
    // reference to the caller's variable could dangle after the first wait.
    Routine handlePick(Ref<SceneObject> button);
    Routine changeRobotCrusher();
    Routine rollup(int jackpotIndex);
    Routine revealRemainingPicks();
    Routine turnOffCoin(float waitTime, Ref<SceneObject> coin);

    void makeJackpots();
    static int jackpotOf(const std::string& pick);
    static void setSprite(const Ref<SceneObject>& object, const std::string& name);

    List<Ref<SceneObject>> buttonSelections;
    List<Ref<ClipPlayer>> buttonPickMeAnimations;
    List<Ref<SceneObject>> qorvexPips;
    List<Ref<SceneObject>> duvuPips;
    List<Ref<SceneObject>> ruredPips;
    List<Ref<SceneObject>> brakkusPips;
    List<Ref<SceneObject>> zezadeveriPips;
    Ref<SceneObject> qorvexValueBar;
    Ref<SceneObject> duvuValueBar;
    Ref<SceneObject> ruredValueBar;
    Ref<SceneObject> brakkusValueBar;
    Ref<SceneObject> zezadeveriValueBar;
    List<Ref<Label>> progressiveLabels;
    Ref<SceneObject> winPopup;
    Ref<ClipPlayer> winboxLightningAnimation;
    Ref<SceneObject> crusher;
    Ref<Sprite> robotJunk;
    Ref<ClipPlayer> crusherLightningAnimation;
    Ref<Label> winLabel;
    Ref<SceneObject> instructionLabel;
    Ref<SceneObject> coinSpinSparkleTrail;
    Ref<SceneObject> crusherAreaSkull;
    Ref<SceneObject> zezadeveriWinSkull;

    List<Ref<SceneObject>> enabledButtons;
    int robotStateIndex = 0;
    Shared<PickemOutcome> _outcome;
    List<Shared<CrusherGameInfo>> crusherGameInfo;
    Shared<SkippableWait> revealWait;
    Vec3 skullStart;
};

ENUM_NAMES(Crusher::CrusherJackpotEnum, QorvexCoin, Duvu, Rured, Brakkus, Zezadeveri);

} // namespace casino
