#pragma once

#include "features/dailybonus/superstreak/DailyBonusDialog.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// The super streak's daily bonus: the streak's fill bar and day boxes, the triple wheel, and a win that the
/// engagement multiplier raises from the seventh day on.
class SuperStreakBonusDialog : public DailyBonusDialog {
public:
    static constexpr const char* DIALOG_TYPE = "super_streak_bonus";
    static constexpr const char* BACKGROUND_PATH = "super_streak_bonus/Super_Streak_BG.jpg";
    static constexpr float NUMBER_OF_DAYS = 7.0f;

    static void describe(Description<SuperStreakBonusDialog>& type);
    static void showDialog(const Shared<JSON>& data);
    static void FacebookCallback(Shared<Dict> args);

    void close() override;
    void clickContinue() override;
    void clickEndNow();
    void displayHelpDialog();
    void clickedFacebookButton();

    void raceToRichesTemplateLoadSuccess(std::string path, Value loaded, Shared<Dict> data);
    void raceToRichesTemplateLoadFailure(std::string path, Shared<Dict> data);

    Ref<SceneObject> centerLines;
    Ref<SceneObject> fillObject;
    Ref<RichText> streakDisplay;
    Ref<SceneObject> helpDialogBox;
    /// The button that hurries the wheels, which has nothing to hurry once they have stopped.
    Ref<SceneObject> endNowButton;
    /// The breakdown's first line, where the wheels' result lands. It lies over the wheels, so it waits for them to go.
    Ref<SceneObject> wheelsLine;
    Ref<RichText> multiplierBox;
    Ref<RichText> multiplierBoxGrey;
    Ref<Renderer> backgroundRenderer;

protected:
    void playOpeningMusic() override;
    void setupTopGroup() override;
    void setupBottomGroup() override;
    void beginBreakdown() override;
    Routine moveTotalAside(int multiplier) override;
    int64_t withEngagement(int64_t win, int multiplier) const override;
    Routine playRaceToRichesBonus() override;
    Routine fadeOutPanel(Ref<Panel> panel, float time) override;
    Routine endDialog();
    Routine playLoadedRaceToRichesBonus(Ref<SceneObject> bonusTemplate);

private:
    void fillStreakBar();
    /// The race to riches' bonus has played, or could not be loaded.
    bool isRaceToRichesBonusOver = false;
};

} // namespace casino
