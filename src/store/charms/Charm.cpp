/*
 * Keeps the table of charms, the one active charm and the exchange with the server that wins,
 * grants and activates them. Global data fills the charms first and then the pay tables, which
 * refer to them by key. Activation starts in preactivate, which shows a waiting dialog and sends
 * the request, and it ends in charmActivated or charmActivateFailed when the server answers. At
 * most one charm is held in active, and update clears it once its timer has run out. The inbox
 * holds the charms a player has yet to use, and playerHasCharm caches whether there are any.
 */
#include "store/charms/Charm.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/dailybonus/DailyBonusReducedTimeEvent.h"
#include "features/friends/MFSDialog.h"
#include "features/inbox/InboxItem.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "server/actions/PlayerAction.h"
#include "server/actions/RequestAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/HyperEconomyIntroBet.h"
#include "store/charms/CharmSelectDialog.h"
#include "store/charms/CharmUpdateDialog.h"
#include "store/charms/CharmsMeterInGame.h"
#include "store/sales/BRAQAction.h"

#include <algorithm>
#include <map>

namespace casino {

namespace {

/// The charm classes by name. It is filled before main and never reset.
std::map<std::string, Charm::Factory>& classes()
{
    // A local static is built on the first call, so a class can register during static
    // initialization whatever the order in which source files are initialized.
    static std::map<std::string, Charm::Factory> table;
    return table;
}

void refreshInboxCount()
{
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->updateInboxCount();
}

} // namespace

REGISTER_RESET(Charm);
REGISTER_CHARM(Charm);

bool Charm::registerClass(const std::string& className, Factory factory)
{
    // Registering a name again replaces its factory. The constant result lets a registration serve
    // as the initializer of a static variable.
    classes()[className] = factory;
    return true;
}

void Charm::populateAll(const List<Shared<JSON>>& charms)
{
    for (const Shared<JSON>& element : charms) {
        if (!element)
            continue;
        const std::string key = element->getString("key_name", "");
        const std::string className = element->getString("base_type_class", "");
        if (className.empty())
            continue;
        // The first charm with a key wins, and a later one is logged and dropped.
        if (all.contains(key)) {
            logError("Charm.populateAll() - Duplicate key_name: " + key);
            continue;
        }
        // A charm whose class is not registered is skipped without an error.
        const auto found = classes().find(className);
        if (found == classes().end())
            continue;
        const Shared<Charm> charm = found->second();
        charm->init(element);
        all.set(key, charm);
        // A deprecated charm stays in all, so find still resolves its key for an inbox item or a
        // pay table, but it is kept out of the list that getVisibleCharms offers.
        if (!charm->isDeprecated)
            allNotDeprecated.push_back(charm);
    }
    std::stable_sort(allNotDeprecated.begin(), allNotDeprecated.end(),
        [](const Shared<Charm>& a, const Shared<Charm>& b) { return sortByRarity(a, b) < 0; });

    // The table is filled by now, which charmWonEvent relies on to look up the charm that was won.
    Server::registerEventDelegate("charm_outcome2", &charmWonEvent, true);
    Server::registerEventDelegate("charm_outcome", &charmWonEvent, true);
    Server::registerEventDelegate("charm_update", &charmUpdateEvent, true);
    Server::registerEventDelegate("select_charms_with_purchase", &charmSelectEvent, true);
    Server::registerEventDelegate("one_time_charm_grant", &charmGrantEvent, true);
}

// Reads the first round of the first pay table under each name and maps its win ids to charms. A
// win with id 7 and charm_key k under the name t makes getCharmByWinId return charm k for t and 7.
// The charms must be loaded before this runs, because a key that find does not know is logged and
// its win left out.
void Charm::parsePayTableData(const Shared<JSON>& data)
{
    if (!data)
        return;
    for (const std::string& name : data->getKeyList()) {
        const Shared<JSON> entry = data->getJSON(name);
        const List<Shared<JSON>> tables = entry ? entry->getJsonArray("pay_tables") : List<Shared<JSON>>{};
        if (tables.empty() || !tables.front())
            continue;
        const List<Shared<JSON>> rounds = tables.front()->getJsonArray("rounds");
        if (rounds.empty() || !rounds.front())
            continue;
        OrderedMap<std::string, Shared<Charm>> wins;
        for (const Shared<JSON>& win : rounds.front()->getJsonArray("wins")) {
            if (!win)
                continue;
            const std::string charmKey = win->getString("charm_key", "");
            if (const Shared<Charm> charm = find(charmKey))
                wins.set(win->getString("id", ""), charm);
            else
                logError("Charm.parsePayTableData: Failed to find charm_key: " + charmKey);
        }
        payTables.set(name, std::move(wins));
    }
}

Shared<Charm> Charm::find(const std::string& keyName)
{
    return all.valueOr(keyName, nullptr);
}

List<Shared<Charm>> Charm::getList()
{
    return all.values();
}

// The pointer leads into payTables and is null for an unknown name. Do not keep it across a reset,
// which replaces the whole map.
const OrderedMap<std::string, Shared<Charm>>* Charm::getPayTable(const std::string& payTable)
{
    return payTables.find(payTable);
}

Shared<Charm> Charm::getCharmByWinId(const std::string& payTable, const std::string& winId)
{
    const auto* table = getPayTable(payTable);
    return table ? table->valueOr(winId, nullptr) : nullptr;
}

// Keeps the rarity order of allNotDeprecated. Charms that require Facebook are left out for other
// players, and the flag narrows the list further to those a purchase may bring.
List<Shared<Charm>> Charm::getVisibleCharms(bool isOnlySelectableWithPurchase)
{
    List<Shared<Charm>> visible;
    const bool isFacebookUser = SlotsPlayer::isFacebookUser();
    for (const Shared<Charm>& charm : allNotDeprecated) {
        if ((charm->isFacebookRequired && !isFacebookUser)
            || (isOnlySelectableWithPurchase && !charm->isSelectableWithPurchase))
            continue;
        visible.push_back(charm);
    }
    return visible;
}

// Lower rarity comes first, and equal rarities are ordered by key, so the order does not depend on
// how the data was listed. Rarity 1 with key b comes before rarity 2 with key a.
int Charm::sortByRarity(const Shared<Charm>& a, const Shared<Charm>& b)
{
    if (a->rarity != b->rarity)
        return a->rarity < b->rarity ? -1 : 1;
    return a->keyName.compare(b->keyName) < 0 ? -1 : a->keyName == b->keyName ? 0 : 1;
}

void Charm::update()
{
    // Expiry takes effect only here: until the next update an expired charm still counts as active
    // and keeps canActivate false.
    if (active && active->timer && active->timer->isExpired())
        active->deactivate();
}

bool Charm::isActiveCharmType(const std::string& baseType)
{
    return active && active->baseType == baseType;
}

int Charm::activeCharmModifyBy(const std::string& baseType, int defaultIfInactive)
{
    // With an active charm of this type whose modifyBy is 50 the result is 50. With none, or one
    // of another type, it is the caller's default.
    return isActiveCharmType(baseType) ? active->modifyBy : defaultIfInactive;
}

void Charm::updatePlayerHasCharm()
{
    // Recounts from the inbox, so it has to run after items are added or removed, as
    // createInboxItem and charmActivated do.
    playerHasCharm = std::any_of(InboxItem::all.begin(), InboxItem::all.end(),
        [](const Shared<InboxItem>& item) { return item && item->charm; });
}

void Charm::acceptGrantedCharms(const Shared<JSON>& data)
{
    if (!data)
        return;
    // The grant is accepted by its event even when no charm in the list is known here. A missing
    // count is read as 0 and adds no items.
    PlayerAction::acceptCharmGrant(data->getString("event", ""));
    for (const Shared<JSON>& element : data->getJsonArray("charms")) {
        if (const Shared<Charm> charm = element ? find(element->getString("charm_key", "")) : nullptr)
            charm->createInboxItem(true, element->getInt("count", 0), "");
    }
}

bool Charm::shouldShowTooltip()
{
    return isClientEnabled && !HyperEconomyIntroBet::shouldShow() && Glb::CHARM_INTRO_ENABLED
        && Settings::getInt("hasShownCharmsTooltip", 0) == 0;
}

bool Charm::isCharmWithBuyActive()
{
    const Shared<BRAQAction> deal = BRAQAction::findBuyCreditsDialog();
    return deal && deal->isFreeCharmsActive();
}

void Charm::resetStaticClassData()
{
    // The class table is left alone because registration runs just once per process, and
    // populateAll needs the factories again after a reset.
    active = nullptr;
    isClientEnabled = false;
    pleaseWaitDialog = nullptr;
    playerHasCharm = false;
    winData = nullptr;
    activatingInboxItem = nullptr;
    all = {};
    allNotDeprecated = {};
    payTables = {};
}

void Charm::init(const Shared<JSON>& data)
{
    keyName = data->getString("key_name", "");
    title = data->getString("title", "");
    description = data->getString("description", "");
    rarity = data->getInt("rarity", 0);
    // A rarity of -1 is the data's mark for a deprecated charm, not a rank.
    isDeprecated = rarity == -1;
    imgUrl = data->getString("img_url", "");
    duration = data->getInt("parameters.duration", 0);
    modifyBy = data->getInt("parameters.modify_by", 1);
    baseType = data->getString("base_type", "");
    isSelectableWithPurchase = data->getBool("selectable_with_purchase", true);
    isFacebookRequired = data->getBool("is_social", false);
}

bool Charm::canActivate() const
{
    // Any active charm blocks another activation, including a second one of the same charm.
    return !active && !isTimeRestricted() && isValidInDailyBonusReducedTimeEvent();
}

void Charm::activate()
{
    // Starts the full duration and takes the place of any active charm without asking canActivate.
    // Callers that must respect the limits check first, as preactivate does.
    timer = makeShared<GameTimer>(duration);
    active = Shared<Charm>(this);
}

void Charm::reactivate(const std::string& endTimestamp)
{
    // Activation comes first because overrideDuration accepts only the active charm and needs its
    // timer. A charm of 3600 seconds whose end is 600 seconds away gets a full timer, which is
    // then restarted at 600.
    activate();
    overrideDuration(GameTimer::convertDateTimeStringToSecondsFromNow(endTimestamp));
}

void Charm::overrideDuration(int overriddenDuration)
{
    if (active != this) {
        logError("You can only call overrideDuration() on the active charm.");
        return;
    }
    timer->startTimer(overriddenDuration);
}

void Charm::deactivate()
{
    timer = nullptr;
    active = nullptr;
}

bool Charm::isTimeRestricted() const
{
    // No timer means no waiting period. This timer limits the next activation, while the other one
    // measures the charm's effect.
    return activationTimer && !activationTimer->isExpired();
}

bool Charm::isValidToShow() const
{
    return !isDeprecated && (SlotsPlayer::isFacebookUser() || !isFacebookRequired);
}

bool Charm::isInInbox() const
{
    // Compares objects, not keys, which works because inbox items point to the charms held in the
    // table.
    return std::any_of(InboxItem::all.begin(), InboxItem::all.end(),
        [this](const Shared<InboxItem>& item) { return item && item->charm == this; });
}

bool Charm::isValidInDailyBonusReducedTimeEvent() const
{
    // Only these two charms are barred, and only while the event is active.
    return !DailyBonusReducedTimeEvent::isActive()
        || (keyName != "claim_free_coins_30" && keyName != "claim_free_coins_15");
}

// Runs as a coroutine and takes the item by value, so that it stays alive across the waits.
// Nothing is activated here: the charm becomes active when the server's answer reaches
// charmActivated.
Routine Charm::preactivate(Shared<InboxItem> inboxItem, bool shouldGiftAfterActivate)
{
    if (!canActivate())
        co_return;

    this->shouldGiftAfterActivate = shouldGiftAfterActivate;
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("activating_charm"), D::MESSAGE,
                                  Localize::text("charm_in_progress"), D::IS_WAITING, true),
        true);
    // Yields until the waiting dialog is open and keeps it, because the answer handlers need it to
    // close it again.
    while (!pleaseWaitDialog) {
        pleaseWaitDialog = Dialog::findOpenDialogOfType("generic");
        co_yield nullptr;
    }
    co_yield RuxoWaitForSeconds(1);

    // The handlers are registered before the request goes out, so an answer cannot arrive without
    // one.
    Server::registerEventDelegate("charm_activated", &charmActivated);
    Server::registerEventDelegate("charm_activate_failed", &charmActivateFailed);
    // A gifted charm is accepted through its inbox event, and any other is activated by its key.
    if (inboxItem && inboxItem->type == "gift_charm")
        RequestAction::acceptCharm(inboxItem->eventId);
    else
        PlayerAction::activateCharm(keyName);
}

