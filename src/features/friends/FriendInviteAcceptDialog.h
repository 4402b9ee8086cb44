#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

class FacebookFriendInfo;
class InviteRewards;

/// Tells the player that a friend who was invited has joined, and collects the reward for the invitation.
class FriendInviteAcceptDialog : public DialogBase {
public:
    static void describe(Description<FriendInviteAcceptDialog>& type);

    static void registerEventDelegates();
    static void inviteAccepted(Shared<JSON> data);
    static void showDialog(const std::string& eventID, const std::string& friendFbID);

    void init() override;
    void collectClicked() { collectAndClose(); }
    /// Closing collects as well.
    void closeClicked() { collectAndClose(); }

private:
    void collectAndClose();

    Ref<RichText> sectionTitleLabel;
    Ref<FacebookFriendInfo> friendInfo;
    Ref<RichText> rewardCoinLabel;
    Ref<SceneObject> playerStar;
    Ref<SceneObject> rewardCreditsParent;
    int64_t rewardCoinForLevel = 0;
    Shared<InviteRewards> rewards;
    std::string eventID;
};

} // namespace casino
