#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/UncollectedPrizes.h"
#include "core/game/DialogRequests.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpDialog.h"
#include "features/unlocks/GameUnlockedDialog.h"
#include "features/unlocks/GameUnlockedSimpleDialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "server/Server.h"
#include "services/identity/SocialMember.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/mysterygift/selectbet/MysteryGiftBaseSelectBetDialog.h"
#include "store/vip/VIPLevelUpDialog.h"
#include "tests/support/BookedPrize.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

#include <set>

namespace casino {

namespace {

/// Levels a thousand points of experience apart, so that the first spin reaches one.
constexpr const char* quickLevels =
    R"({"settings": {"levels": {"per_level": 0, "first_threshold": 1000, "growth": 1}}})";

class LevelUpPlayTest : public GameTest {
protected:
    /// A lobby with the first dialogs closed, in a game whose levels are a thousand points apart.
    void startWithQuickLevels()
    {
        server.overrideTables(DataNode::parse(quickLevels));
        startToLobby();
        closeDialogs();
    }

    /// Plays a losing spin in the machine that is open.
    void spinALoss(const std::string& machine)
    {
        server.force(machine, "loss");
        tap("Go/Spin");
    }

    /// Opens Orchard Run and plays a losing spin, which reaches the next level.
    void spinToTheNextLevel()
    {
        openMachine("orchard01");
        waitUntilIdle();
        spinALoss("orchard01");
    }

    /// Plays a losing spin in the machine that is open, which reaches a level, and collects the level-up once its
    /// dialog stands.
    void collectTheLevelOfALoss(const std::string& machine)
    {
        spinALoss(machine);
        waitForDialog("level_up", 30);
        waitFor("the level-up to stand", [] { return !Dialog::isAnimating(); });
        tap("Sizer/Collect");
    }

    /// Taps the announcement's play button, then waits until the player is idle in its machine, answering the
    /// machine's own choice of a bet and closing, and naming, any other dialog that comes up on the way.
    List<std::string> dialogsOnTheWayAfter(const std::string& button, const Shared<LobbyGame>& game)
    {
        seconds(6);
        tap(button);
        List<std::string> before;
        for (int step = 0; step < 240 && !(GameState::gameKey() == game->keyName && isMachineIdle()); ++step) {
            seconds(0.5);
            if (!Dialog::isShowing() || Dialog::isAnimating())
                continue;
            if (Dialog::currentTypeKey() == MysteryGiftBaseSelectBetDialog::DIALOG_TYPE) {
                tap("Sizer/Bets/Bet 2");
                continue;
            }
            before.push_back(GameState::gameKey() + ": " + Dialog::currentTypeKey());
            closeTopDialog();
        }
        return before;
    }
};

TEST_F(LevelUpPlayTest, ASpinThatRaisesTheLevelIsPaidByItsDialogAndOpensALockedMachine)
{
    server.overrideTables(
        DataNode::parse(R"({"settings": {"levels": {"per_level": 0, "first_threshold": 1000, "growth": 1}}})"));
    startToLobby();
    const Shared<LobbyGame> locked = LobbyGame::find("quarry01");
    ASSERT_FALSE(locked->isUnlocked);
    openMachine("orchard01");
    const auto isIdle = [] {
        return !SlotBaseGame::instance()->isGameBusy() && SpinPanel::instance()->isButtonsEnabled
            && !ToDoList::hasTask();
    };
    waitFor("the machine", isIdle);
    const int64_t before = SlotsPlayer::instance()->credits->amount;

    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::isShowing() && Dialog::currentTypeKey() == "level_up"; });
    seconds(4);
    screenshot("level_up.png");
    // The daily bonus grows every fifth level, so the second brings no bigger one.
    EXPECT_FALSE(isShown("Sizer/Rewards/Daily"));
    EXPECT_TRUE(isShown("Sizer/Rewards/Coins"));
    tap("Sizer/Collect");
    waitFor("the dialog to close", [] { return Dialog::currentTypeKey() != "level_up"; });
    closeDialogs();
    EXPECT_GE(SlotsPlayer::instance()->socialMember->experienceLevel, 2);
    EXPECT_GT(SlotsPlayer::instance()->credits->amount, before - SpinPanel::betAmount()) << "The level paid.";
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    EXPECT_TRUE(locked->isUnlocked);
}