void Charm::unregisterActivationEvents()
{
    // Both go together whichever answer arrives, so the unused one does not linger until the next
    // activation.
    Server::unregisterEventDelegate("charm_activated");
    Server::unregisterEventDelegate("charm_activate_failed");
}

void Charm::charmActivated(Shared<JSON> data)
{
    logInfo("charmActivated: " + (data ? data->toString() : std::string()));
    // Registration, dialog and inbox are settled before the charm is looked up, so an unknown key
    // cannot leave the player behind a waiting dialog.
    unregisterActivationEvents();
    if (pleaseWaitDialog)
        Dialog::close(pleaseWaitDialog);
    pleaseWaitDialog = nullptr;

    // The item removed is the one in activatingInboxItem, not the parameter of preactivate. The
    // count and playerHasCharm are refreshed after the removal so that they no longer include it.
    if (activatingInboxItem)
        InboxItem::all.remove(activatingInboxItem);
    activatingInboxItem = nullptr;
    refreshInboxCount();
    updatePlayerHasCharm();

    const Shared<JSON> charmData = data ? data->getJSON("charm_data") : nullptr;
    const std::string key = charmData ? charmData->getString("key", "") : "";
    const Shared<Charm> charm = find(key);
    if (!charm) {
        logError("Charm.charmActivated: Could not find charm of key: " + key);
        return;
    }
    charm->activate();
    charm->setRenewTime(charmData->getInt("renew_ts", 0));
    ToasterManager::addToaster(
        ToasterType::GENERIC, Dict::create(D::TITLE, Localize::textUpper(TOASTER_LOC_STRING, charm->title)));
    if (charm->shouldGiftAfterActivate)
        charm->sendGift();
    // Cleared after use, so the next activation sends a gift only if it asks for one.
    charm->shouldGiftAfterActivate = false;
}

