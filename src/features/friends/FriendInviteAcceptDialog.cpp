/*
 * Turns the server's invitation award into a queued dialog and pays out its credits when the
 * dialog is dismissed. After registerEventDelegates has run, the event reaches inviteAccepted, and
 * showDialog packs the event id and the friend's id into the dialog arguments. init reads them
 * back under the same keys and decides whether there is a reward. Both buttons end in
 * collectAndClose, which relies on that decision.
 */
#include "features/friends/FriendInviteAcceptDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFriendInfo.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "server/Server.h"
#include "server/actions/CreditAction.h"
#include "services/identity/SocialMember.h"
#include "store/CreditsEconomy.h"
#include "store/rewards/InviteRewards.h"

namespace casino {

REGISTER_COMPONENT(FriendInviteAcceptDialog, DialogBase);

void FriendInviteAcceptDialog::describe(Description<FriendInviteAcceptDialog>& type)
{
    type.field("sectionTitleLabel", &FriendInviteAcceptDialog::sectionTitleLabel)
        .field("friendInfo", &FriendInviteAcceptDialog::friendInfo)
        .field("rewardCoinLabel", &FriendInviteAcceptDialog::rewardCoinLabel)
        .field("playerStar", &FriendInviteAcceptDialog::playerStar)
        .field("rewardCreditsParent", &FriendInviteAcceptDialog::rewardCreditsParent)
        .method("collectClicked", &FriendInviteAcceptDialog::collectClicked)
        .method("closeClicked", &FriendInviteAcceptDialog::closeClicked);
}

void FriendInviteAcceptDialog::registerEventDelegates()
{
    Server::registerEventDelegate("invite_incentive_awarded", &FriendInviteAcceptDialog::inviteAccepted, true);
}

void FriendInviteAcceptDialog::inviteAccepted(Shared<JSON> data)
{
    if (data)
        showDialog(data->getString("event"), data->getString("fb_id"));
}

void FriendInviteAcceptDialog::showDialog(const std::string& eventID, const std::string& friendFbID)
{
    ToDoList::addDialog(
        "friend_invite_accepted", Dict::create(D::FACEBOOK_ID, friendFbID, D::EVENT_ID, eventID), false);
}

void FriendInviteAcceptDialog::init()
{
    // A missing argument becomes an empty string, which further down means that no reward is
    // offered.
    eventID = dialogArgs->valueOr(D::EVENT_ID).valueOr(std::string());
    // The friend may be unknown to this client. The title then uses the anonymous player name, and
    // friendInfo is left as it is.
    const Shared<SocialMember> member = SocialMember::find(dialogArgs->valueOr(D::FACEBOOK_ID).valueOr(std::string()));
    if (member && friendInfo)
        friendInfo->setMember(member);
    SafeSet::labelText(sectionTitleLabel,
        Localize::text(
            "{0}_accepted_your_invitation", member ? member->firstName : Localize::text("player_anonymous_name")));
    // Only an award that the server names can be claimed, so one without its event offers nothing.
    rewards = eventID.empty() ? nullptr : InviteRewards::getCurrentTier();
    // Without a tier the amount keeps its initial 0, so the label shows zero credits and
    // collectAndClose skips the claim.
    if (rewards)
        rewardCoinForLevel = rewards->creditAmount;
    SafeSet::labelText(rewardCoinLabel, CreditsEconomy::convertCredits(rewardCoinForLevel, true));
    if (playerStar)
        Tween::rotateTo(playerStar, Axes::z(100), {.time = 3, .ease = Ease::OutQuad});
    Audio::play("cheer_c");
}

void FriendInviteAcceptDialog::collectAndClose()
{
    if (rewards) {
        // The server action that claims the event is handed over as a callback next to the amount,
        // so addClaimed controls when it is sent.
        SlotsPlayer::instance()->credits->addClaimed(
            rewardCoinForLevel, [this] { CreditAction::claimInviteIncentive(eventID); }, "friend invite accepted", true,
            true);
        // Counted only along with a reward; a dialog that had nothing to offer leaves the number
        // alone.
        ++InviteRewards::acceptedInvites;
    }
    // Closing does not depend on the reward, so the player can leave the dialog in either case.
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
