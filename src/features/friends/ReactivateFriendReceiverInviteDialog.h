/*
 * Declares the receiver's form of the shared gift dialog, whose overrides are called by the base
 * class while it fills the dialog and collects.
 */
#pragma once

#include "features/friends/ReactivateFriendGiftDialog.h"

namespace casino {

class JSON;

/// Welcomes a friend back with the gift of the friends who invited them.
class ReactivateFriendReceiverInviteDialog : public ReactivateFriendGiftDialog {
public:
    static void describe(Description<ReactivateFriendReceiverInviteDialog>& type);
    static void showDialog(const Shared<JSON>& response);

    void init() override;

    // Inviting friends besides the one named in the text.
    int moreSenders = 0;
    // Handed to the base class through memberInfo(); when it is null, the base skips the friend's
    // panel.
    Ref<FacebookFriendInfo> senderInfo;

protected:
    const char* memberKey() const override { return "sender"; }
    Ref<FacebookFriendInfo> memberInfo() const override { return senderInfo; }
    std::string bodyText(const std::string& name) const override;
    const char* viewPhylum() const override { return "receiver_invite"; }
    const char* creditReason() const override { return "Reactivate Friend: recipient accepted."; }
    void confirm() const override;
};

} // namespace casino
