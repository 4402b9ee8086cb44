#include "features/promotions/MOTDFramework.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/promotions/MOTDDialogData.h"
#include "platform/base/DataNode.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Settings.h"
#include "server/Server.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

using Point = MOTDFramework::SURFACE_POINT;

/// Messages that are always eligible and only note that they were opened, so that what surfaces is the
/// framework's choice alone.
List<std::string>& opened()
{
    static List<std::string> keys;
    return keys;
}

struct Noted : MOTDDialogData {
    bool shouldShow() const override { return true; }
    void show() override { opened().push_back(keyName); }
};

class MOTDFrameworkTest : public GameTest {
public:
    /// A lobby whose framework knows the messages a to e at every place, and holds these limits.
    void startWithLimits(const std::string& liveData)
    {
        startToLobby();
        useLimits(liveData);
    }

    /// The session's counts start again with the limits, as at a new login.
    void useLimits(const std::string& liveData)
    {
        closeDialogs();
        for (const char* key : {"a", "b", "c", "d", "e"}) {
            const auto message = makeShared<Noted>();
            message->keyName = key;
            message->shouldShowAppEntry = message->shouldShowRTL = message->shouldShowVip = true;
            MOTDDialogData::addMotdData(key, message);
        }
        MOTDFramework::resetStaticClassData();
        // The live data always holds every key; a missing one would be logged as an error.
        DataNode live = DataNode::parse(R"({"MOTD_LIMIT_APP_ENTRY": 0, "MOTD_LIMIT_RTL_SESSION": 0,
            "MOTD_LIMIT_RTL_EVENT": 0, "MOTD_LIMIT_VIP_SESSION": 0, "MOTD_LIMIT_VIP_EVENT": 0,
            "MOTD_LIMIT_SALE_SESSION": 0, "MOTD_BLACKLIST": []})");
        live.merge(DataNode::parse(liveData));
        MOTDFramework::init(makeShared<LiveData>(JSON::parse(live.toText())));
        opened().clear();
    }

    /// The server's list, as the login or a new list brings it.
    static void queue(const std::string& list)
    {
        MOTDFramework::processMotdQueue(JSON::parse(R"({"motd": )" + list + "}")->getJsonArray("motd"));
    }

    /// What one surfacing opens. The framework asks the server for a new list after it, which would replace the
    /// test's list with the server's own, so no frame runs in between.
    static List<std::string> surface(Point point)
    {
        opened().clear();
        MOTDFramework::showGlobalMOTD(point);
        return opened();
    }
};

constexpr const char* roomy = R"({"MOTD_LIMIT_APP_ENTRY": 9, "MOTD_LIMIT_RTL_SESSION": 9, "MOTD_LIMIT_RTL_EVENT": 9,
    "MOTD_LIMIT_VIP_SESSION": 9, "MOTD_LIMIT_VIP_EVENT": 9})";

TEST_F(MOTDFrameworkTest, AKeyNamedTwiceIsWithdrawnAndAThirdTimeBringsItBack)
{
    startWithLimits(roomy);
    queue(R"([{"key_name": "a", "sort_order": 1}, {"key_name": "b", "sort_order": 2}, {"key_name": "a"},
        {"key_name": "c", "sort_order": 3}, {"key_name": "c"}, {"key_name": "c", "sort_order": 4}, {"key_name": ""},
        {"sort_order": 0}])");
    EXPECT_EQ(MOTDFramework::sortedMOTDQueue, (List<std::string>{"b", "c"}));
    EXPECT_EQ(surface(Point::APP_ENTRY), (List<std::string>{"b", "c"}));
    EXPECT_EQ(MOTDFramework::findNoShowReason("a"),
        "Data did not come down from the server for this key. \nYou should check the cooldown and platform specific "
        "settings in TWELM->UI->MOTDs.\n");
}

