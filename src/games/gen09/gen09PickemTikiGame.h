/*
 * Declares the tiki picking game and the tables that give each character its animation states and
 * voice. One number from 0 to 4 ties them together: it indexes these arrays, the title and icon
 * lists, and the faces under each pick object. The wheel sets the selection beforehand, and the
 * routines look it up through one bounds-checked accessor.
 */
#pragma once

#include "bonus/picking/PickingGameUsingPickemOutcome.h"

#include <array>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class MultiLabel;
class PickemPick;
class UILabelStyle;

/// The picks after the tiki wheel: each shows credits, or the character that the wheel chose, which wins its jackpot.
class gen09PickemTikiGame : public PickingGameUsingPickemOutcome {
public:
    static void describe(Description<gen09PickemTikiGame>& type);

    // The values serve as indexes, so their order has to match the arrays below and the lists of
    // titles and icons. The wheel casts the number from its own table to this type.
    enum class CharacterEnum : int { None = -1, RuraruWitch = 0, Dorothy = 1, TinMan = 2, Lion = 3, Scarecrow = 4 };
    // Sizes each table. An array given fewer names than this still compiles and ends in null
    // pointers, so a new character needs an entry in every one.
    static constexpr int CHARACTER_COUNT = 5;

    static constexpr const char* PICKEM_BG_MUSIC = "PickBgTiki";
    static constexpr const char* ITEM_PICKED_SOUND = "MonkeyPickTiki";
    static constexpr const char* REVEAL_CHARACTER_ICON_SOUND = "WheelSpinRevealMatchingCharacter";
    static constexpr const char* REVEAL_CREDITS_SOUND = "WheelSpinRevealCreditTiki";
    static constexpr const char* REVEAL_OTHER_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* PICKS_REMAINING_LOC_STRING = "{0}_picks_remaining";
    static constexpr const char* ONE_PICK_REMAINING_LOC_STRING = "1_pick_remaining";

    static constexpr std::array<const char*, CHARACTER_COUNT> PICKME_ANIM_NAMES{"GEN09_WB_PickingObject_Chief_PickMe",
        "GEN09_WB_PickingObject_Sprock_PickMe", "GEN09_WB_PickingObject_Biff_PickMe",
        "GEN09_WB_PickingObject_Rudmer_PickMe", "GEN09_WB_PickingObject_heatchliff_PickMe"};
    static constexpr std::array<const char*, CHARACTER_COUNT> STILL_ANIM_NAMES{"GEN09_WB_PickingObject_Chief_Still",
        "GEN09_WB_PickingObject_Sprock_Still", "GEN09_WB_PickingObject_Biff_Still",
        "GEN09_WB_PickingObject_Rudmer_Still", "GEN09_WB_PickingObject_heatchliff_Still"};
    static constexpr std::array<const char*, CHARACTER_COUNT> REVEAL_ICON_ANIM_NAMES{
        "GEN09_WB_PickingObject_Chief_Reveal Chief", "GEN09_WB_PickingObject_Sprock_Reveal Sprock",
        "GEN09_WB_PickingObject_Biff_Reveal Biff", "GEN09_WB_PickingObject_Rudmer_Reveal Rudmer",
        "GEN09_WB_PickingObject_heatchliff_Reveal heathcliff"};
    static constexpr std::array<const char*, CHARACTER_COUNT> REVEAL_NUMBER_ANIM_NAMES{
        "GEN09_WB_PickingObject_Chief_Reveal Numbers", "GEN09_WB_PickingObject_Sprock_Reveal Numbers",
        "GEN09_WB_PickingObject_Biff_Reveal Numbers", "GEN09_WB_PickingObject_Rudmer_Reveal Numbers",
        "GEN09_WB_PickingObject_heatchliff_Reveal Numbers"};
    // The digits in the names do not follow the index: 1 plays M1Tiki just as 0 does, and 4 plays
    // M2Tiki.
    static constexpr std::array<const char*, CHARACTER_COUNT> CHARACTER_VO_SOUNDS{
        "M1Tiki", "M1Tiki", "M3Tiki", "M4Tiki", "M2Tiki"};

    using PickingGameUsingPickemOutcome::init;
    // Declaring an init here would hide the base's other overloads of that name; the using line
    // above keeps them callable.
    void init(const Shared<PickemOutcome>& passedOutcome) override;

    void setSelectedCharacter(CharacterEnum newCharacter) { selectedCharacter = newCharacter; }
    void setJackpotText(int64_t amount);

    // Read through character(), since None would be no valid index.
    CharacterEnum selectedCharacter = CharacterEnum::None;
    float TIME_BEFORE_SUMMARY = 0.5f;
    List<Ref<MultiLabel>> titleLabels;
    List<Ref<SceneObject>> jackpotBoxCharacterIcons;
    Ref<Label> jackpotBoxAmountText;
    Ref<Label> picksRemainingLabel;
    Ref<SceneObject> jackpotWinAnimationObj;
    Ref<UILabelStyle> grayOutStyle;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    void setTitleLableText();
    void updateJackpotCharacter();
    void updatePicksRemaining();
    Routine revealRemainingPicks();
    Routine revealTiki(Shared<PickemPick> pickemReveal);
    Routine revealCredits(Shared<PickGameButtonData> pick, int64_t win);
    Routine revealCharacter(Shared<PickGameButtonData> pick, int64_t win);
    /// The faces in use. A wheel that could not tell the character hands over all the same, and then the first
    /// character's faces are shown rather than none.
    int character() const
    {
        // None (-1) and 5 both give 0, while 3 stays 3, so the result can index the tables above
        // without a further check.
        const int chosen = static_cast<int>(selectedCharacter);
        return chosen >= 0 && chosen < CHARACTER_COUNT ? chosen : 0;
    }
};

} // namespace casino
