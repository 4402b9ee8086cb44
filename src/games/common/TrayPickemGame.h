#pragma once

#include "bonus/picking/PickingGameBase.h"
#include "platform/math/Vector.h"

#include <utility>

namespace casino {

class PickemOutcome;
class PickemPick;
class UILabelStyle;

/// Three stages in one bonus: five objects, whichever is picked showing the bonus's character and the others the other
/// four; the character's items, of credits, the jackpot as it has grown, or a save; and after a save, a round of
/// trays whose pick ends the bonus or pays the save, raises the jackpot and goes back to the items. The machines give
/// their objects' reveals, names and sounds; the stage is both the round of the pick lists and the stage object.
class TrayPickemGame : public PickingGameBase {
public:
    static void describe(Description<TrayPickemGame>& type);

    static constexpr int NO_STAGE = -1;
    static constexpr int FIRST_STAGE = 0;
    static constexpr int ITEM_STAGE = 1;
    static constexpr int TRAY_STAGE = 2;
    static constexpr int NO_CHARACTER = -1;
    static constexpr int CHARACTER_COUNT = 5;

    static constexpr float TIME_BEFORE_NEXT_STAGE = 1;
    static constexpr float TRAY_STAGE_SHOW_DELAY = 0.25f;
    static constexpr float WAIT_BEFORE_UNLOCKING_INPUT = 0.15f;
    static constexpr float STALL_REVEAL_WAIT = 0.5f;
    static constexpr float JACKPOT_VO_DELAY_TIME = 0.5f;
    static constexpr float JACKPOT_PULSATE_ONE_WAY_TIME = 0.25f;
    static constexpr float PICKME_ANIM_PLAY_TIME = 0.5f;
    static constexpr float TRAY_REVEAL_ANIM_TIME = 1;
    static constexpr const char* REVEAL_OTHER_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* PICKME_SOUND = "rollover_sparkly";

    void setCharacterJackpotStartingValues();
    void generateRandomStallRevealOrder();
    Routine revealRemainingSlots();

    List<Ref<SceneObject>> stageSceneObjects;
    /// The line over each stage that says what to pick, in stage order. The trays are shown over the items, so only
    /// the heading of the last stage shown is: two would stand one above the other and the first would be stale.
    List<Ref<SceneObject>> stageHeadings;
    Ref<UILabelStyle> grayedOutRevealStyle;
    Ref<Label> jackpotAmountText;
    Ref<SceneObject> jackpotAmountScaler;
    Ref<SceneObject> jackpotWinFrameAnimObj;

    int gameCharacter = NO_CHARACTER;
    int gameStage = NO_STAGE;
    List<int> stallCharacterReveals;
    Shared<PickemOutcome> pickemOutcome;
    Shared<PickemPick> savedPick;
    List<int64_t> characterJackpots;
    int64_t currentJackpotAmount = 0;

protected:
    /// The character by the first of its words that the bonus game's name holds; the pick'em outcome of that game;
    /// the first stage; the characters' starting jackpots; and the order of the others on the first stage.
    void setUpTheBonus(const std::string& bonusGame);
    virtual void changeStage(int newStage) = 0;
    /// The stage becomes the new one; false, with nothing changed, when it is so already or is no stage.
    bool enterStage(int newStage, std::string_view name);

    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;
    Routine revealSlot(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick);
    Routine revealRemainingStalls();
    Routine revealRemainingDresses();
    Routine revealRemainingTrays();
    Routine pulsate(Ref<SceneObject> scaler, int numPulses);
    int64_t jackpotOf(int character) const
    {
        return characterJackpots.hasIndex(character) ? characterJackpots[character] : 0;
    }
    /// The jackpot label shows the amount that a jackpot item pays.
    void showJackpotAmount();
    /// The character picked on the first stage: its jackpot becomes the one that the items play for.
    void takeCharacterJackpot(int character);
    /// The not-chosen sound of an object revealed after the pick, left out once the player taps through them.
    void playRevealOtherSound();
    /// The stage objects shown and hidden, in stage order, and the heading of the last one shown.
    void showStages(bool first, bool items, bool trays);
    /// The colliders of the items still to pick.
    void setItemCollidersEnabled(bool isEnabled);
    /// Every tray selectable again for the next tray round, in its idle state when one is named.
    void makeTraysReady(const std::string& idleState, bool isUngrayed);

    // What the machines name and show.
    virtual std::string className() const = 0;
    /// The words that name each character in a bonus game's name, in the order they are looked for.
    virtual List<std::string> characterWords() const = 0;
    virtual List<std::string> paytableNamesOfCharacters() const = 0;
    virtual Routine revealFirstStage(Ref<SceneObject> slot, int character, bool isPick) = 0;
    /// Whether the first stage's object on this slot has shown its character; a slot without one counts as shown.
    virtual bool isFirstStageRevealed(const Ref<SceneObject>& slot) const;
    virtual Routine revealItem(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick) = 0;
    virtual Routine revealTray(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick) = 0;
    /// Between the reveals of the items not picked.
    virtual float itemRevealSpacing() const = 0;
    virtual std::string pickMeState(int stage) const = 0;
    virtual std::string pickMeSound(int stage) const { return PICKME_SOUND; }
    /// After the music has stopped, before the bonus ends.
    virtual void playSummary() = 0;

private:
    /// The scale that a pulsed object had before its first pulse, which its pulses grow and shrink from: a label's
    /// scale is its size, so a pulse to a plain 1.2 would shrink it to a dot.
    Vec3 restScaleOf(const Ref<SceneObject>& scaler);

    List<std::pair<Ref<SceneObject>, Vec3>> restScales;
};

} // namespace casino