TEST_F(MOTDFrameworkTest, AnEntryWithoutAnOrderComesFirstAndTheNewGameMessageLast)
{
    startWithLimits(roomy);
    MOTDDialogData::setNewGameMOTD("orchard01");
    queue(R"([{"key_name": "c", "sort_order": 0}, {"key_name": "a", "sort_order": 5}, {"key_name": "b"},
        {"key_name": "d", "sort_order": 2}])");
    EXPECT_EQ(MOTDFramework::sortedMOTDQueue, (List<std::string>{"b", "c", "d", "a", "new_game_orchard01"}));
    // The new-game message may show at app entry only.
    EXPECT_EQ(surface(Point::RTL), (List<std::string>{"b", "c", "d", "a"}));
    EXPECT_EQ(MOTDFramework::sortedMOTDQueue, List<std::string>{"new_game_orchard01"});
    closeDialogs();
}

TEST_F(MOTDFrameworkTest, ABlacklistedKeySurfacesNowhereButStillOpensWhenAskedForByName)
{
    startWithLimits(R"({"MOTD_LIMIT_APP_ENTRY": 9, "MOTD_LIMIT_RTL_SESSION": 9, "MOTD_LIMIT_RTL_EVENT": 9,
        "MOTD_LIMIT_VIP_SESSION": 9, "MOTD_LIMIT_VIP_EVENT": 9, "MOTD_BLACKLIST": ["b"]})");
    for (const Point point : {Point::APP_ENTRY, Point::RTL, Point::VIP}) {
        queue(R"([{"key_name": "a", "sort_order": 1}, {"key_name": "b", "sort_order": 2}])");
        EXPECT_EQ(surface(point), List<std::string>{"a"});
        EXPECT_EQ(MOTDFramework::sortedMOTDQueue, List<std::string>{"b"}) << "The key stays queued.";
    }
    EXPECT_EQ(MOTDFramework::findNoShowReason("b"), "Key is blacklisted.\n");
    opened().clear();
    MOTDFramework::showMOTD("b");
    EXPECT_EQ(opened(), List<std::string>{"b"});
}

TEST_F(MOTDFrameworkTest, AReturnToTheLobbyIsBoundByTheSessionAndShutByAPerEventLimitOfNothing)
{
    constexpr const char* list = R"([{"key_name": "a", "sort_order": 1}, {"key_name": "b", "sort_order": 2},
        {"key_name": "c", "sort_order": 3}, {"key_name": "d", "sort_order": 4}])";
    struct Case {
        const char* limits;
        List<std::string> firstReturn;
        List<std::string> secondReturn;
    };
    const List<Case> cases = {
        // The per-event limit only opens the place; one return may take all that the session has left.
        {R"({"MOTD_LIMIT_RTL_SESSION": 3, "MOTD_LIMIT_RTL_EVENT": 1})", {"a", "b", "c"}, {}},
        {R"({"MOTD_LIMIT_RTL_SESSION": 1, "MOTD_LIMIT_RTL_EVENT": 1})", {"a"}, {}},
        {R"({"MOTD_LIMIT_RTL_SESSION": 3, "MOTD_LIMIT_RTL_EVENT": 0})", {}, {}},
        {R"({"MOTD_LIMIT_RTL_SESSION": 0, "MOTD_LIMIT_RTL_EVENT": 3})", {}, {}},
    };
    startToLobby();
    for (const Case& row : cases) {
        useLimits(row.limits);
        queue(list);
        EXPECT_EQ(surface(Point::RTL), row.firstReturn) << row.limits;
        queue(list);
        EXPECT_EQ(surface(Point::RTL), row.secondReturn) << row.limits;
        EXPECT_TRUE(surface(Point::APP_ENTRY).empty()) << "App entry has limits of its own: " << row.limits;
    }
}