void Charm::charmActivateFailed(Shared<JSON> data)
{
    logInfo("charm fail: " + (data ? data->toString() : std::string()));
    unregisterActivationEvents();
    if (pleaseWaitDialog)
        Dialog::close(pleaseWaitDialog);
    pleaseWaitDialog = nullptr;
    GenericDialog::showDialog(
        Dict::create(D::TITLE, Localize::text("charm_failed"), D::MESSAGE, Localize::text("charm_failed_description")),
        true);
    // The inbox item stays in the list after a failure, but the request to send a gift is dropped.
    if (const Shared<Charm> charm = data ? find(data->getString("charm_key", "")) : nullptr)
        charm->shouldGiftAfterActivate = false;
}

bool Charm::isDelayedRedemption()
{
    // The login lists the waiting wins in this mode, even when there are none: an empty list is not an absent one.
    const Shared<JSON> charms = Data::login ? Data::login->getJSON("charms") : nullptr;
    return ExperimentWrapper::DelayedCharmRedemption::isInExperiment() && charms && charms->hasKey("delayed");
}

void Charm::charmWonEvent(Shared<JSON> data)
{
    logInfo("won charm: " + (data ? data->toString() : std::string()));
    // The latest win is kept in either mode. Only delayed redemption goes on to store it for the
    // chest and add it to the player's charms.
    winData = data;
    if (!data || !isDelayedRedemption())
        return;
    // The gift chest reveals it from here, with or without a meter to play the effect first.
    winDataNewFeature = data;
    if (const Shared<Charm> charm = SlotsPlayer::FindCharm(getList(), data->getString("charm_key", "")))
        SlotsPlayer::AddCharmList(charm, winData, winData->getString("event", ""));
}

