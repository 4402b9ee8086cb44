/*
 * Decides which messages of the day appear at a surfacing point, and in what order. A list from
 * the server reaches motdListAction, processMotdQueue turns it into a sorted queue, and
 * showGlobalMOTD takes messages from that queue and asks for the next list. Because a list may
 * have been written before the latest views, shown keys stay in unconfirmedViews until a list that
 * counts them arrives. The class also runs calls to action through the to-do list and shows the
 * pre-lobby dialog.
 */
#include "features/promotions/MOTDFramework.h"

#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/inbox/InboxItem.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/motd/MOTDDialogDataDynamic.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "server/actions/PlayerAction.h"
#include "services/experiments/ExperimentWrapper.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(MOTDFramework);

namespace {

constexpr const char* lastPreLobbyKey = "lastPreLobbyMessage";

} // namespace

void MOTDFramework::init(const Shared<LiveData>& liveData)
{
    limitSessionRtl = liveData->getInt("MOTD_LIMIT_RTL_SESSION");
    limitSessionVip = liveData->getInt("MOTD_LIMIT_VIP_SESSION");
    limitSessionAppEntry = liveData->getInt("MOTD_LIMIT_APP_ENTRY");
    limitPerRtl = liveData->getInt("MOTD_LIMIT_RTL_EVENT");
    limitPerVip = liveData->getInt("MOTD_LIMIT_VIP_EVENT");
    limitSessionSale = liveData->getInt("MOTD_LIMIT_SALE_SESSION");
    blacklist.append(liveData->getArray("MOTD_BLACKLIST"));
    Server::registerEventDelegate("motd_new_list", &motdListAction, true);
}

// Rebuilds the order from nothing. The dynamic and new-game messages go in first, so a server item
// with the same key withdraws them under the rule below. Items a, b, a leave only b.
void MOTDFramework::processMotdQueue(const List<Shared<JSON>>& items)
{
    sortingOrder.clear();
    const Shared<MOTDDialogDataDynamic> dynamic = MOTDDialogDataDynamic::instance();
    if (dynamic && ExperimentWrapper::SegmentedDynamicMOTD::isInExperiment())
        sortingOrder[dynamic->keyName] = dynamic->sortIndex;
    if (const Shared<MOTDDialogData> newGame = MOTDDialogData::newGameMotdData)
        sortingOrder[newGame->keyName] = newGame->sortIndex;

    for (const Shared<JSON>& item : items) {
        const std::string key = item ? item->getString("key_name") : "";
        // Naming a key again withdraws it.
        if (sortingOrder.contains(key))
            sortingOrder.remove(key);
        else if (!key.empty())
            sortingOrder.add(key, item->getInt("sort_order", -1));
    }
    sortedMOTDQueue = sortingOrder.keys();
    // Items without a "sort_order" count as -1 and so come before those numbered from 0 up. The
    // stable sort leaves keys with equal numbers in the order that sortingOrder gave them.
    std::stable_sort(sortedMOTDQueue.begin(), sortedMOTDQueue.end(), motdQueueSorter);
}

void MOTDFramework::showGlobalMOTD(SURFACE_POINT location)
{
    // A surfacing comes by itself even when a closing prompt starts it, as the connect prompt's skip does.
    const ToDoList::ByItself byItself;
    // The loop walks a copy, because it removes shown keys from the queue itself.
    for (const std::string& key : List<std::string>(sortedMOTDQueue)) {
        if (getRemainingDialogs(location) < 1) {
            logInfo("hit the max for this surfacing location");
            break;
        }
        // A message that does not suit this location stays in the queue and may still appear at
        // another one.
        if (const auto message = MOTDDialogData::find(key); message && shouldShowDialog(message, location)) {
            showMOTD(key);
            sortedMOTDQueue.remove(key);
            incrementLocationCount(location);
            noteShown(key);
        }
    }
    // Counted before the request goes out, since motdListAction never lets the answered count pass
    // the asked count.
    ++listsAsked;
    PlayerAction::getNewMotdList();
}

void MOTDFramework::showMOTD(const std::string& key)
{
    if (const Shared<MOTDDialogData> message = MOTDDialogData::find(key))
        message->show();
}

