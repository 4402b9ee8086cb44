#pragma once

#include "games/com01/SundayComicStage.h"

namespace casino {

/// The comic progressive's first stage: of a row of banners the player picks one, which tells how many tiles may be
/// opened, and the others show counts that were not won.
class SundayComicPrepickem : public SundayComicStage {
public:
    static void describe(Description<SundayComicPrepickem>& type);

    static constexpr int MIN_BANNER_NUMBER = 1;
    static constexpr int MAX_BANNER_NUMBER = 12;
    static constexpr float TIME_AFTER_PICK_ROLLUP = 0.5f;
    static constexpr float TIME_BEFORE_ENDING_GAME = 0.5f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.2f;
    static constexpr float TIME_FOR_PICK_ANIMATION = 1.0f;
    static constexpr const char* PICKS = "picks";
    static constexpr const char* BACKGROUND_MUSIC = "BonusBgComix";
    static constexpr const char* ON_PICK_SELECTED1 = "SummaryTotal";
    static constexpr const char* ON_PICK_SELECTED2 = "ComixPow";
    static constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";

    void onPickButtonSelected(const Ref<SceneObject>& button);
    Routine startReveals(Ref<SceneObject> button);
    Routine revealPickBanner(Ref<SceneObject> buttonParent, int amount, bool isGreyed);
    Routine playChoiceCardAnimation(Ref<SceneObject> button);
    void endGame();

    List<Ref<SceneObject>> pickBanners;
    Ref<SceneObject> choiceCardAnimaitonTemplate;

    std::string localizedPickText;
    float bannerScaleAmount = 0.98f;
    bool pickSelected = false;

protected:
    void onFirstActivation() override;
};

} // namespace casino
