#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class Dict;
class InboxItem;
class JSON;
class LiveData;
class MOTDDialogData;

/// Decides which messages of the day the player sees and when, and runs what their buttons defer.
class MOTDFramework {
public:
    enum class SURFACE_POINT { RTL, APP_ENTRY, VIP };

    static constexpr const char* VIP_ROOM_CALL_TO_ACTION = "vip_room";
    static constexpr const char* VOZ_LOBBY_CALL_TO_ACTION = "voz_lobby";

    static void init(const Shared<LiveData>& liveData);
    static void processMotdQueue(const List<Shared<JSON>>& items);
    static void showGlobalMOTD(SURFACE_POINT location);

    /// Without any test or limit.
    static void showMOTD(const std::string& key);
    static bool shouldShowDialog(const Shared<MOTDDialogData>& data, SURFACE_POINT location);
    static int getRemainingDialogs(SURFACE_POINT location);
    static std::string findNoShowReason(const std::string& motdKey);
    static void markMotdSeen(const Shared<Dict>& args);
    static void clearAllSeenDialogs();

    /// Opens a game, the VIP room or the themed lobby once the dialogs queued so far have closed.
    static void queueCallToAction(const std::string& key);
    static void queueCallToAction(const Shared<InboxItem>& item);
    static void queueCallToActionFunction();

    /// The message is "title key:body key:flag", where the flag 0 shows it only once.
    static Routine showPreLobbyDialog(std::string message);
    static void resetStaticClassData();

    static inline List<std::string> sortedMOTDQueue;

    /// How many lists of the messages the server has been asked for so far.
    static int listsAskedSoFar() { return listsAsked; }
    /// Whether the server has answered a list asked for after the first `asked` ones.
    static bool hasAnsweredListAfter(int asked) { return listsAnswered > asked; }
    /// Whether the server's last list still offers the message. One that waited for a later return may have been
    /// withdrawn meanwhile, as a message that explains a feature is once the player has taken part in it.
    static bool isStillOffered(const std::string& key) { return lastListed.contains(key); }
    /// A key's place in the order of the messages of the day, for the developer panel.
    static std::optional<int> sortOrderOf(const std::string& key)
    {
        const int* place = sortingOrder.find(key);
        return place ? std::optional(*place) : std::nullopt;
    }
    static inline std::string callToActionGameKey;
    static inline List<Shared<InboxItem>> callToActionFreeSpins;
    static inline int limitSessionSale = 0;
    static inline int currentSaleCount = 0;

private:
    static void motdListAction(Shared<JSON> response);
    static bool motdQueueSorter(const std::string& one, const std::string& two);
    static void incrementLocationCount(SURFACE_POINT location);
    static void callToAction(Shared<Dict> args);

    static inline OrderedMap<std::string, int> sortingOrder;
    static inline List<std::string> blacklist;
    static inline int limitSessionRtl = 0;
    static inline int limitPerRtl = 0;
    static inline int limitSessionVip = 0;
    static inline int limitPerVip = 0;
    static inline int limitSessionAppEntry = 0;
    static inline int currentRtlCount = 0;
    static inline int currentVipCount = 0;
    static inline int currentAppEntryCount = 0;

    /// A message shown in this session whose view the server may not know yet. The view goes out with a later batch
    /// than the request for the new list that follows each surfacing, so that list still offers the message; only a
    /// list asked for after the view was reported (`reportedBy`, counted in lists asked) tells what is left of it.
    struct UnconfirmedView {
        std::string key;
        std::optional<int> reportedBy;
    };
    static inline List<UnconfirmedView> unconfirmedViews;
    /// The messages that the server's last list offered, whether or not this session has shown them since.
    static inline List<std::string> lastListed;
    static inline int listsAsked = 0;
    static inline int listsAnswered = 0;
    static void noteShown(const std::string& key);
    static void noteReported(const std::string& key);
    static bool isAwaitingConfirmation(const std::string& key);
};

} // namespace casino
