/*
 * Shows the subscription page, either as a sales offer or as a list of benefit rows, and runs the
 * scenes after a purchase or a free-spins gift. init() fills in prices, wires the buttons,
 * refreshes the rows and picks the look from SubscriptionManager. A purchase credits the player,
 * hides the rows and starts a thank-you scene, after which the continue button brings them back
 * one by one. A waiting free-spins event leads from a picture load through a timed reveal to the
 * collect button. The static instance, set in init() and cleared in close(), tells
 * creditCoinDrip() whether a dialog is open.
 */
#include "store/sales/SubscriptionEventCenterDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/animation/CommonAnimation.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/MultiLabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/iap/PurchasableItem.h"
#include "server/actions/CreditAction.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/games/SlotBaseGame.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/SubscriptionEventObject.h"
#include "store/sales/SubscriptionManager.h"
#include "ui/buttons/ButtonHandler.h"

namespace casino {

REGISTER_COMPONENT(SubscriptionEventCenterDialog, DialogBase);
REGISTER_RESET(SubscriptionEventCenterDialog);

namespace {

constexpr const char* KINGDOM = "subscriptions";
constexpr const char* PACKAGE_CLASS = "PopcornSalePackageWithSubscriptions";
constexpr const char* TRANSACTION_NAME = "Jax Trelle-Boost";

// The package is looked up on every call and not cached, and the result can be null, so each
// caller tests it before use.
Shared<PurchasablePackage> subscriptionPackage()
{
    return PurchasablePackage::find(SubscriptionManager::subscriptionCoinPackage);
}

// Gives an empty reference for a missing button, so the callers can pass the result straight to
// SafeSet without a check of their own.
Ref<SceneObject> objectOf(const Ref<ButtonHandler>& button)
{
    return button ? button->sceneObject() : Ref<SceneObject>();
}

} // namespace

// Ties each name to its member. State that the dialog builds while it runs, such as isFirstTime,
// boostPrice and instance, is left out on purpose of this list and keeps its in-class default.
void SubscriptionEventCenterDialog::describe(Description<SubscriptionEventCenterDialog>& type)
{
    type.field("objects", &SubscriptionEventCenterDialog::objects)
        .field("closeBtn", &SubscriptionEventCenterDialog::closeBtn)
        .field("buyBtns", &SubscriptionEventCenterDialog::buyBtns)
        .field("vipPointLabels", &SubscriptionEventCenterDialog::vipPointLabels)
        .field("lapseSoonObjects", &SubscriptionEventCenterDialog::lapseSoonObjects)
        .field("nonSubscriberObjects", &SubscriptionEventCenterDialog::nonSubscriberObjects)
        .field("coinDripAnimParent", &SubscriptionEventCenterDialog::coinDripAnimParent)
        .field("fireTransition", &SubscriptionEventCenterDialog::fireTransition)
        .field("thankyouObjects", &SubscriptionEventCenterDialog::thankyouObjects)
        .field("shroud", &SubscriptionEventCenterDialog::shroud)
        .field("continueBtn", &SubscriptionEventCenterDialog::continueBtn)
        .field("surpriseAndDelight", &SubscriptionEventCenterDialog::surpriseAndDelight)
        .field("surpriseAndDelightCollectButton", &SubscriptionEventCenterDialog::surpriseAndDelightCollectButton)
        .field("surpriseAndDelightThankYou", &SubscriptionEventCenterDialog::surpriseAndDelightThankYou)
        .field("surpriseAndDelightTitleText", &SubscriptionEventCenterDialog::surpriseAndDelightTitleText)
        .field("surpriseAndDelightRenderer", &SubscriptionEventCenterDialog::surpriseAndDelightRenderer);
}

void SubscriptionEventCenterDialog::showDialog(const std::string& keyName)
{
    // The key travels in the dialog's arguments, which init() later hands to markMotdSeen().
    ToDoList::addDialog(DIALOG_TYPE, Dict::create(D::MOTD_KEY, keyName));
}

void SubscriptionEventCenterDialog::resetStaticClassData()
{
    instance = nullptr;
}

// Fixes the counter and kingdom for the dialog's tracking, so callers give only the parts that
// differ.
void SubscriptionEventCenterDialog::count(
    const char* phylum, const std::string& klass, const char* family, const char* genus, int64_t value)
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, KINGDOM, phylum, klass, family, genus, value);
}

