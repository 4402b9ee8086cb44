/*
 * Leads the sender of an invitation through several stages within one dialog. init() reads the
 * offer, fills in the texts and hides the later stages. introAcceptClicked() swaps the intro for
 * the bags and the wall post, facebookAcceptClicked() opens the pick, itemClicked() starts the
 * reveal, and collectClicked() pays and moves on to the reminder. Between the clicks, routines
 * time the animations and destroy parts that are finished. The bounty comes from the static state
 * of ReactivateFriend, which must be set before the dialog opens.
 */
#include "features/friends/ReactivateFriendSenderOfferDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/SafeSet.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/ReactivateFriend.h"
#include "features/friends/ReactivateFriendAction.h"
#include "features/friends/ReactivateFriendGiftDialog.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/identity/SocialMember.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "ui/buttons/ButtonHandler.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(ReactivateFriendSenderOfferDialog, DialogBase);

namespace {

// This dialog does not derive from the gift dialog, so it borrows that class's static formatter to
// build the coloured text alike.
std::string highlighted(const char* color, const std::string& text)
{
    return ReactivateFriendGiftDialog::highlighted(color, text);
}

} // namespace

void ReactivateFriendSenderOfferDialog::describe(Description<ReactivateFriendSenderOfferDialog>& type)
{
    using Self = ReactivateFriendSenderOfferDialog;
    type.field("bodyMessageLabel", &Self::bodyMessageLabel)
        .field("rewardAmountLabel", &Self::rewardAmountLabel)
        .field("facebookBodyMessage", &Self::facebookBodyMessage)
        .field("congratTextLabel", &Self::congratTextLabel)
        .field("reminderTextLabel", &Self::reminderTextLabel)
        .field("receiverInfo", &Self::receiverInfo)
        .field("facebookIcon", &Self::facebookIcon)
        .field("dogAnimator", &Self::dogAnimator)
        .field("paperAnimator", &Self::paperAnimator)
        .field("introBubbleAnimator", &Self::introBubbleAnimator)
        .field("introButtonAnimator", &Self::introButtonAnimator)
        .field("facebookAnimator", &Self::facebookAnimator)
        .field("pickItemAnimator", &Self::pickItemAnimator)
        .field("pickBannerAnimator", &Self::pickBannerAnimator)
        .field("speechBubbleAnimator", &Self::speechBubbleAnimator)
        .field("rewardButtonAnimator", &Self::rewardButtonAnimator)
        .field("rewardReminderAnimator", &Self::rewardReminderAnimator)
        .field("coinParticles", &Self::coinParticles)
        .field("closeButton", &Self::closeButton)
        .field("pickItems", &Self::pickItems)
        .field("itemAnimators", &Self::itemAnimators)
        .field("coinLabels", &Self::coinLabels)
        .method("clickClose", &Self::clickClose)
        .method("introAcceptClicked", &Self::introAcceptClicked)
        .method("facebookAcceptClicked", &Self::facebookAcceptClicked)
        .method("collectClicked", &Self::collectClicked);
}

void ReactivateFriendSenderOfferDialog::showDialog(const Shared<JSON>& response)
{
    // A null event is logged and queues no dialog.
    if (!response) {
        logError("ReactivateFriendSenderOfferDialog: reponse is null.");
        return;
    }
    ToDoList::addDialog("reactivate_friend_sender_offer", Dict::create(D::DATA, response), false);
}

// A missing animator just skips its animation, so the stages go on without it.
void ReactivateFriendSenderOfferDialog::play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

// Switches the whole scene object that holds the animator, not the animation alone.
void ReactivateFriendSenderOfferDialog::show(const Ref<Animator>& animator, bool isShown)
{
    if (animator)
        animator->sceneObject()->setActive(isShown);
}

// The stage goes in as phylum, the choice as family and the kind of event as genus: accepting the
// intro logs "offer", "accept", "click". The empty string between them is an unused level.
void ReactivateFriendSenderOfferDialog::count(
    const std::string& phylum, const std::string& family, const std::string& genus) const
{
    StatsManager::Instance()->LogCount("dialog", "reactivate_friend", phylum, "", family, genus, 1);
}