// A spin that climbs two levels opens a machine at each, and each gets its "New Machine!" dialog. PLAY on the first
// takes the player to that machine before anything else, as it says, and the other machine's dialog follows in the
// lobby: it used to open in the machine that was played, in the first one's place, and its own button then decided
// where the player went. A notice that comes by itself on the way, as a mission's card whose pictures arrive then,
// waits for the lobby too, where it used to open in the machine being left.
TEST_F(LevelUpPlayTest, PlayOnTheFirstOfTwoNewMachinesOpensThatMachineAndTheOtherFollowsInTheLobby)
{
    startWithQuickLevels();
    openMachine("orchard01");
    waitUntilIdle();
    collectTheLevelOfALoss("orchard01");
    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    seconds(6);
    const Shared<LobbyGame> first = Dialog::current()->dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>());
    ASSERT_TRUE(first);
    ASSERT_TRUE(ToDoList::isDialogQueued(GameUnlockedDialog::DIALOG_TYPE_KEY)) << ToDoList::printQueue();
    tap("Sizer/Share");
    {
        ToDoList::ByItself byItself;
        DialogRequests::show("generic", Dict::create(D::TITLE, "Notice", D::MESSAGE, "It came by itself."));
    }
    List<std::string> before;
    for (int step = 0; step < 240 && !(GameState::gameKey() == first->keyName && isMachineIdle()); ++step) {
        seconds(0.5);
        if (Dialog::isShowing() && !Dialog::isAnimating()) {
            before.push_back(GameState::gameKey() + ": " + Dialog::currentTypeKey());
            closeTopDialog();
        }
    }
    EXPECT_EQ(GameState::gameKey(), first->keyName);
    EXPECT_TRUE(before.empty()) << "Before the machine: " << join(before, ", ");

    returnToLobby();
    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    const Shared<LobbyGame> second = Dialog::current()->dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>());
    ASSERT_TRUE(second);
    EXPECT_NE(second->keyName, first->keyName);
    closeTopDialog();
    waitForDialog("generic", 30);
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// A jump of levels opens several machines, and each "New Machine!" dialog answers the level-up's collect. PLAY on one
// of them in the lobby, come up at a return, opens that machine, as PLAY on the first did in the machine: the next
// machine's dialog used to open in its place, and its own PLAY then chose the machine. The rest follow a visit later.
TEST_F(LevelUpPlayTest, PlayOnANewMachineShownInTheLobbyOpensItAndTheNextWaitsForALaterVisit)
{
    startWithQuickLevels();
    openMachine("orchard01");
    waitUntilIdle();
    // The top bet's experience climbs three levels and more.
    tap("Bar/Max Bet");
    collectTheLevelOfALoss("orchard01");

    const auto announced = [] {
        return Dialog::current()->dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>());
    };
    // PLAY, and then any dialog that comes up before the machine stands in its way; the choice of the machine's own bet
    // is answered.
    const auto playAnnounced = [&](const Shared<LobbyGame>& game) {
        const List<std::string> before = dialogsOnTheWayAfter("Sizer/Share", game);
        EXPECT_EQ(GameState::gameKey(), game->keyName);
        EXPECT_TRUE(before.empty()) << "Before " << game->keyName << ": " << join(before, ", ");
    };

    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    const Shared<LobbyGame> first = announced();
    ASSERT_TRUE(first);
    ASSERT_GE(ToDoList::waitingArgsOf(GameUnlockedDialog::DIALOG_TYPE_KEY).count(), 2) << ToDoList::printQueue();
    playAnnounced(first);

    returnToLobby();
    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    const Shared<LobbyGame> second = announced();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    playAnnounced(second);

    returnToLobby();
    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    const Shared<LobbyGame> third = announced();
    ASSERT_TRUE(third);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// The spin that meets the themed room's first mission reaches a level too: the mission opens a themed machine,