bool MOTDFramework::shouldShowDialog(const Shared<MOTDDialogData>& data, SURFACE_POINT location)
{
    if (!data) {
        logError("data is null");
        return false;
    }
    // These checks hold at every location, so they come before the location's own flag.
    if (blacklist.contains(data->keyName) || !data->shouldShow() || LikelyToLapse::isInGameSelectionMode())
        return false;
    switch (location) {
    case SURFACE_POINT::RTL:
        return data->shouldShowRTL;
    case SURFACE_POINT::APP_ENTRY:
        return data->shouldShowAppEntry;
    case SURFACE_POINT::VIP:
        return data->shouldShowVip;
    }
    return false;
}

// A result below 1 stops the surfacing. At app entry, a session limit of 3 with 3 already shown
// gives 0.
int MOTDFramework::getRemainingDialogs(SURFACE_POINT location)
{
    switch (location) {
    case SURFACE_POINT::RTL:
        return std::min(limitSessionRtl - currentRtlCount, limitPerRtl);
    case SURFACE_POINT::APP_ENTRY:
        return limitSessionAppEntry - currentAppEntryCount;
    case SURFACE_POINT::VIP:
        return std::min(limitSessionVip - currentVipCount, limitPerVip);
    }
    return 0;
}

std::string MOTDFramework::findNoShowReason(const std::string& motdKey)
{
    std::string reason;
    if (motdKey.empty())
        return reason;
    if (blacklist.contains(motdKey))
        reason += "Key is blacklisted.\n";
    // Looks in sortingOrder and not in the queue, because a message that was already shown has
    // left the queue although the server did list it.
    if (!sortingOrder.contains(motdKey))
        reason += "Data did not come down from the server for this key. \nYou should check the cooldown and platform "
                  "specific settings in TWELM->UI->MOTDs.\n";
    return reason;
}

// Missing arguments and unknown keys are ignored, so a view is noted only for a message in the
// registry.
void MOTDFramework::markMotdSeen(const Shared<Dict>& args)
{
    if (const auto message = args ? MOTDDialogData::find(args->getWithDefault(D::MOTD_KEY, "")) : nullptr) {
        message->markSeen();
        noteReported(message->keyName);
    }
}

// The empty second value means that the view has not been reported yet. No list can release such
// an entry; it waits until noteReported replaces it. Erasing first keeps one entry per key.
void MOTDFramework::noteShown(const std::string& key)
{
    std::erase_if(unconfirmedViews, [&key](const UnconfirmedView& view) { return view.key == key; });
    unconfirmedViews.push_back({key, std::nullopt});
}

void MOTDFramework::noteReported(const std::string& key)
{
    // The report is queued ahead of the next list request, so the list after it is the first that counts the view.
    std::erase_if(unconfirmedViews, [&key](const UnconfirmedView& view) { return view.key == key; });
    // If two lists have been asked for when the report is made, the view waits for number 3.
    // Answers 1 and 2 leave it in place, and the third releases it.
    unconfirmedViews.push_back({key, listsAsked + 1});
}

bool MOTDFramework::isAwaitingConfirmation(const std::string& key)
{
    return std::ranges::any_of(unconfirmedViews, [&key](const UnconfirmedView& view) { return view.key == key; });
}

void MOTDFramework::clearAllSeenDialogs()
{
    for (const std::string& key : MOTDDialogData::motdKeys())
        PlayerAction::markMotdSeen(key, false);
    // Otherwise the keys shown in this session would still be filtered out of the next list.
    unconfirmedViews.clear();
}

// A newer key replaces one that is still waiting, whereas free-spin items line up behind each
// other.
void MOTDFramework::queueCallToAction(const std::string& key)
{
    callToActionGameKey = key;
    queueCallToActionFunction();
}

void MOTDFramework::queueCallToAction(const Shared<InboxItem>& item)
{
    callToActionFreeSpins.push_back(item);
    queueCallToActionFunction();
}

void MOTDFramework::queueCallToActionFunction()
{
    // One queued entry is enough, because callToAction reads whatever is waiting when it runs.
    if (!ToDoList::isFunctionQueued(&callToAction))
        ToDoList::addFunction(&callToAction);
}