void SubscriptionEventCenterDialog::init()
{
    MOTDFramework::markMotdSeen(dialogArgs);
    const Shared<SubscriptionEvent> freeSpins =
        SubscriptionManager::getEventByType(SubscriptionEvent::Type::FREE_SPINS);
    // The question marks stay on the buttons and the points label when no package is found, so the
    // dialog still opens.
    std::string priceText = "?";
    std::string pointsText = "?";
    if (const Shared<PurchasablePackage> package = subscriptionPackage()) {
        priceText = package->getLocalizedPrice();
        pointsText = CommonText::formatNumber(package->vipPoints());
        // boostPrice keeps its default of 0 when the package carries no store item, and price()
        // then reports 0.
        if (package->newZItem)
            boostPrice = package->newZItem->PriceAmount.toDouble();
    } else {
        logError("SubscriptionEventCenterDialog::init - Looks like the subscription package came up null");
    }
    // This has to come after the package lookup, because price() reads the boostPrice set there.
    if (SubscriptionManager::isSubscriber())
        count("event_center", "", "", "view", 1);
    else
        count("informational", "", "", "view", price());
    // From here until close(), creditCoinDrip() sends its credits through this dialog and its coin
    // animation.
    instance = Held<SubscriptionEventCenterDialog>(this);

    if (vipPointLabels)
        vipPointLabels->setText(Localize::text("plus_{0}", pointsText));
    if (closeBtn)
        closeBtn->registerEventDelegate({this, &SubscriptionEventCenterDialog::closeClicked});
    SafeSet::sceneObjectActive(shroud, false);
    // The continue button belongs to the thank-you scene, so it is wired now but hidden until
    // startFTUESequence() shows it.
    if (continueBtn) {
        continueBtn->registerEventDelegate({this, &SubscriptionEventCenterDialog::onContinue});
        continueBtn->sceneObject()->setActive(false);
    }
    for (const Ref<ButtonHandler>& button : buyBtns) {
        button->registerEventDelegate({this, &SubscriptionEventCenterDialog::buyNow});
        button->setText(Localize::text("buy_{0}", priceText));
    }
    updateBenefits();
    // The rows ask this same question in their own init(), so the dialog's look and theirs agree.
    const bool isSubscriber = SubscriptionManager::isUserSubscriptionActive();
    // The lapse notice needs both conditions: a player whose subscription is not active sees the
    // non-subscriber objects alone.
    SafeSet::sceneObjectActive(lapseSoonObjects, SubscriptionManager::isLapsingSoon() && isSubscriber);
    SafeSet::sceneObjectActive(nonSubscriberObjects, !isSubscriber);

    if (isSubscriber) {
        Audio::switchMusicKeyImmediate(SUBSCRIBER_MUSIC, 2);
        // The gift scene starts by itself, but only in the main lobby and only while the event can
        // be collected. The null test here also covers claimSurpriseAndDelight(), which uses the
        // event without testing it again.
        if (freeSpins && GameState::isMainLobby() && freeSpins->canCollect())
            claimSurpriseAndDelight();
    } else {
        Audio::play(NON_SUB_OPEN_SOUND);
    }
}

void SubscriptionEventCenterDialog::update()
{
    // The Android back button takes the same path as the close button, including its tracking and
    // the overlay refresh.
    AndroidUtil::checkBackButton(Delegate<void(Shared<Dict>)>{this, &SubscriptionEventCenterDialog::closeClicked});
}

// Each row reads the manager afresh in init(), so another call brings the rows up to date. It does
// not show a row whose own scene object was hidden, so rows put away for the thank-you scene stay
// away.
void SubscriptionEventCenterDialog::updateBenefits()
{
    for (int i = 0; i < objects.count(); ++i)
        objects[i]->init();
}

void SubscriptionEventCenterDialog::buyNow(Shared<Dict>)
{
    // Counted before the package is checked, so a click is recorded even when there turns out to
    // be nothing to buy.
    count("informational", "", "buy", "click", price());
    const Shared<PurchasablePackage> package = subscriptionPackage();
    if (!package) {
        logError("SubscriptionEventCenterDialog::buyNow - Economy Item was null");
        return;
    }
    Audio::play(RENEW_BUTTON_SOUND);
    // The subscription is sold as its coin package, through the purchase road that every offer takes.
    package->makePurchase(0, 0, false, -1, PACKAGE_CLASS, 0, "", TRANSACTION_NAME);
}