void Charm::charmUpdateEvent(Shared<JSON> data)
{
    // Without data the meter falls back to 0. The value is stored on the player first, so it is
    // kept even when no meter is there to show it.
    SlotsPlayer::instance()->charmMeterPercent = data ? data->getFloat("charm_meter_percent", 0) : 0;
    if (const auto meter = CharmsMeterInGame::instance())
        meter->updateCharmMeter(false);
}

void Charm::charmSelectEvent(Shared<JSON> data)
{
    CharmSelectDialog::showDialog(data);
}

void Charm::charmGrantEvent(Shared<JSON> data)
{
    logInfo("charmGrantEvent: " + (data ? data->toString() : std::string()));
    // Grants for any other reason are only logged.
    if (data && data->getString("reason", "") == "new_gift_charms")
        CharmUpdateDialog::showDialog(data);
}

void Charm::setRenewTime(int renewTimestamp)
{
    // A timestamp of 0 lifts the limit: the timer becomes null, and isTimeRestricted then returns
    // false.
    activationTimer = renewTimestamp == 0 ? nullptr : GameTimer::createWithEndDateTimestamp(renewTimestamp);
}

void Charm::sendGift()
{
    // Once the day's charm gifts are spent no friend can take one, and a selector of nobody is only a dialog to close.
    if (!SlotsPlayer::isFacebookUser() || !MFSDialog::canPopulateFriends(MFSDialog::Mode::CHARMS))
        return;
    MFSDialog::showDialog(Dict::create(D::TYPE, MFSDialog::Mode::CHARMS, D::CHARM, Shared<Charm>(this)), true);
}