// announced in its smaller dialog, and the level opens main lobby machines, all queued together. PLAY on the themed one
// opens its machine: the main ones used to open on the way there, as the answer of the level-up's collect, and their
// own PLAY then chose the machine. They follow, one a lobby visit, and each PLAY opens its own.
TEST_F(LevelUpPlayTest, PlayOnAThemedOrAMainNewMachineOpensItAndTheOtherKindWaits)
{
    startWithQuickLevels();
    // The themed room's first mission is met at the tenth spin of its first machine, and opens the next one.
    openMachine("candy01");
    for (int count = 0; count < 9; ++count) {
        waitUntilIdle();
        spinALoss("candy01");
        for (int step = 0; step < 120 && !isMachineIdle(); ++step) {
            seconds(0.5);
            closeDialogs();
        }
    }
    collectTheLevelOfALoss("candy01");

    const auto isAnnouncementUp = [] {
        return Dialog::isShowing() && !Dialog::isAnimating()
            && GameUnlockedDialog::isAnnouncement(Dialog::currentTypeKey());
    };
    const std::string simpleType = std::string(GameUnlockedSimpleDialog::DIALOG_TYPE_PREFIX) + "zizu";
    waitFor("the first new machine", isAnnouncementUp, 60);
    const bool isSimpleWaiting = ToDoList::isDialogQueued(simpleType) || Dialog::currentTypeKey() == simpleType;
    const bool isMainWaiting = ToDoList::waitingArgsOf(GameUnlockedDialog::DIALOG_TYPE_KEY).count() > 0
        || Dialog::currentTypeKey() == GameUnlockedDialog::DIALOG_TYPE_KEY;
    ASSERT_TRUE(isSimpleWaiting && isMainWaiting) << ToDoList::printQueue();

    std::set<std::string> played;
    std::set<std::string> kinds;
    for (int visit = 0; visit < 8 && isAnnouncementUp(); ++visit) {
        const std::string type = Dialog::currentTypeKey();
        const Shared<LobbyGame> game = Dialog::current()->dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>());
        ASSERT_TRUE(game);
        EXPECT_FALSE(played.contains(game->keyName)) << game->keyName << " announced twice";
        played.insert(game->keyName);
        kinds.insert(type);
        const List<std::string> before = dialogsOnTheWayAfter(type == simpleType ? "Sizer/Play" : "Sizer/Share", game);
        EXPECT_EQ(GameState::gameKey(), game->keyName) << "PLAY on " << type;
        EXPECT_TRUE(before.empty()) << "Before " << game->keyName << ": " << join(before, ", ");
        if (!ToDoList::isDialogQueued(simpleType) && !ToDoList::isDialogQueued(GameUnlockedDialog::DIALOG_TYPE_KEY))
            break;
        returnToLobby();
        for (int step = 0; step < 60 && !isAnnouncementUp(); ++step) {
            seconds(0.5);
            if (Dialog::isShowing() && !Dialog::isAnimating() && !isAnnouncementUp())
                closeTopDialog();
        }
    }
    EXPECT_EQ(kinds.size(), 2U) << "Both kinds played";
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// In the lobby, PLAY on a machine that asks for a bet first leads to that choice, ahead of the other machines' dialogs
// still waiting: they used to open one after another before it. They follow at the next visit of the lobby.
TEST_F(LevelUpPlayTest, PlayInTheLobbyOnAMachineThatAsksForABetLeadsToTheBetFirst)
{
    startWithQuickLevels();
    spinToTheNextLevel();
    waitForDialog("level_up", 30);
    closeDialogs();
    returnToLobby();
    closeDialogs();
    const Shared<LobbyGame> candy = LobbyGame::find("gen08");
    const Shared<LobbyGame> other = LobbyGame::find("orchard01");
    ASSERT_TRUE(candy && candy->isUnlocked);
    GameUnlockedDialog::showDialog(candy, nullptr);
    GameUnlockedDialog::showDialog(other, nullptr);
    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    seconds(6);
    tap("Sizer/Share");
    List<std::string> before;
    for (int step = 0; step < 120 && Dialog::currentTypeKey() != MysteryGiftBaseSelectBetDialog::DIALOG_TYPE; ++step) {
        seconds(0.5);
        if (Dialog::isShowing() && !Dialog::isAnimating()
            && Dialog::currentTypeKey() != MysteryGiftBaseSelectBetDialog::DIALOG_TYPE) {
            before.push_back(Dialog::currentTypeKey());
            closeTopDialog();
        }
    }
    EXPECT_EQ(Dialog::currentTypeKey(), MysteryGiftBaseSelectBetDialog::DIALOG_TYPE);
    EXPECT_TRUE(before.empty()) << "Before the bet: " << join(before, ", ");

    // Closed without a bet, the choice leaves the player in the lobby: the way to the machine ends there, and the other
    // machine's dialog follows at once rather than wait, with all else that comes by itself, for a machine entered.
    closeTopDialog();
    waitForDialog(GameUnlockedDialog::DIALOG_TYPE_KEY, 30);
    EXPECT_TRUE(GameState::isMainLobby());
    EXPECT_EQ(Dialog::current()->dialogArgs->valueOr(D::OPTION).valueOr(Shared<LobbyGame>()), other);
    seconds(6);
    screenshot("new_machine_after_its_bet_choice_closed.png");
    closeDialogs();
}