// Applies the purchase in a fixed order: points and coins first, then the subscription state, then
// the hiding of the rows, and last the scene. The rows stay hidden until finishFTUESequence()
// shows them again with the new state.
bool SubscriptionEventCenterDialog::purchaseSucceeded(Shared<JSON> data)
{
    Audio::switchMusicKeyImmediate(SUBSCRIBER_MUSIC, 2);
    count("post_purchase_event_center_overlay", "", "", "view", 1);
    // The purchase manager adds the points that the event names; the package's are added only when it names none.
    const Shared<PurchasablePackage> package = subscriptionPackage();
    // With vip_points at 20 nothing is added here; with 0 or less the package's own points are
    // added.
    if (package && data->getInt("vip_points") <= 0)
        SlotsPlayer::instance()->addVIPPoints(static_cast<int>(package->vipPoints()));
    // This dialog takes the purchase over, so the manager credits nothing: the coins are credited here, against the
    // server's total when it gives one, as every purchase is.
    const Shared<PlayerResource> credits = SlotsPlayer::instance()->credits;
    // When the reply has a total, grantOf() works out the grant from the reported credits, that
    // total and the local balance. Without a total, the reported credits are granted in full: a
    // reply with credits of 5000 and no total adds 5000.
    const CreditLedger::Grant grant = data->hasKey("player_total_credits")
        ? CreditLedger::grantOf(data->getLong("credits"), data->getLong("player_total_credits"), credits->amount)
        : CreditLedger::Grant{data->getLong("credits"), false};
    // A grant of zero is skipped, so it makes no entry under this reason.
    if (grant.credits != 0)
        credits->add(grant.credits, "subscription purchase", true, true);

    // The buy buttons stop responding here, so a further click cannot start a second purchase from
    // this dialog.
    for (const Ref<ButtonHandler>& button : buyBtns)
        button->unregisterEventDelegate({this, &SubscriptionEventCenterDialog::buyNow});
    // close() reads this flag to decide whether to play the follow-up for new subscribers.
    isFirstTime = true;
    SubscriptionManager::setSubscriptionState(data);
    SubscriptionManager::onGetSubscriptionStatus(data);
    // The active look and the shroud are switched off along with the row, so that when the row is
    // shown again it starts bare and gets them only after its flame.
    for (const Ref<SubscriptionEventObject>& row : objects) {
        row->sceneObject()->setActive(false);
        SafeSet::sceneObjectActive(row->subscriptionActiveState, false);
        SafeSet::sceneObjectActive(row->cooldownShroud, false);
    }
    // Only a reply that names an event is acknowledged; an empty id is passed over.
    if (const std::string eventId = data->getString("event"); !eventId.empty())
        CreditAction::acceptPurchasedItem(eventId);
    StartCoroutine(startFTUESequence());
    return false;
}

// Swaps the sales look for the thank-you look behind the flame. The scene then rests until the
// player presses continue, which starts finishFTUESequence().
Routine SubscriptionEventCenterDialog::startFTUESequence()
{
    SafeSet::sceneObjectActive(objectOf(continueBtn), true);
    SafeSet::sceneObjectActive(nonSubscriberObjects, false);
    SafeSet::sceneObjectActive(thankyouObjects, true);
    SafeSet::sceneObjectActive(fireTransition ? fireTransition->sceneObject() : Ref<SceneObject>(), true);
    SafeSet::sceneObjectActive(lapseSoonObjects, false);
    if (fireTransition)
        fireTransition->play("on");
    Audio::play(SUB_POST_FLAME);
    // Half a second lets the flame get going before the thank-you objects begin their fade from 0
    // to 1.
    co_yield RuxoWaitForSeconds(0.5f);
    co_yield StartCoroutine(CommonSceneObject::fadeSceneObjectsTo({thankyouObjects}, 0, 1, 1));
}

