#pragma once

#include "features/campaigns/PlayerLoveWeekDialogBase.h"
#include "platform/tween/Ease.h"

namespace platform {
class Renderer;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// A day of the love week: a wheel of the days turns to today, beside three members of the community, how many
/// players shared today, and the day's reward, which the main button claims as it shares the day's link.
class PlayerLoveWeekDialog : public PlayerLoveWeekDialogBase {
public:
    static constexpr const char* DIALOG_KEY_PREFIX = "plw_dialog_";
    static constexpr const char* DAILY_REWARD_URL = "player_love_week/{0}/{1}.png";
    static constexpr float ROTATION_TIME = 3.0f;
    static constexpr const char* INIT_SOUND = "PLWInit";
    static constexpr const char* KINGDOM = "player_love_motd";

    static void describe(Description<PlayerLoveWeekDialog>& type);

    static void showDialog(bool wasAutoPopped);
    static bool shouldShowDialog();

    void init() override;
    void onFadeInComplete() override;
    void collectClicked();
    void closeClicked() override;

    Ref<Renderer> rewardRenderer;
    List<Ref<FacebookFriendInfo>> sharingFriends;
    Ref<RichText> friendsSharedLabel;
    Ref<SceneObject> rotationParent;
    List<Ref<SceneObject>> shadowObjects;
    Ref<RichText> collectButtonLabel;
    Ref<Sprite> finalDayBorder;
    Ease easeType = Ease::OutCubic;
    float rotationDuration = ROTATION_TIME;
    float lightOnAnimationModifier = 0.6f;
    std::optional<List<std::string>> randomCommunityIds;

protected:
    const char* kingdom() const override { return KINGDOM; }
    void update() override;

private:
    Routine wheelSpinAnimation();
    void setFacebookMembers();
};

} // namespace casino
