#pragma once

#include "bonus/ChallengeGame.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class WheelOutcome;

/// The comic-strip progressive that the two comic machines share, one screen in three stages: a banner tells how many
/// tiles may be opened, the tiles hold credits or the POW, and the POW lets the character knock the jackpots off the
/// board until the won one is left.
class SundayComicBonus : public ChallengeGame {
public:
    static void describe(Description<SundayComicBonus>& type);

    static constexpr const char* PICK_SCREEN_TITLE = "comics_common_pick_screen_title";
    static constexpr const char* POST_PICK_SCREEN_TITLE = "win_last_jackpot_remaining";
    static constexpr const char* COM01_PAYTABLE_NAME = "com01_common_progressive_t1";
    static constexpr const char* COM02_PAYTABLE_NAME = "com02_common_progressive_t1";
    static constexpr float TITLE_COLOR_SPEED = 0.01f;

    void init() override;

    void setProgressiveAmounts();
    void startPrepickem();
    void endPrepickem();
    void startPickem();
    void endPickem();
    void startPostpickem();
    Routine rollupNumberOfPicks(int numberOfPicks);
    void updatePicksRemaining();
    void updateCreditsRoll(int64_t value);
    void endPostpickem(int64_t progressiveAmount);
    Routine endPostpickemEnumerated(int64_t progressiveAmount);
    void endGame();

    /// A copy of one of the bonus's animations laid just in front of a banner, tile or jackpot; none, and a warning,
    /// when there is no animation to copy.
    static Ref<SceneObject> copyAnimationOnto(const Ref<SceneObject>& animation, const Ref<SceneObject>& target);

    int numberOfPicks() const { return _numberOfPicks; }
    void setNumberOfPicks(int picks);

    Ref<SceneObject> prePickemGame;
    Ref<SceneObject> pickemGame;
    Ref<SceneObject> postPickemGame;
    Ref<SceneObject> progressiveParent;
    Ref<SceneObject> characterParent;
    List<Ref<SceneObject>> progressiveTexts;
    Ref<Label> winLabel;
    Ref<Label> picksRemainingLabel;
    Ref<SceneObject> priceInformationParent;
    Ref<SceneObject> titleParent;
    Ref<SceneObject> coverTexture;

    Shared<PickemOutcome> pickemOutcome;
    Shared<WheelOutcome> progressiveOutcome;
    /// Counts down to 0 as the tiles are opened, and is -1 once the end reveal has begun.
    int _numberOfPicks = 0;
    Ref<Label> title;
    Ref<Label> prePickTitle;
    Ref<SceneObject> powSymbol;
};

} // namespace casino