void SubscriptionEventCenterDialog::onContinue(Shared<Dict>)
{
    count("post_purchase_event_center_overlay", "", "continue", "click", 1);
    StartCoroutine(finishFTUESequence());
}

Routine SubscriptionEventCenterDialog::finishFTUESequence()
{
    // Hidden before the fade begins, so a second press cannot start the sequence again.
    SafeSet::sceneObjectActive(objectOf(continueBtn), false);
    co_yield StartCoroutine(CommonSceneObject::fadeSceneObjectsTo({thankyouObjects}, 1, 0, 1));
    // The objects are switched off only after the fade has ended; doing it sooner would cut the
    // fade short.
    SafeSet::sceneObjectActive(thankyouObjects, false);
    for (int i = 0; i < objects.count(); ++i) {
        const Ref<SubscriptionEventObject> row = objects[i];
        row->sceneObject()->setActive(true);
        if (row->flameExplosion)
            row->flameExplosion->play("on");
        // Sound names count from 1 while the list counts from 0, so row 0 plays
        // "SubscriptionsPostSubIcon1". A longer list needs a sound for each further number.
        Audio::play(BENEFIT_EXPLOSION + std::to_string(i + 1));
        co_yield RuxoWaitForSeconds(0.35f);
        SafeSet::sceneObjectActive(row->subscriptionActiveState, true);
        SafeSet::sceneObjectActive(row->cooldownShroud, true);
        // init() comes after the two lines that switch on the active look and the shroud, because
        // it settles both from the event's real state. Run before them, its choice would be
        // overwritten.
        row->init();
        co_yield RuxoWaitForSeconds(0.45f);
    }
}

// Serves both the close button and the back button. It leaves the music, the instance and the
// new-subscriber follow-up to close().
void SubscriptionEventCenterDialog::closeClicked(Shared<Dict>)
{
    if (SubscriptionManager::isSubscriber())
        count("informational", "", "close", "click", price());
    else
        count("event_center", "", "close", "click", 1);
    // The overlay and its top bar can both be absent, so each is tested before the subscription
    // button is refreshed.
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->topJXT)
        overlay->topJXT->updateSubscriptionUI(0);
    Dialog::close(this);
}

void SubscriptionEventCenterDialog::close()
{
    // Gives the music back to whichever scene lies beneath: the lobby, or else a running slot
    // game. With neither, the music is left as it is.
    if (GameState::isMainLobby())
        MainLobby::playLobbyMusic();
    else if (SlotBaseGame::instance())
        SlotBaseGame::instance()->playBgMusic();
    // Cleared so that a drip arriving later is credited directly and not sent to a closed dialog.
    instance = nullptr;
    Audio::play(EXIT_SOUND);
    if (isFirstTime)
        SubscriptionManager::playPostSignupFTUE();
}

// Exactly one of the two paths adds the reward: an open dialog does it in
// playCoinCollectAnimation(), otherwise it happens here. Adding it before the branch as well would
// pay twice.
void SubscriptionEventCenterDialog::creditCoinDrip(int64_t creditReward)
{
    if (const Held<SubscriptionEventCenterDialog> dialog = instance) {
        dialog->playCoinCollectAnimation(creditReward);
        return;
    }
    // The server has paid the drip whether or not the center is still open.
    SlotsPlayer::instance()->credits->add(creditReward, "Subscription Coin Drip", true, true);
}

void SubscriptionEventCenterDialog::playCoinCollectAnimation(int64_t creditReward)
{
    // The credits are added before the animation starts, so they do not depend on the coins being
    // present or the animation reaching its end.
    SlotsPlayer::instance()->credits->add(creditReward, "Subscription Coin Drip", true, true);
    StartCoroutine(animateCoins());
}

Routine SubscriptionEventCenterDialog::animateCoins()
{
    Audio::play(COIN_DRIP_SOUND);
    // Without a coin object only the sound plays.
    if (!coinDripAnimParent)
        co_return;
    coinDripAnimParent->setActive(true);
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(
        coinDripAnimParent, Axes::y(COIN_Y), {.time = ANIM_PLAY_TIME, .ease = Ease::InQuad, .local = true}));
    coinDripAnimParent->setActive(false);
    // The coins go back to height 0 after they are hidden, so the jump is not seen and the next
    // drip starts from the bottom again.
    CommonTransform::setY(coinDripAnimParent->transform(), 0);
}