void ReactivateFriendSenderOfferDialog::init()
{
    // Created ahead of the early return for missing data, because itemRevealAnim() uses it without
    // a null check.
    revealWait = makeShared<SkippableWait>();
    // The four delays all run from this moment and are not chained: logo at 0.5 seconds, music at
    // 3, character at 3.8 and button at 6.
    Audio::playWithDelay("LogoInRAF", LOGO_ANIM_DELAY);
    StartCoroutine(playBackgroundMusicWithDelay());
    Audio::playWithDelay("CharacterInRAF", DOG_SOUND_DELAY);
    Audio::playWithDelay("AcceptButtonInRAF", BUTTON_SOUND_DELAY);

    const Shared<JSON> data = dialogArgs->valueOr(D::DATA).valueOr(Shared<JSON>());
    if (!data)
        return;
    eventID = data->getString("event");
    // The bounty is paid for the friend's return and is separate from the bag's credits, which are
    // read from the offer further down.
    SafeSet::labelText(rewardAmountLabel, CreditsEconomy::convertCredits(ReactivateFriend::rewardAmount, true));

    receiverQID = data->getString("friend_id");
    receiverFBID = data->getString("fb_id");
    const Shared<SocialMember> member = SocialMember::findByQId(receiverQID);
    // Either panel may be absent and the friend may be unknown; both cases are skipped, and an
    // unknown friend leaves the name empty in the texts.
    for (const Ref<FacebookFriendInfo>& info : {receiverInfo, facebookIcon}) {
        if (info && member)
            info->setMember(member);
    }
    const std::string name = member ? member->fullName() : std::string();

    favoriteGameKey = data->getString("game");
    const Shared<LobbyGame> game = LobbyGame::find(favoriteGameKey);
    if (!game)
        logError("Game " + favoriteGameKey + " is invalid.");
    // An unknown game falls back to its key, so the text and the wall post still have something to
    // show.
    favoriteGameName = game ? game->name : favoriteGameKey;

    SafeSet::labelText(bodyMessageLabel,
        Localize::text("reactivate_friend_sender_offer_desc_{0}", highlighted(HIGHLIGHT_COLOR, name)));
    SafeSet::labelText(facebookBodyMessage,
        Localize::text("reactivate_friend_sender_offer_fb_desc_{0}_{1}", highlighted(HIGHLIGHT_COLOR_IN_DARK, name),
            highlighted(HIGHLIGHT_COLOR_IN_DARK, favoriteGameName)));

    // The offer should hold a pick amount and one amount for each other bag; what is missing shows blank and pays
    // nothing, rather than reading past the end.
    const List<int64_t> picks = data->getLongArray("bonus_game_outcome.picks");
    revealedCoinAmount = data->getLongArray("bonus_game_outcome.reveals");
    hasPickedCoinAmount = !picks.empty();
    // The first pick is the one that counts. The flag keeps a real amount of 0, which is shown as
    // a number, apart from a missing one, which is shown blank.
    pickedCoinAmount = hasPickedCoinAmount ? picks[0] : 0;
    if (!hasPickedCoinAmount)
        logError("ReactivateFriendSenderOfferDialog: the offer has no pick amount.");
    // One bag shows the pick amount, so the others need one reveal fewer than there are bags: 3
    // bags need 2 reveals.
    if (revealedCoinAmount.count() < itemAnimators.count() - 1)
        logError("ReactivateFriendSenderOfferDialog: the offer has too few reveal amounts for its bags.");

    // Each button carries its own index, which itemClicked() reads back. The same index is used
    // for itemAnimators and coinLabels, so the three lists must be in the same order.
    for (int i = 0; i < pickItems.count(); ++i) {
        if (pickItems[i])
            pickItems[i]->registerEventDelegate(
                {this, &ReactivateFriendSenderOfferDialog::itemClicked}, Dict::create(D::OPTION, i));
    }
    SafeSet::labelText(congratTextLabel, Localize::text("reactivate_friend_sender_offer_pick_congrat"));
    // The reminder is shown last but filled in now, so it does not depend on the static bounty
    // later on.
    SafeSet::labelText(reminderTextLabel,
        Localize::text("reactivate_friend_sender_reminder_desc_{0}_{1}", highlighted(HIGHLIGHT_COLOR_IN_DARK, name),
            highlighted(
                HIGHLIGHT_COLOR_IN_DARK, CreditsEconomy::convertCredits(ReactivateFriend::rewardAmount, true))));

    // These parts belong to later stages and are switched on one by one as the player advances.
    for (const Ref<Animator>& hidden : {pickItemAnimator, facebookAnimator, pickBannerAnimator, speechBubbleAnimator,
             rewardButtonAnimator, rewardReminderAnimator})
        show(hidden, false);
    count("offer", "", "view");
}

