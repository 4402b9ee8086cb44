#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/math/Color.h"
#include "ui/touch/SkippableWait.h"

#include <optional>

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

class Oz03ScarecrowPickemItemGroup;
class UISpriteAnimator;
class WheelOutcome;
class WheelPick;

/// Five rows of six items march up one after another; one pick a row shows a slice's credits and the others the rest
/// of the row. From the second row the highest is a win all, from the third a slice that does not go on ends it, and
/// past the fifth row the player picks a crow for credits or a multiplier of the whole win.
class Oz03ScarecrowChallenge : public ChallengeGame {
public:
    static void describe(Description<Oz03ScarecrowChallenge>& type);

    static constexpr int ROW_COUNT = 5;
    static constexpr int ITEMS_PER_ROW = 6;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr float TIME_BETWEEN_CROW_REVEALS = 0.5f;
    static constexpr float TIME_AFTER_REVEALS = 1.0f;
    static constexpr float TIME_TO_MOVE_GROUPS = 1.0f;
    static constexpr float TIME_TO_STAGGER_GROUPS_BY = 0.1f;
    static constexpr float TIME_BETWEEN_ROW_SETUP = 0.15f;
    static constexpr float TIME_CROW_FLY = 1.0f;
    static constexpr float TIME_BEFORE_CROW_REVEALS = 1.0f;
    static constexpr float TIME_BEFORE_ENDING_GAME = 0.5f;
    static constexpr float DELAY_BEFORE_SHOWING_CROW_STAGE = 1.0f;
    static constexpr float MIN_TIME_PICKME = 2.0f;
    static constexpr float MAX_TIME_PICKME = 7.0f;
    static constexpr float CROW_PICK_ME_ANIMATION_DURATION = 2.5f;
    static constexpr const char* MULTIPLIER_LOCALIZED_TEXT = "{0}X";
    static constexpr const char* PICK_5_TITLE = "pass_5_rounds_to_meet_the_scarecrow";
    static constexpr const char* stepTitles[ROW_COUNT] = {
        "pick_an_apple", "pick_a_hat2", "pick_a_bushel_of_corn", "pick_a_basket", "pick_an_emerald_to_meet"};
    static constexpr const char* ROW_SPRITES[ROW_COUNT] = {"apple_m", "hat_m", "corn_m", "basket_m", "emerald_m"};
    static constexpr const char* WIN_ALL_SPRITE = "shoes_winall_m";
    static constexpr const char* END_BONUS_SPRITE = "end_bonus_m";
    static constexpr const char* SCARECROW_SPRITE = "Scarecrow_icon_m";

    void init() override;

    void itemClicked(const Ref<SceneObject>& clickedItem);
    void crowClicked(const Ref<SceneObject>& clickedItem);

    void setGlowAlpha(float alpha);
    void setRevealSprite(int i, const std::string& spriteName, bool isPick);
    static List<int64_t> getWinValues(const WheelPick& pick);
    static int getHighestIndex(const List<int64_t>& winValues);
    /// The pick's slices with the first one worth the pick moved to `position`, where the pick was made.
    static List<Shared<WheelPick>> layoutFor(const WheelPick& pick, int position);
    void updateCreditsRoll(int64_t value);

protected:
    void update() override;

private:
    Routine presentRows();
    Routine beginPickMeAnimations();
    Routine revealSelected(Ref<SceneObject> clickedItem);
    Routine moveToNextStep();
    Routine crowPickMeAnimCallback();
    Routine revealSelectedCrow(Ref<SceneObject> clickedItem);
    Routine rollUpTo(int64_t start, int64_t end);
    void endGame();

    Ref<SceneObject> meetTheScarecrowGame;
    Ref<SceneObject> pickACrowGame;
    Ref<Label> winLabel;
    Ref<Label> winLabelCrow;
    Ref<Label> titleLabel;
    Ref<Label> crowGameTitleLabel;
    Ref<Label> roundLabel;
    List<Ref<Sprite>> itemGlows;
    Ref<SceneObject> meetScarecrowIcon;
    List<Ref<Label>> pickemValueLabels;
    List<Ref<SceneObject>> winAllLabels;
    Ref<Label> templateWinAllLabel;
    List<Ref<Sprite>> revealSprites;
    List<Ref<UISpriteAnimator>> revealAnimators;
    Ref<SceneObject> fireRevealEmitterTemplate;
    Ref<SceneObject> rowTemplate;
    List<Ref<Transform>> rowPositions;
    List<Ref<SceneObject>> crowButtons;
    List<Ref<Label>> crowValueLabels;
    List<Ref<SceneObject>> crowReveals;
    List<Ref<SceneObject>> crowPickMeObjects;

    Shared<WheelOutcome> _outcome;
    List<Ref<Oz03ScarecrowPickemItemGroup>> itemGroups;
    int currentStep = 0;
    bool isGameOver = false;
    bool didWinAll = false;
    bool isInputEnabled = false;
    bool isAnimatingPickMe = false;
    bool hasEnded = false;
    Color blueColor;
    Color winAllLabelColor;
    List<Ref<SceneObject>> fireEmitters;
    int multiplier = 1;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    std::optional<CoroutineRepeater> crowPickMeRepeater;
};

} // namespace casino