// A level's VIP points that cross into the next VIP level reach it with the same spin: "Level Up!" names the points,
// and the VIP level's own dialog follows it, where it came first and the level that brought it after.
TEST_F(LevelUpPlayTest, AVIPLevelThatALevelsPointsReachIsAnnouncedAfterTheLevel)
{
    startWithQuickLevels();
    server.withPlayer([](standin::Player& player) { player.record["vip_points"] = 149; });
    spinToTheNextLevel();
    List<std::string> seen;
    for (int step = 0; step < 60 && !seen.contains(VIPLevelUpDialog::TYPE_KEY); ++step) {
        seconds(0.5);
        if (!Dialog::isShowing() || Dialog::isAnimating())
            continue;
        seen.push_back(Dialog::currentTypeKey());
        closeTopDialog();
    }
    EXPECT_EQ(SlotsPlayer::instance()->vipNewLevel, 1);
    const auto at = [&](const std::string& key) { return std::ranges::find(seen, key) - seen.begin(); };
    ASSERT_LT(at("level_up"), seen.count()) << join(seen, ", ");
    ASSERT_LT(at(VIPLevelUpDialog::TYPE_KEY), seen.count()) << join(seen, ", ");
    EXPECT_LT(at("level_up"), at(VIPLevelUpDialog::TYPE_KEY)) << join(seen, ", ");
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// The server pays a level's credits with the spin that reaches it, and the player takes them in at the dialog's
// collect. A wager that goes between, as the next autospin's may when a big win's dialogs hold the level-up back,
// finds the balances agreeing, and the collect pays the level once.
class LevelUpCollectPlayTest : public GameTest {
protected:
    void playAWagerBeforeTheCollect(const std::string& tables);
};

TEST_F(LevelUpCollectPlayTest, TheLevelsCreditsPaidWithTheSpinArePaidOnceThoughAWagerGoesBeforeTheCollect)
{
    playAWagerBeforeTheCollect(quickLevels);
}

// The level-up bonus's extra credits ride on the same spin, so they wait with the level's own.
TEST_F(LevelUpCollectPlayTest, TheLevelUpBonusPaidWithTheSpinIsPaidOnceThoughAWagerGoesBeforeTheCollect)
{
    playAWagerBeforeTheCollect(R"({"settings": {"levels": {"per_level": 0, "first_threshold": 1000, "growth": 1}},
        "live_data": {"LEVEL_UP_BONUS_COINS_EVENT": true, "LEVEL_UP_BONUS_COINS_LEVEL_REQUIRED": "even",
            "LEVEL_UP_BONUS_COINS_MULTIPLIER": 3, "LEVEL_UP_BONUS_COINS_MIN_LEVEL": 2}})");
    // The extra rides on the row of the level that a spin reaches.
    int64_t extra = 0;
    for (int level = 2; level <= SlotsPlayer::instance()->socialMember->experienceLevel; ++level)
        extra += ExperienceLevelData::find(level)->levelUpBonusAmount;
    EXPECT_GT(extra, 0) << "The bonus came with the levels.";
}

