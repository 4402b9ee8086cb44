#pragma once

#include "features/campaigns/PlayerLoveWeekDialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// After the love week's days: three members of the community who shared the most, and a button to congratulate
/// them by sharing the day's link.
class PlayerLoveWeekCongratsDialog : public PlayerLoveWeekDialogBase {
public:
    static constexpr const char* DIALOG_KEY_PREFIX = "plw_congrats_dialog_";
    static constexpr const char* INIT_SOUND = "PLWSummary";
    static constexpr const char* KINGDOM = "player_love_congrats";

    static void describe(Description<PlayerLoveWeekCongratsDialog>& type);

    static void showDialog(bool wasAutoPopped);

    void init() override;
    void onFadeInComplete() override;
    void congratulateClicked();
    void closeClicked() override;

    Ref<RichText> congratulateLabel;
    List<Ref<FacebookFriendInfo>> mostSharedFriends;
    std::optional<List<std::string>> randomCommunityIds;

protected:
    const char* kingdom() const override { return KINGDOM; }
};

} // namespace casino
