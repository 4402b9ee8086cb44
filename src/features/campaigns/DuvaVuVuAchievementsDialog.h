#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

class DuvaVuVuAchievementListScript;
class Mission;
class MissionReward;

/// The goals of a themed machine: to look at from its sidebar, or to celebrate a mission met. A mission that ends a
/// tier turns into the jackpot's roll-up and sends the player back to the themed lobby.
class DuvaVuVuAchievementsDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "voz_achievements";

    static void describe(Description<DuvaVuVuAchievementsDialog>& type);

    static void showDialog(
        const Shared<Mission>& mission, const Shared<JSON>& completionJSON, bool didCompleteThis, bool didCompleteAll);

    void init() override;
    void onFadeInComplete() override;
    void close() override;
    void playOpenSound() override;
    void playCloseSound() override;
    void closeClicked();

    Routine showJackpot();
    Routine skipJackpotAnim();
    Routine closeAfterDelay();

    Ref<SceneObject> achievementsParent;
    Ref<SceneObject> jackpotParent;
    Ref<DuvaVuVuAchievementListScript> achievementList;
    Ref<SceneObject> closeButton;
    Ref<Animator> jackpotAnim;
    Ref<RichText> jackpotLabel;
    Ref<RichText> newJackpotLabel;
    /// Names the credits that meeting the goals pays, when no jackpot page will.
    Ref<RichText> rewardLabel;

    bool didCompleteThis = false;
    bool didCompleteAll = false;
    bool isShowingJackpot = false;
    bool didSkipJackpot = false;
    Shared<JSON> completionJSON;
    Shared<Mission> mission;
    List<Shared<MissionReward>> rewards;

protected:
    void update() override;

private:
    /// Pays the mission's prizes once, however the dialog goes.
    void collectRewards();
    void showCreditsReward();
};

} // namespace casino
