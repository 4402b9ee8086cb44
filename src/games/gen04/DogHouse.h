/*
 * Declares a pick bonus whose clicks, hints and final reveals run as coroutines over shared state.
 * canTouch and gameEnded gate the input, while currentPick holds the result that the next click
 * will show.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;
class UILabelMultipleEffectsStyle;
class WinLabelCounts;

/// Bones outside a dog house hide credits, an "Ends" that stops the game, or a "Win All" that also pays every prize
/// still hidden and shows the pups inside with the total.
class DogHouse : public ChallengeGame {
public:
    static void describe(Description<DogHouse>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr float TIME_BETWEEN_PICK_ME = 1;
    static constexpr float MIN_TIME_PICKME = 3;
    static constexpr float MAX_TIME_PICKME = 8;
    static constexpr const char* DOGHOUSE_BONUS_LOOP = "doghouse_bonus_loop";
    static constexpr const char* CREDITS_HIT = "doghouse_higher";
    static constexpr const char* END_HIT = "doghouse_guess_wrong";
    static constexpr const char* WIN_ALL_HIT = "doghouse_guess_right";
    static constexpr const char* REVEAL_ICON = "doghouse_lower";
    static constexpr const char* PUP_PARTY = "PupParty";

    void init() override;

protected:
    void update() override;

private:
    void iconClicked(const Ref<SceneObject>& icon);
    Routine pickMeCallback();
    Routine revealChosenIcon(int index, Ref<SceneObject> icon);
    Routine revealAllIcons(bool winAll);
    Routine endWithPupParty();

    bool isClosed(int index) const;
    Ref<Sprite> boneSprite(int index) const;
    void playClip(int index, const std::string& clip);
    void setCredits(int index, int64_t credits);
    void revealOne(int index, const Shared<PickemPick>& reveal, bool winAll);

    Ref<Label> winValue;
    Ref<Label> innerWinValue;
    // The lists from here to animParent run in parallel: one bone's index selects its entry in
    // each. Bone 2 uses icons[2], animParent[2] and revealedValues[2], so the scene must fill them
    // in the same order.
    List<Ref<Label>> revealedValues;
    List<Ref<Label>> winAllTexts;
    List<Ref<Label>> endsTexts;
    List<Ref<Sprite>> winAllIcons;
    List<Ref<Sprite>> endsIcons;
    Ref<UILabelMultipleEffectsStyle> grayedOutTextStyle;
    Ref<UILabelMultipleEffectsStyle> grayedOutCreditTextStyle;
    List<Ref<SceneObject>> icons;
    List<Ref<SceneObject>> animParent;
    Ref<SceneObject> outsideHolder;
    Ref<SceneObject> insideHolder;

    // Empty until init builds it, which is why update tests it before use.
    std::optional<CoroutineRepeater> pickMeController;
    Shared<PickemOutcome> pickemOutcome;
    // The result for the next click, not the last one shown. Null means the outcome has run out,
    // and a click then ends the bonus.
    Shared<PickemPick> currentPick;
    Shared<SkippableWait> revealWait;
    Shared<WinLabelCounts> winCounts;
    // False from an accepted click until its credits have been counted up, and for good after an
    // ending pick.
    bool canTouch = true;
    // Set once and never cleared here, so a finished bonus takes no more picks.
    bool gameEnded = false;
};

} // namespace casino
