/*
 * Declares a spin panel that adds event widgets to the base panel. The public show and update
 * methods let other code refresh single widgets, while setButtons and showFeatureUI treat them as
 * a group. Widgets that depend on an event may be null for as long as the panel lives.
 */
#pragma once

#include "platform/tween/Ease.h"
#include "slots/display/SpinPanel.h"

namespace platform {
class Button;
class ImageButton;
class RichText;
} // namespace platform

namespace casino {

class CharmsMeterInGame;
class Dict;
class DuvaVuVuAchievementListScript;
class RaceToRichesInGameCounter;
class RobustCampaign;

/// The MVL edition's spin panel, which also carries the widgets of the race, the charms and the challenges.
class SpinPanelMVL : public SpinPanel {
public:
    static void describe(Description<SpinPanelMVL>& type);

    static void resetStaticClassData();
    // May be null, so test the result or ask RobustCampaign::hasActiveInstance first.
    static Shared<RobustCampaign> robustCampaign();
    void setButtons(bool isEnabled) override;
    void showFeatureUI(bool show) override;
    void showRaceToRichesInGameCounter(bool show);
    void showCharmsMeterInGame(bool show);
    void showDailyChallengeInGame(bool shouldShow);
    void showRobustChallengesInGame(bool shouldShow);

    /// The race calls this too, when its data arrives after the panel was made.
    void createRaceToRichesCounter();
    void updateVOZProgress();
    void updateChallengesProgress();
    void showRobustChallengesMessage(const std::string& message);
    void dailyChallengeIconClicked();
    void robustChallengesIconClicked();

    /// The themed lobby's list of goals, which that lobby stores here when it loads its assets.
    static inline Ref<SceneObject> duvaVuVuTemplate;

    // Null until its prefab has loaded, which may be well after onCreate.
    Ref<RaceToRichesInGameCounter> raceToRichesInGameCounter;
    // Stays null in a gifted bonus, while charms are disabled, or when the themed list of goals
    // takes its place.
    Ref<CharmsMeterInGame> charmsMeterInGame;
    // Made only in a themed game whose campaign is active.
    Ref<DuvaVuVuAchievementListScript> vozAchievements;

protected:
    void onCreate() override;
    void update() override;
    Ref<SceneObject> effectiveAutoSpinActive() const override;
    Ref<RichText> effectiveAutoSpinCountLabel() const override;

private:
    void createFeatureWidgets();
    void raceToRichesCounterLoadSuccess(const std::string& path, const Value& asset, const Shared<Dict>& args);
    void raceToRichesCounterLoadFailure(const std::string& path, const Shared<Dict>& args);
    void createCharmsMeter();
    Routine showCharmsTooltip(bool shouldCharmsMeter);
    void charmsTooltipClicked();
    void createDuvaVuVuUI();
    void createHyperEconomyIntro();
    void updateCountdown();
    void showCheckMark(bool isShown);
    // Takes its text by value because the coroutine outlives the call that started it, and a
    // reference could dangle by the time the box opens.
    Routine playRobustChallengesMessageHelper(std::string message);
    void poseChallengeIcon(float scale, float degrees, Ease ease);
    Routine flipMessageBox(std::string message);

    Ref<ImageButton> paytableButton;
    // Optional, as is the small label below: small devices use the normal one when it is not set.
    Ref<SceneObject> autoSpinActiveSmall;
    Ref<RichText> autoSpinCountLabelSmall;

    Ref<SceneObject> raceToRichesCounterAnchor;
    Ref<SceneObject> charmsMeterAnchor;
    Ref<SceneObject> duvaVuVuAnchor;
    // No meter is made when this is not set.
    Ref<SceneObject> charmsMeterTemplate;
    Ref<SceneObject> hyperEconomyIntroTemplate;

    Ref<Button> dailyChallengeIcon;
    Ref<Button> robustChallengesIcon;
    // Hidden, scaled and rotated in place of the icon itself.
    Ref<SceneObject> robustChallengesParent;
    Ref<SceneObject> checkMark;
    // Switched on when fewer than 300 seconds of the campaign remain.
    Ref<RichText> robustChallengesTimer;
    Ref<RichText> robustChallengesProgressLabel;
    // Its parent is the box that flips, so the label must stay that box's direct child.
    Ref<RichText> robustChallengesMessegeBoxLabel;
};

} // namespace casino