void LevelUpCollectPlayTest::playAWagerBeforeTheCollect(const std::string& tables)
{
    server.overrideTables(DataNode::parse(tables));
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    const int levelBefore = SlotsPlayer::instance()->socialMember->experienceLevel;

    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the level-up", [] { return Dialog::isShowing() && Dialog::currentTypeKey() == "level_up"; });
    const int64_t reward = server.credits() - SlotsPlayer::instance()->credits->amount;
    ASSERT_GT(reward, 0) << "The server pays the level with the spin.";
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, CreditLedger::expected());

    server.force("orchard01", "loss");
    ASSERT_NO_FATAL_FAILURE(wagerWhileABookedPrizeWaits([this] { frames(1); }));
    const int64_t beforeCollect = SlotsPlayer::instance()->credits->amount;
    // The wager may reach more levels, whose dialog follows: each collect pays its own.
    closeDialogs();
    const int levelAfter = SlotsPlayer::instance()->socialMember->experienceLevel;
    ASSERT_GT(levelAfter, levelBefore);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount,
        beforeCollect + LevelUpDialog::getLevelUpBonuses(levelBefore, levelAfter).credits)
        << "The collect pays the levels, once.";
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, CreditLedger::expected());
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0);
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "loss");
    spin();
    settle();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    for (const PlayerResource::PlayerResourceLog& entry : PlayerResource::changeLog)
        EXPECT_NE(entry.reason, "desync fix") << "at " << entry.recordTime << ": " << entry.transaction;
}

// The spin that autospins start once a bonus is paid keeps the game busy until its reels rest, and nothing queued
// opens over spinning reels: the level that it reaches opens its dialog once the run is over. The end of the bonus
// spin's own sequence, which came a moment after the next spin had started, left that spin idle.
TEST_F(LevelUpPlayTest, TheAutospinAfterABonusIsBusyUntilItsReelsRestAndItsLevelOpensAfterThem)
{
    // A level is 4,000 points apart: the first spin's 2,000 and the bonus reach none, the next spin the second level.
    server.overrideTables(
        DataNode::parse(R"({"settings": {"levels": {"per_level": 0, "first_threshold": 4000, "growth": 1}}})"));
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitFor("the machine", isMachineIdle);
    server.force("orchard01", "free_spins");
    startTenAutospins();
    int spins = 0;
    bool wasStopped = true;
    std::set<std::string> faults;
    waitFor(
        "the level-up of the spin after the bonus",
        [&] {
            const Held<SlotBaseGame> game = SlotBaseGame::instance();
            const bool isStopped = game->engine->isStopped();
            spins += wasStopped && !isStopped;
            wasStopped = isStopped;
            if (!isStopped && !game->isGameBusy())
                faults.insert("spin " + std::to_string(spins) + " idle while its reels spin");
            if (!isStopped && Dialog::isShowing())
                faults.insert("spin " + std::to_string(spins) + ": " + Dialog::currentTypeKey() + " over its reels");
            return Dialog::currentTypeKey() == "level_up";
        },
        300);
    EXPECT_EQ(spins, 10);
    EXPECT_TRUE(faults.empty()) << join(List<std::string>(faults.begin(), faults.end()), "\n");
}

