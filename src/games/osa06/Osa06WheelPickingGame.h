/*
 * Declares the pick round's timings, sound names, text keys and screen references, together with
 * the character number that ties them together. The wheel stores that number and the jackpot text
 * first; init then turns it into title and art, and the reveal routines use it for the voice line.
 */
#pragma once

#include "bonus/picking/PickingGameUsingPickemOutcome.h"

#include <array>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class PickemPick;

/// The picks after the haunted-forest wheel: find the character that the wheel chose, and win its jackpot.
class Osa06WheelPickingGame : public PickingGameUsingPickemOutcome {
public:
    static void describe(Description<Osa06WheelPickingGame>& type);

    // The values are indexes into the name keys, the voice sounds, the jackpot icons and the art
    // of each item. Reordering them means reordering all of those.
    enum class Osa06WheelCharacterEnum : int {
        None = -1,
        RuraruWitch = 0,
        Dorothy = 1,
        TinMan = 2,
        Lion = 3,
        Scarecrow = 4
    };
    static constexpr int CHARACTER_COUNT = 5;

    static constexpr float PICKME_ANIM_PLAY_TIME = 0.75f;
    // Waits in seconds that stand in for the animations' real ends, so they have to be kept in
    // step with the clips.
    static constexpr float REVEAL_ICON_ANIM_LENGTH = 1.1f;
    static constexpr float REVEAL_NUM_ANIM_LENGTH = 1.1f;
    static constexpr float NOT_SELECTED_ICON_ANIM_LENGTH = 0.2f;
    static constexpr float NOT_SELECTED_NUM_ANIM_LENGTH = 0.2f;
    static constexpr float TIME_BEFORE_SUMMARY = 0.5f;
    static constexpr const char* BACKGROUND_MUSIC = "MonkeyPickBG";
    static constexpr const char* ITEM_PICKED_SOUND = "MonkeyPick";
    static constexpr const char* REVEAL_CREDITS_SOUND = "WheelSpinRevealCredit";
    static constexpr const char* REVEAL_CHARACTER_ICON_SOUND = "WheelSpinRevealMatchingCharacter";
    // A key looked up through Audio::soundMap, unlike the sound names above, which go to
    // Audio::play directly.
    static constexpr const char* REVEAL_OTHER_SOUND_KEY = "reveal_not_chosen";
    static constexpr const char* FIND_LOC_STRING = "find_{0}";
    static constexpr const char* FIND_THE_LOC_STRING = "find_the_{0}";
    static constexpr const char* PICKS_REMAINING_LOC_STRING = "{0}_picks_remaining";
    // In enum order: Lion is 3 and finds "lion" here and its own line in the voice sounds.
    static constexpr std::array<const char*, CHARACTER_COUNT> CHARACTER_NAME_LOCAL_KEYS{
        "ruraruwitch", "dorothy", "tinman", "lion", "scarecrow"};
    static constexpr std::array<const char*, CHARACTER_COUNT> CHARACTER_VO_SOUNDS{"wwlaugh03", "PVRunTotoRunHeGotAway",
        "TMHateToThinkHerInThereGotGetHerOut", "CLIllGoInThereForDorothy", "SCIveGotPlanGetInYoureGonnaLeadUs"};

    using PickingGameUsingPickemOutcome::init;
    void init(const Shared<PickemOutcome>& passedOutcome) override;

    // Only stores the choice; a call after init leaves title and art as they were.
    void setSelectedCharacter(Osa06WheelCharacterEnum passedCharacter) { selectedCharacter = passedCharacter; }
    void setJackpotText(int64_t jackpotAmount);

    Osa06WheelCharacterEnum selectedCharacter = Osa06WheelCharacterEnum::None;
    List<Ref<Label>> titleLabels = List<Ref<Label>>(2);
    Ref<Label> picksRemainingLabel;
    Ref<Label> picksRemainingShadowLabel;
    List<Ref<SceneObject>> jackpotBoxCharacterIcons;
    Ref<Label> jackpotBoxAmountText;
    Ref<SceneObject> jackpotWinAnimationObj;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    void setTitleLableText();
    void updateJackpotCharacter();
    void showPicksRemaining(int picks);
    // isPick separates a paid pick from a leftover that is merely shown.
    Routine revealItem(Ref<SceneObject> buttonObj, Shared<PickemPick> pick, bool isPick);
    Routine revealRemainingPicks();
    /// The art in use; a wheel that could not tell the character hands over all the same, with the first one's.
    int character() const
    {
        // Keeps every array lookup in range: None is -1 and gives 0, 4 stays 4, and 5 would give
        // 0.
        const int chosen = static_cast<int>(selectedCharacter);
        return chosen >= 0 && chosen < CHARACTER_COUNT ? chosen : 0;
    }
};

} // namespace casino