Routine ReactivateFriendSenderOfferDialog::playBackgroundMusicWithDelay()
{
    co_yield WaitSeconds{BG_MUSIC_DELAY};
    Audio::switchMusicKeyImmediate("BGMusicRAF", 2.0f);
}

void ReactivateFriendSenderOfferDialog::update()
{
    // The back button closes the dialog at any stage, also after introAcceptClicked() has
    // destroyed the close button.
    AndroidUtil::checkBackButton(GenericDelegate{this, &ReactivateFriendSenderOfferDialog::clickClose});
}

// Switches the bag buttons themselves; itemClicked() is guarded separately by isPickable.
void ReactivateFriendSenderOfferDialog::setPickable(bool isEnabled)
{
    for (const Ref<ButtonHandler>& item : pickItems) {
        if (item)
            item->SetActive(isEnabled);
    }
}

void ReactivateFriendSenderOfferDialog::introAcceptClicked()
{
    Audio::play("AcceptButtonSubmitRAF");
    RoutineRunner::instance()->StartCoroutine(showPickGameAndFB());
    if (closeButton)
        destroy(closeButton);
    count("offer", "accept", "click");
}

// Times the change from intro to pick: the bags appear 1 second after the click, and the wall post
// 2.5 seconds after that, at 3.5 seconds.
Routine ReactivateFriendSenderOfferDialog::showPickGameAndFB()
{
    play(paperAnimator, "Poster Retract");
    play(introBubbleAnimator, "Speech Bubble Retract");
    play(introButtonAnimator, "Button Retract");
    if (coinParticles)
        destroy(coinParticles);
    // The bags come into view before the wall post is answered, so their buttons stay off until
    // facebookAcceptClicked().
    setPickable(false);
    co_yield WaitSeconds{TIME_TO_RETRACT_INTRO};
    // Destroyed after the wait and not before, since the retract animations play on these very
    // objects.
    for (const Ref<Animator>& gone : {paperAnimator, introBubbleAnimator, introButtonAnimator}) {
        if (gone)
            destroy(gone->sceneObject());
    }
    Audio::play("PickEntersScreenRAF");
    play(dogAnimator, "Dog Sit To Sniff");
    show(pickItemAnimator, true);
    co_yield WaitSeconds{TIME_TO_SHOW_PICK_GAME};
    Audio::play("PostWallScreenInRAF");
    show(facebookAnimator, true);
    count("facebook_post", "", "view");
}

void ReactivateFriendSenderOfferDialog::facebookAcceptClicked()
{
    Audio::play("CollectRAF");
    // Flag and buttons are both needed: the buttons let the click through, and the flag lets
    // itemClicked() act on it. The pick opens at once, while the banner follows a second later.
    isPickable = true;
    setPickable(true);
    play(facebookAnimator, "FB Wall Post Retract");
    StartCoroutine(showBannerAnimationWithDelay());
    count("facebook_post", "accept", "click");
}

Routine ReactivateFriendSenderOfferDialog::showBannerAnimationWithDelay()
{
    co_yield WaitSeconds{BANNER_ANIM_DELAY};
    // The wall post is removed after the wait, which leaves its retract animation time to play.
    if (facebookAnimator)
        destroy(facebookAnimator->sceneObject());
    show(pickBannerAnimator, true);
}

void ReactivateFriendSenderOfferDialog::itemClicked(Shared<Dict> args)
{
    if (!isPickable)
        return;
    // Cleared before the reveal starts, so a click on a second bag returns above although the
    // buttons are still active.
    isPickable = false;
    if (args)
        RoutineRunner::instance()->StartCoroutine(itemRevealAnim(args->valueOr(D::OPTION).valueOr(0)));
    Audio::play("PickemPickRAF");
    count("pick_game", "", "click");
}

// An empty amount blanks the label, and a bag beyond the end of the label list is skipped.
void ReactivateFriendSenderOfferDialog::showCoins(int bag, std::optional<int64_t> amount)
{
    if (bag < coinLabels.count())
        SafeSet::labelText(coinLabels[bag], amount ? CreditsEconomy::convertCredits(*amount, true) : std::string());
}

