/*
 * Turns three server events about winning back a friend into dialogs, once their delegates are
 * registered. Each handler checks the friend named in the event and that the player is a Facebook
 * user, then caches the sounds and passes the event to its dialog. The offer handler also keeps
 * the event and its bounty in static state; the offer dialog reads the bounty from there and
 * clears the event on collect.
 */
#include "features/friends/ReactivateFriend.h"

#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "features/friends/ReactivateFriendReceiverInviteDialog.h"
#include "features/friends/ReactivateFriendSenderOfferDialog.h"
#include "features/friends/ReactivateFriendSenderRewardDialog.h"
#include "features/promotions/carousel/CarouselData.h"
#include "media/bundles/AssetBundleManager.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_RESET(ReactivateFriend);

namespace {

/// An event about someone whom the player does not know is dropped.
bool namesAFriend(const Shared<JSON>& response, const char* key, const char* error)
{
    // A null response fails as well, so the handlers can use the response without a check of their
    // own after a true result.
    if (response && SocialMember::findByQId(response->getString(key)))
        return true;
    logError(error);
    return false;
}

} // namespace

void ReactivateFriend::registerReactivateFriendDelegates()
{
    Server::registerEventDelegate(REACTIVATE_FRIEND_OFFER, &ReactivateFriend::processOfferEventData);
    Server::registerEventDelegate(REACTIVATE_FRIEND_INVITED, &ReactivateFriend::processInvitedEventData);
    Server::registerEventDelegate(REACTIVATE_FRIEND_SUCCESSFUL, &ReactivateFriend::processSuccessfulEventData, true);
}

void ReactivateFriend::processOfferEventData(Shared<JSON> response)
{
    if (!namesAFriend(response, "friend_id", "ReactivateFriend.processOfferEventData: qid is invalid."))
        return;
    // Stored ahead of the Facebook check, so isActive() becomes true even for a player who gets no
    // dialog. A later offer replaces this one.
    offerData = response;
    // Must be set before the dialog is requested, because the dialog takes the bounty from this
    // field and not from the event.
    rewardAmount = offerData->getLong("bounty");
    if (!SlotsPlayer::isFacebookUser())
        return;
    loadAudio();
    ReactivateFriendSenderOfferDialog::showDialog(offerData);
    if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(CAROUSEL_ACTION))
        slide->activate(true);
}

void ReactivateFriend::processInvitedEventData(Shared<JSON> response)
{
    if (!namesAFriend(response, "sender", "ReactivateFriend.processInvitedEventData: qid is invalid.")
        || !SlotsPlayer::isFacebookUser())
        return;
    loadAudio();
    ReactivateFriendReceiverInviteDialog::showDialog(response);
}

void ReactivateFriend::processSuccessfulEventData(Shared<JSON> response)
{
    if (!namesAFriend(response, "recipient", "ReactivateFriend.processSuccessfulEventData: qid is invalid.")
        || !SlotsPlayer::isFacebookUser())
        return;
    loadAudio();
    ReactivateFriendSenderRewardDialog::showDialog(response);
}

void ReactivateFriend::loadAudio()
{
    AssetBundleManager::cache("main_snd_reactivate_a_friend", true);
}

// Dropping offerData is what turns isActive() false; the bounty goes with it, so no amount of an
// earlier offer remains.
void ReactivateFriend::resetStaticClassData()
{
    offerData = nullptr;
    rewardAmount = 0;
}

} // namespace casino