// Expects "title:body:flag". A flag of "0" shows the message only if it differs from the last one
// stored, so "hi:there:0" is skipped when it comes twice running; any other flag shows it each
// time and stores nothing. The message is taken by value because the routine goes on after its
// caller has returned, when a reference could be left dangling.
Routine MOTDFramework::showPreLobbyDialog(std::string message)
{
    const List<std::string> parts = split(message, ':');
    if (parts.count() != 3) {
        logError("PreLobby Dialog message was incorrectly formatted");
        // A malformed message also clears the stored one, so a later well-formed message with flag
        // "0" is not held back by it.
        Settings::setString(lastPreLobbyKey, "");
        co_return;
    }
    if (parts[2] == "0") {
        if (Settings::getString(lastPreLobbyKey) == message)
            co_return;
        Settings::setString(lastPreLobbyKey, message);
    }

    // The loading screen is only made transparent while the dialog is open. The wait below keeps
    // it so until no dialog is showing, and then it is made opaque again.
    Loading::instance()->setAlpha(0);
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::textOrUpper(parts[0], parts[0]), D::MESSAGE,
                                  Localize::textOr(parts[1], parts[1]), D::SHOULD_HIDE_LOADING, false),
        true);
    while (Dialog::isShowing())
        co_yield nullptr;
    Loading::instance()->setAlpha(1);
}

void MOTDFramework::resetStaticClassData()
{
    // With the limits at zero getRemainingDialogs finds nothing left, so no message surfaces until
    // init has read them again.
    limitSessionRtl = limitPerRtl = limitSessionVip = limitPerVip = limitSessionAppEntry = limitSessionSale = 0;
    currentRtlCount = currentVipCount = currentAppEntryCount = currentSaleCount = 0;
    blacklist.clear();
    callToActionGameKey.clear();
    callToActionFreeSpins.clear();
    unconfirmedViews.clear();
    lastListed.clear();
    listsAsked = listsAnswered = 0;
}

void MOTDFramework::motdListAction(Shared<JSON> response)
{
    // A list that the developer panel asked for is not counted ahead of the surfacings' own.
    listsAnswered = std::min(listsAnswered + 1, listsAsked);
    // Confirmed views are released before the new queue is filtered, so that a message which the
    // server still lists after counting the view can be offered again. Views without a report are
    // kept.
    std::erase_if(unconfirmedViews,
        [](const UnconfirmedView& view) { return view.reportedBy && *view.reportedBy <= listsAnswered; });
    processMotdQueue(response->getJsonArray("motd"));
    // Taken from sortingOrder, so it also names the messages that the filter below removes from
    // the queue.
    lastListed = sortingOrder.keys();
    // What the player has seen in this session is not offered again on the word of a list that predates the view.
    std::erase_if(sortedMOTDQueue, isAwaitingConfirmation);
    // A message that waits for this return was waiting for this list's word on it.
    ToDoList::checkForNothingHappening();
}

// Both keys must be in sortingOrder, as they are when the queue has just been made from its keys.
bool MOTDFramework::motdQueueSorter(const std::string& one, const std::string& two)
{
    return sortingOrder.at(one) < sortingOrder.at(two);
}

void MOTDFramework::incrementLocationCount(SURFACE_POINT location)
{
    if (location == SURFACE_POINT::RTL)
        ++currentRtlCount;
    else if (location == SURFACE_POINT::APP_ENTRY)
        ++currentAppEntryCount;
    else
        ++currentVipCount;
}

void MOTDFramework::callToAction(Shared<Dict> args)
{
    // Taken off the list before anything is launched, so that a call to action queued from here on
    // is added again and not mistaken for this one.
    ToDoList::removeFunction(&callToAction);
    const Held<MainLobby> lobby = MainLobby::instance();
    // Without a lobby the waiting key and items are left untouched for a later run.
    if (!lobby)
        return;
    // Read and cleared in one step, so that a later run does not act on the same key again.
    const std::string key = std::exchange(callToActionGameKey, {});
    if (!callToActionFreeSpins.empty()) {
        // The local pointer keeps the item alive after it is removed from the list, so startGame
        // can still be called on it.
        const Shared<InboxItem> item = callToActionFreeSpins[0];
        callToActionFreeSpins.remove(item);
        item->startGame();
    } else if (key == VIP_ROOM_CALL_TO_ACTION) {
        lobby->startRoutine(lobby->transitionToVIPLobby());
    } else if (key == VOZ_LOBBY_CALL_TO_ACTION) {
        RoutineRunner::instance()->StartCoroutine(lobby->transitionToVOZLobby());
    } else if (const Shared<LobbyGame> game = LobbyGame::find(key)) {
        game->askInitialBetOrTryLaunch(true);
    }
}

} // namespace casino