// Adds one item per charm, so a count of 3 gives three separate items, and 0 or less gives none.
// The inbox count is refreshed once, after the loop. When shouldUpdateFlag is false,
// playerHasCharm keeps its old value until updatePlayerHasCharm is called.
void Charm::createInboxItem(bool shouldUpdateFlag, int numberOfCharms, const std::string& eventId)
{
    for (int i = 0; i < numberOfCharms; ++i) {
        const auto item = makeShared<InboxItem>();
        item->type = "won_charm";
        if (!eventId.empty())
            item->eventId = eventId;
        item->message = Localize::text("youve_won_a_{0}_charm", title);
        item->charm = Shared<Charm>(this);
        InboxItem::all.push_back(item);
    }
    refreshInboxCount();
    if (shouldUpdateFlag)
        updatePlayerHasCharm();
}

namespace {

void readCharms(const Shared<JSON>& data)
{
    Charm::populateAll(data->getJsonArray("charms"));
}

void readCharmPayTables(const Shared<JSON>& data)
{
    Charm::parsePayTableData(data->getJSON("charms_paytables"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("Charm", readCharms, "PlaylistInfo");
// The last argument names the reader this one depends on. The pay tables come after the charms
// because parsePayTableData resolves each charm_key through find.
REGISTER_GLOBAL_DATA_READER("Charm.payTables", readCharmPayTables, "Charm");

} // namespace casino
