/*
 * Adapts the shared gift dialog to the inviting side by overriding its small hooks, which give the
 * friend's data key and widget, the texts, the names used for stats and credits, and the step
 * taken on confirm.
 */
#pragma once

#include "features/friends/ReactivateFriendGiftDialog.h"

namespace casino {

class JSON;

/// Pays the player the final reward once the friend they invited back has returned.
class ReactivateFriendSenderRewardDialog : public ReactivateFriendGiftDialog {
public:
    static void describe(Description<ReactivateFriendSenderRewardDialog>& type);
    static void showDialog(const Shared<JSON>& response);

    Ref<FacebookFriendInfo> receiverInfo;

protected:
    // This key and memberInfo must stand for the same friend.
    const char* memberKey() const override { return "recipient"; }
    Ref<FacebookFriendInfo> memberInfo() const override { return receiverInfo; }
    std::string bodyText(const std::string& name) const override;
    const char* viewPhylum() const override { return "sender_reward"; }
    const char* creditReason() const override { return "Reactivate Friend: sender's final reward."; }
    void confirm() const override;
};

} // namespace casino