// A level-up greets the player with a dialog for each machine of the main lobby that it opens, and each dialog shows
// the next machine to come, so two machines on one level would bring two dialogs with the same teaser.
TEST(LevelUpContentTest, EachLevelAboveTheFirstOpensAtMostOneMachineOfTheMainLobby)
{
    OrderedMap<int, std::string> openedAt;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode record = DataNode::parse(Resources::read("machines/" + key + "/machine.json").value());
        const DataNode& lobby = record["lobby"];
        const int level = lobby["unlock_level"].asInt(1);
        if (level <= 1 || lobby.has("room") || lobby.has("vip_level"))
            continue;
        if (const std::string* other = openedAt.find(level))
            ADD_FAILURE() << key << " and " << *other << " both open at level " << level << "; give " << key
                          << " a level of its own.";
        else
            openedAt.set(level, key);
    }
}

/// What a machine's recipes make of it, as a player would name it: the kinds of bonus and feature that come up on it,
/// and the kinds of free spins it plays (plain, or with the features that its free spins carry).
struct Families {
    std::set<std::string> found;
    std::set<std::string> freeSpinKinds;

    void add(const DataNode& recipes, bool isInFreeSpins)
    {
        for (const DataNode& recipe : recipes.items()) {
            const std::string type = recipe["type"].asString();
            if (type == "tumble")
                found.insert("a cascade");
            else if (type == "pickem" || type == "pick_rounds")
                found.insert("a pick'em bonus");
            else if (type == "wheel")
                found.insert("a wheel");
            else if (type == "portal")
                found.insert("a portal");
            else if (type == "sticky_respins" || type == "amassing_respins")
                found.insert("sticky respins");
            if (type == "free_spins") {
                std::string kind = "plain";
                for (const DataNode& feature : recipe["features"].items()) {
                    if (feature["type"].asString() != "retrigger")
                        kind = feature["type"].asString();
                }
                freeSpinKinds.insert(kind);
            }
            add(recipe["features"], isInFreeSpins || type == "free_spins");
            add(recipe["bonuses"], isInFreeSpins || type == "free_spins");
        }
    }
};

// A new player reaches the tenth level within the first hour, so by then the main lobby has shown every family of
// machine once: one cascade, one pick'em bonus, one wheel, one portal, sticky respins and free spins of more than one
// kind, where before the first cascade and portal came at levels 13 and 23.
TEST(LevelUpContentTest, TheFirstTenLevelsShowEveryFamilyOfMachine)
{
    Families families;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const DataNode record = DataNode::parse(Resources::read("machines/" + key + "/machine.json").value());
        const DataNode& lobby = record["lobby"];
        if (lobby["unlock_level"].asInt(1) > 10 || lobby.has("room") || lobby.has("vip_level"))
            continue;
        families.add(record["features"], false);
        families.add(record["bonuses"], false);
    }
    for (const char* family : {"a cascade", "a pick'em bonus", "a wheel", "a portal", "sticky respins"})
        EXPECT_TRUE(families.found.contains(family)) << "No machine of the first ten levels has " << family << ".";
    EXPECT_GE(families.freeSpinKinds.size(), 3u) << "The first ten levels play too few kinds of free spins.";
}

} // namespace

// A level is announced once the experience has reached it, as after the spin that earned it; announced to a player
// still at the start of the level before, its meter would run backwards.
REGISTER_DIALOG_SAMPLE("level_up", [](GameTest&) {
    const Shared<PlayerResource> xp = SlotsPlayer::instance()->xp;
    xp->add(ExperienceLevelData::find(2)->requiredXp - xp->amount, "sample level up", false, false);
    LevelUpDialog::showDialog(2);
});

} // namespace casino