// Opens the picked bag, then the others one after another, and brings in the speech bubble and the
// reward button at the end. The prize does not depend on the choice: whichever bag is tapped shows
// the offer's pick amount.
Routine ReactivateFriendSenderOfferDialog::itemRevealAnim(int tag)
{
    if (tag < itemAnimators.count())
        play(itemAnimators[tag], "Bag Reveal");
    showCoins(tag, hasPickedCoinAmount ? std::optional(pickedCoinAmount) : std::nullopt);
    play(dogAnimator, "Dog Sniff To Happy");
    play(pickBannerAnimator, "Pick Banner Retract");
    co_yield WaitSeconds{WAITING_TO_REVEAL_GREY_PICKS};
    if (pickBannerAnimator)
        destroy(pickBannerAnimator->sceneObject());
    revealWait->reset();
    for (int i = 0; i < itemAnimators.count(); ++i) {
        if (i == tag)
            continue;
        Audio::play("PickemRevealOthersRAF");
        play(itemAnimators[i], "Bag Reveal Grey");
        // The reveal amounts leave out the picked bag, so the bags after it move down by one. If
        // bag 1 of 3 is picked, bag 0 takes reveal 0 and bag 2 takes reveal 1.
        const int reveal = i < tag ? i : i - 1;
        showCoins(i, revealedCoinAmount.hasIndex(reveal) ? std::optional(revealedCoinAmount[reveal]) : std::nullopt);
        // Waiting inside the loop spaces the bags out; the wait after the last one also holds back
        // the speech bubble.
        co_yield StartCoroutine(revealWait->wait(INTERVAL_TO_REVEAL_GREY_PICKS));
    }
    show(speechBubbleAnimator, true);
    show(rewardButtonAnimator, true);
}

void ReactivateFriendSenderOfferDialog::collectClicked()
{
    if (hasCollected)
        return;
    // Set before anything else happens, so repeated clicks neither post nor pay again.
    hasCollected = true;
    Audio::play("CollectRAF");
    count("pick_game", "collect", "click");
    // Without a Facebook id there is no wall post, but the credits are added all the same.
    if (!receiverFBID.empty())
        FacebookFeed::postReactivateFriendInvite(receiverFBID, favoriteGameName);
    // The amount is 0 if the offer had no pick. The invitation is reported to the server from the
    // callback, with the ids that init() stored.
    SlotsPlayer::instance()->credits->addClaimed(
        pickedCoinAmount, [this] { ReactivateFriendAction::confirmSend(eventID, receiverQID); },
        "Reactivate Friend: sender's reward of sending invite", false, false);
    // Ends the offer, so ReactivateFriend::isActive() turns false. The dialog goes on with its own
    // copies of the ids and amounts.
    ReactivateFriend::offerData = nullptr;
    StartCoroutine(showReminderDialog());
}

// Replaces the bags with the reminder of the bounty. This is the last stage, and the dialog then
// stays open until it is closed.
Routine ReactivateFriendSenderOfferDialog::showReminderDialog()
{
    if (pickItemAnimator) {
        // The bags are hidden when the wait below ends, however far the animation has come, so it
        // is sped up to fit.
        pickItemAnimator->speed = 2;
        pickItemAnimator->play("Pick Items Retract");
    }
    play(speechBubbleAnimator, "Speech Bubble Retract");
    play(rewardButtonAnimator, "Button Retract");
    co_yield WaitSeconds{REMINDER_ANIM_DELAY};
    if (dogAnimator)
        destroy(dogAnimator->sceneObject());
    show(pickItemAnimator, false);
    Audio::play("SummaryFanfareRAF");
    show(rewardReminderAnimator, true);
}

void ReactivateFriendSenderOfferDialog::clickClose()
{
    Audio::play("CollectSubmitRAF");
    Dialog::close(Ref<DialogBase>(this));
}

// The dialog switches to music of its own, so closing gives the music back to the running slot
// game, or to the lobby if there is none.
void ReactivateFriendSenderOfferDialog::close()
{
    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->playBgMusic();
    else
        MainLobby::playLobbyMusic();
    count("", "", "close");
}

} // namespace casino