// Starts the gift scene and needs a free-spins event to exist, which init() checks before the
// call. The picture load ends in imageTextureLoaded(), which carries the scene on.
void SubscriptionEventCenterDialog::claimSurpriseAndDelight()
{
    SafeSet::sceneObjectActive(objectOf(closeBtn), false);
    const Shared<SubscriptionEvent> freeSpins =
        SubscriptionManager::getEventByType(SubscriptionEvent::Type::FREE_SPINS);
    count("surprise_delight", freeSpins->gameKey, "", "click", 1);
    const Held<MainLobbyJXT> lobby = MainLobby::jxt();
    const Shared<LobbyOption> option = lobby ? lobby->findLobbyOptionForGame(freeSpins->gameKey) : nullptr;
    // The lobby's own option is preferred for finding the game; the general lookup by key serves
    // when there is no lobby, no option, or an option without a game.
    const Shared<LobbyGame> game = option && option->game ? option->game : LobbyGame::find(freeSpins->gameKey);
    if (!game) {
        // Without the machine there is no picture to show, but the spins are still the player's.
        imageTextureLoaded(nullptr, nullptr);
        return;
    }
    const std::string path = SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, "");
    RoutineRunner::instance()->StartCoroutine(
        DisplayAsset::loadTextureFromBundle(path, {this, &SubscriptionEventCenterDialog::imageTextureLoaded}));
}

// Reached from the texture load and also directly with nulls. A null texture leaves the renderer's
// picture alone, and the scene goes on either way, so a failed picture does not stop the player
// from reaching the collect button.
void SubscriptionEventCenterDialog::imageTextureLoaded(Shared<Texture> texture, Shared<Dict>)
{
    if (texture && surpriseAndDelightRenderer)
        surpriseAndDelightRenderer->material()->setMainTexture(texture);
    Audio::play(SURPRISE_INTRO_SOUND);
    StartCoroutine(startSurpriseAndDelight());
}

// Clears the rows away and plays the intro. The reveal comes 1 + 3.5 = 4.5 seconds after the
// start, and until then the collect button stays hidden.
Routine SubscriptionEventCenterDialog::startSurpriseAndDelight()
{
    for (const Ref<SubscriptionEventObject>& row : objects)
        row->sceneObject()->setActive(false);
    SafeSet::sceneObjectActive(objectOf(surpriseAndDelightCollectButton), false);
    SafeSet::sceneObjectActive(shroud, true);
    SafeSet::sceneObjectActive(surpriseAndDelight ? surpriseAndDelight->sceneObject() : Ref<SceneObject>(), true);
    co_yield RuxoWaitForSeconds(1);
    SafeSet::sceneObjectActive(surpriseAndDelightThankYou, true);
    co_yield RuxoWaitForSeconds(3.5f);
    finishSurpriseAndDelight();
}

void SubscriptionEventCenterDialog::finishSurpriseAndDelight()
{
    SafeSet::sceneObjectActive(surpriseAndDelightTitleText, false);
    Audio::play(SURPRISE_AND_DELIGHT_REVEAL_SOUND);
    if (surpriseAndDelight)
        surpriseAndDelight->play("reveal");
    if (surpriseAndDelightCollectButton) {
        surpriseAndDelightCollectButton->sceneObject()->setActive(true);
        // The click is wired only at the reveal, so launchFreespins() cannot be reached from this
        // button earlier in the scene.
        surpriseAndDelightCollectButton->registerEventDelegate({this, &SubscriptionEventCenterDialog::launchFreespins});
    }
}

void SubscriptionEventCenterDialog::launchFreespins(Shared<Dict>)
{
    Audio::play(SURPRISE_COLLECT_SOUND);
    // Disabled before the claim goes out, so a quick second press does not claim twice.
    if (surpriseAndDelightCollectButton)
        surpriseAndDelightCollectButton->setEnabled(false);
    // The event is looked up again because time has passed since the scene began; if it is gone,
    // nothing is claimed.
    if (const Shared<SubscriptionEvent> freeSpins =
            SubscriptionManager::getEventByType(SubscriptionEvent::Type::FREE_SPINS))
        freeSpins->claimItem();
}

} // namespace casino