// The new list that follows a surfacing was asked for before the shown message reported its view, so it still offers
// the message; the first list asked for after the report is the server's word on what is left of it.
TEST_F(MOTDFrameworkTest, AShownMessageWaitsForAListThatKnowsOfItsViewBeforeItSurfacesAgain)
{
    startWithLimits(R"({"MOTD_LIMIT_APP_ENTRY": 1, "MOTD_LIMIT_RTL_SESSION": 9, "MOTD_LIMIT_RTL_EVENT": 1})");
    constexpr const char* both = R"([{"key_name": "a", "sort_order": 1}, {"key_name": "b", "sort_order": 2}])";
    const auto newList = [](const std::string& list) {
        Server::dispatchEvents({JSON::parse(R"({"type": "motd_new_list", "motd": )" + list + "}")});
    };
    queue(both);
    EXPECT_EQ(surface(Point::APP_ENTRY), List<std::string>({"a"}));
    newList(both);
    EXPECT_EQ(MOTDFramework::sortedMOTDQueue, List<std::string>({"b"})) << "the list predates a's view";
    MOTDFramework::markMotdSeen(Dict::create(D::MOTD_KEY, std::string("a")));
    EXPECT_EQ(surface(Point::RTL), List<std::string>({"b"}));
    // Asked for after a's view went out: a may be seen once more.
    newList(R"([{"key_name": "a", "sort_order": 1}])");
    EXPECT_EQ(surface(Point::RTL), List<std::string>({"a"}));
}

TEST_F(MOTDFrameworkTest, NothingSurfacesAnywhereWhileTheLikelyToLapseGameWaitsToBeChosen)
{
    startWithLimits(roomy);
    makeShared<LikelyToLapse>(JSON::parse(R"({"spins_completed": 0, "total_spins": 10, "status": "not_selected"})"));
    ASSERT_TRUE(LikelyToLapse::isInGameSelectionMode());
    for (const Point point : {Point::APP_ENTRY, Point::RTL, Point::VIP}) {
        queue(R"([{"key_name": "a", "sort_order": 1}])");
        EXPECT_TRUE(surface(point).empty());
    }
    makeShared<LikelyToLapse>(
        JSON::parse(R"({"spins_completed": 0, "total_spins": 10, "status": "orchard01", "event_end_ts": 0})"));
    queue(R"([{"key_name": "a", "sort_order": 1}])");
    EXPECT_EQ(surface(Point::RTL), List<std::string>{"a"}) << "Once the machine is chosen, messages come again.";
}

class PreLobbyMessageTest : public GameTest {
public:
    /// Starts the game with this pre-lobby message, and says whether it showed during loading.
    bool startShowing(const std::string& message)
    {
        server.overrideTables(
            DataNode::object({{"live_data", DataNode::object({{"CLIENT_PRE_LOBBY_MESSAGE", message}})}}));
        restartEngine();
        launch();
        bool shown = false;
        waitFor("the login screen or the pre-lobby message", [&] {
            shown = Dialog::currentTypeKey() == "generic";
            return shown || isShown("Login Panel/Guest")
                || (Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading());
        });
        if (shown) {
            seconds(1);
            EXPECT_TRUE(showsText("PRE_LOBBY_TITLE")) << "A title without a text shows its key in capitals.";
            closeDialogs();
        }
        reachLobby();
        return shown;
    }
};

TEST_F(PreLobbyMessageTest, AMessageToShowOnceShowsOnceUntilItChangesAndAMalformedOneNever)
{
    EXPECT_TRUE(startShowing("pre_lobby_title:pre_lobby_body:0"));
    EXPECT_FALSE(startShowing("pre_lobby_title:pre_lobby_body:0"));
    EXPECT_TRUE(startShowing("pre_lobby_title:pre_lobby_body:1"));
    EXPECT_TRUE(startShowing("pre_lobby_title:pre_lobby_body:1")) << "Any other flag shows it at every load.";

    for (const char* malformed : {"pre_lobby_title:pre_lobby_body", "a:b:0:d"}) {
        expectError("PreLobby Dialog message was incorrectly formatted");
        EXPECT_FALSE(startShowing(malformed));
        EXPECT_EQ(Settings::getString("lastPreLobbyMessage"), "");
    }
    EXPECT_TRUE(startShowing("pre_lobby_title:pre_lobby_body:0")) << "The malformed one cleared the mark.";
}

} // namespace

} // namespace casino
