#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/campaigns/RobustCampaign.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/friends/FacebookMember.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "features/quests/PathToRiches.h"
#include "features/quests/RaceToRiches.h"
#include "features/races/DailyRace.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonLearnMore3D.h"
#include "platform/base/DataNode.h"
#include "platform/base/Fault.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "server/Server.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/features/Quests.h"
#include "store/charms/Charm.h"
#include "tests/features/quests/RacePicks.h"
#include "tests/support/CollectDailyBonus.h"
#include "tests/support/DialogPlayers.h"
#include "tests/support/GameTest.h"
#include "tests/support/ReactivateFriendOffer.h"

#include <algorithm>

namespace casino {

namespace {

/// The first machine of the lobby, in its first row.
constexpr const char* firstMachine = "ani04";

/// The game as ./run serves it: the stand-in's own data, every live feature on.
class LiveGamePlayTest : public GameTest {
public:
    LiveGamePlayTest()
        : GameTest(Tables::Live)
    {
    }

    /// Taps a spin that the server makes a loss, and waits until its reels rest and its answer is in, whatever dialogs
    /// it brings.
    void tapALoss(const std::string& machine)
    {
        waitFor("the machine", isMachineIdle);
        server.force(machine, "loss");
        tap("Go/Spin");
        seconds(1);
        waitFor("the spin to end",
            [] { return SlotBaseGame::instance()->engine->isStopped() && !Server::waitingForActionsResponse; });
    }

    /// The video that the daily bonus button offers while the next bonus counts down, once it has grown in.
    Ref<SceneObject> videoButton()
    {
        const auto shown = [] {
            const Held<DailyBonusButton> button = DailyBonusButton::instance();
            const Ref<SceneObject> watch = button ? button->sceneObject()->find("Watch/Button") : nullptr;
            return watch && watch->isActive() && watch->transform()->localScale().x > 0.99f ? watch : nullptr;
        };
        for (int wait = 0; wait < 20 && !shown(); ++wait)
            seconds(0.5);
        return shown();
    }

    /// Watches the video of the daily bonus button to its collect.
    void watchAVideo(const Ref<SceneObject>& watch)
    {
        tap(watch);
        waitForDialog("w2e_collect", 8);
        closeDialogs();
        settle();
    }

    /// Starts a held charm as a player does: the inbox's row of the charm, then "Use Now" on what it does.
    void useAHeldCharm(const std::string& key)
    {
        tap("Bar/Inbox");
        waitFor("the inbox's rows", [] {
            return InboxDialog::instance && !Dialog::isAnimating()
                && !InboxDialog::instance->listScroller->itemMap.empty()
                && InboxDialog::instance->listScroller->itemMap[0]->panel;
        });
        Ref<SceneObject> row;
        for (const Shared<ListScrollerItem>& item : InboxDialog::instance->listScroller->itemMap) {
            const auto entry = item->data.as<Shared<InboxItem>>();
            if (entry && entry->charm && entry->charm->keyName == key && item->panel)
                row = item->panel->transform()->find("Button")->sceneObject();
        }
        if (!row)
            throw Fault("The inbox shows no charm " + key);
        tap(row);
        waitForDialog("charm_info");
        seconds(1);
        tap("Sizer/Use Now");
        waitFor("the charm to run", [] { return Charm::activeCharm() && !Charm::pleaseWaitDialog; });
        closeDialogs();
        settle();
    }

    /// Opens the first machine by a tap on its tile in the lobby, as a player does, at the bet that the game chooses.
    void tapTheFirstMachine()
    {
        const Shared<LobbyOption> tile =
            LobbyOption::activeGameOptionInLobby(LobbyGame::find(firstMachine), LobbyInfo::Type::MAIN);
        if (!tile || !tile->button)
            throw Fault("The lobby shows no tile of the first machine");
        tap(tile->button->sceneObject());
        waitFor("the machine", [] { return GameState::gameKey() == firstMachine && isMachineIdle(); });
    }

    /// Closes each dialog that opens, until none has opened for a few seconds, and names them in the order they came.
    List<std::string> dialogsThatOpen() { return playDialogsUntilQuiet(5); }
};

/// The most dialogs that any one moment of a visit may open by itself: more would hide the lobby behind a stack.
constexpr int mostDialogsAtOnce = 2;

TEST_F(LiveGamePlayTest, NoMomentOfAVisitOpensMoreThanAFewDialogs)
{
    startToLobby();
    const List<std::string> first = dialogsThatOpen();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the first visit's dialogs";
    openMachine("orchard01");
    for (int spin = 0; spin < 3; ++spin)
        spinALoss("orchard01");
    returnToLobby();
    const List<std::string> back = dialogsThatOpen();
    restart();
    const List<std::string> second = dialogsThatOpen();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the second visit's dialogs";
    const std::string opened = "first visit: " + join(first, ", ") + "\nfirst return to the lobby: " + join(back, ", ")
        + "\nsecond visit: " + join(second, ", ");
    EXPECT_LE(first.count(), mostDialogsAtOnce) << opened;
    EXPECT_LE(back.count(), mostDialogsAtOnce) << opened;
    EXPECT_LE(second.count(), mostDialogsAtOnce) << opened;
}

// A new player meets the first login's grant before a spin, so it welcomes them rather than thanking them for play.
TEST_F(LiveGamePlayTest, ANewPlayersFirstGiftWelcomesThem)
{
    startToLobby();
    waitForDialog("generic_reward_grant");
    seconds(2.5);
    EXPECT_EQ(textOf("Sizer/Message"), "Welcome! Here is a little something to start you off.");
    EXPECT_EQ(textOf("Sizer/Amount/Label"), "25,000");
    screenshot("welcome_grant.png");
}

/// How full the account's charm meter is, of a hundred, and how many charm events the stand-in has raised for it.
std::pair<double, int64_t> charmMeter(standin::StandIn& server)
{
    std::pair<double, int64_t> meter;
    server.withPlayer([&](standin::Player& player) {
        meter = {player.state("charms").get("meter").asDouble(), player.state("charms").get("last_event").asLong()};
    });
    return meter;
}

/// The paid spins of a machine that the stand-in has counted.
int64_t spinsOf(standin::StandIn& server, const std::string& machine)
{
    int64_t spins = 0;
    server.withPlayer(
        [&](standin::Player& player) { spins = player.state("slots").get(machine).get("spin_count").asLong(); });
    return spins;
}

// Charms come as the meter fills over a long run of spins, a quarter of one in a hundred each, not as a dialog every
// few spins that stops the play.
TEST_F(LiveGamePlayTest, ACharmIsWonOnceTheMeterFillsOverFourHundredSpins)
{
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitUntilIdle();
    // Whatever comes up on the way, a mission's end among them, is played through, until the stand-in has paid
    // the spins asked for.
    const auto spinLossesUntil = [this](int64_t paid) {
        for (int tries = 0; tries < 2 * paid && spinsOf(server, "orchard01") < paid; ++tries) {
            server.force("orchard01", "loss");
            spin();
        }
        ASSERT_EQ(spinsOf(server, "orchard01"), paid);
    };
    const auto [emptyMeter, eventsAtStart] = charmMeter(server);
    ASSERT_EQ(emptyMeter, 0);
    spinLossesUntil(100);
    EXPECT_EQ(charmMeter(server), std::pair(25.0, eventsAtStart)) << "a hundred spins fill a quarter, and win nothing";
    // Four hundred losses would spend more than the balance holds: the meter stands as 398 spins leave it.
    server.withPlayer([](standin::Player& player) { player.state("charms")["meter"] = 99.5; });
    spinLossesUntil(101);
    EXPECT_EQ(charmMeter(server), std::pair(99.75, eventsAtStart))
        << "the 399th fills the meter nearly, and wins nothing";
    spinLossesUntil(102);
    EXPECT_EQ(charmMeter(server), std::pair(0.0, eventsAtStart + 1)) << "the 400th wins a charm";
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
}

// A spin that fills the charm meter as it meets a mission brings the two dialogs one after the other before the spin
// ends; the spin tapped after them runs, and the spin button comes back.
TEST_F(LiveGamePlayTest, TheSpinTappedAfterACharmAndAMissionWonTogetherRunsAndTheButtonComesBack)
{
    // The week's first mission asks for thirty-eight spins; the meter stands a step short of full as it comes.
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitUntilIdle();
    for (int tries = 0; tries < 80 && spinsOf(server, "orchard01") < 37; ++tries) {
        server.force("orchard01", "loss");
        spin();
    }
    ASSERT_EQ(spinsOf(server, "orchard01"), 37);
    server.withPlayer([](standin::Player& player) { player.state("charms")["meter"] = 99.75; });
    const auto [meter, charmEvents] = charmMeter(server);

    server.force("orchard01", "loss");
    tap("Go/Spin");
    // Played as a player would: the charm revealed and saved, the mission's prizes collected.
    const List<std::string> opened = playDialogsUntilQuiet(
        3,
        [&](const std::string& key) {
            if (key == "charm_won") {
                tap("Sizer/Game/Play");
                waitFor("the won charm", [] { return isShown("Sizer/Confirmation/Save"); });
                seconds(1);
                tap("Sizer/Confirmation/Save");
            } else if (isShown("Sizer/Collect")) {
                tap("Sizer/Collect");
            } else {
                closeTopDialog();
            }
            waitFor("the dialog to close", [&] { return Dialog::currentTypeKey() != key || !Dialog::isShowing(); });
        },
        0.25);
    EXPECT_EQ(charmMeter(server).second, charmEvents + 1) << join(opened, ", ");
    EXPECT_TRUE(opened.contains("charm_won")) << join(opened, ", ");
    EXPECT_TRUE(opened.contains("robust_challenges_complete")) << join(opened, ", ");

    // The next spin, tapped as soon as the button takes a tap.
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the tapped spin to reach the server", [this] { return spinsOf(server, "orchard01") == 39; }, 10);
    waitFor("the spin button to come back", isMachineIdle, 30);
    EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
}

// All Access, used as the twenty-fifth spin wins it, reloads the game to open every machine; back in the machine, the
// next tapped spin runs and the spin button comes back.
TEST_F(LiveGamePlayTest, TheSpinTappedAfterAllAccessReloadsTheGameRunsAndTheButtonComesBack)
{
    // The levels are held back, so that the charm is all that these spins bring, and the meter fills in 25.
    server.overrideTables(DataNode::parse(R"({"global": {"charms_paytables": {"charms_meter": {"pay_tables":
        [{"rounds": [{"wins": [{"id": "3", "charm_key": "unlock_all_games"}]}]}]}}},
        "settings": {"levels": {"first_threshold": 1000000000}, "charms": {"meter_step": 4}}})"));
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    waitUntilIdle();
    for (int tries = 0; tries < 50 && spinsOf(server, "orchard01") < 24; ++tries) {
        server.force("orchard01", "loss");
        spin();
    }
    ASSERT_EQ(spinsOf(server, "orchard01"), 24);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitForDialog("charm_won");
    tap("Sizer/Game/Play");
    waitFor("the won charm", [] { return isShown("Sizer/Confirmation/Use Now"); });
    seconds(1);
    tap("Sizer/Confirmation/Use Now");
    waitForText("Every machine is open for you now!");
    seconds(1);
    tap("Option 1");
    waitFor("the machine again", [] { return GameState::gameKey() == "orchard01" && isMachineIdle(); });
    EXPECT_TRUE(SlotsPlayer::instance()->isUnlockAllGames());

    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the tapped spin to reach the server", [this] { return spinsOf(server, "orchard01") == 26; }, 10);
    waitFor("the spin button to come back", isMachineIdle, 30);
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
}

// A new player's first visit, by taps alone, meets each live feature that the calendar runs for everyone: the super
// streak where the daily bonus is collected, a video to watch for credits beside it, the charm that the account starts
// with, the daily race and the machine's tournament as the first machine opens, the week's quest and the week's
// campaign of challenges, whose first mission a few dozen more spins meet.
TEST_F(LiveGamePlayTest, ANewPlayersFirstVisitMeetsEveryLiveFeatureOfTheCalendar)
{
    startToLobby();
    closeDialogs();
    List<std::string> missing;
    const auto meets = [&missing](const char* feature, bool met) {
        if (!met)
            missing.push_back(feature);
    };

    meets("the super streak", collectTheDailyBonus(*this));
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the daily bonus";

    // While the next bonus counts down, its button offers a video that pays.
    const Ref<SceneObject> watch = videoButton();
    meets("watch-to-earn", static_cast<bool>(watch));
    if (watch) {
        const int64_t before = SlotsPlayer::instance()->credits->amount;
        watchAVideo(watch);
        EXPECT_GT(SlotsPlayer::instance()->credits->amount, before) << "the video pays";
        EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the video";
    }

    int heldCharms = 0;
    server.withPlayer([&](standin::Player& player) {
        heldCharms = player.state("charms").get("held").get("xp_boost_2x").get("count").asInt();
    });
    const bool charmInInbox =
        std::ranges::any_of(InboxItem::all, [](const Shared<InboxItem>& item) { return item->charm != nullptr; });
    meets("charms", Charm::isClientEnabled && heldCharms == 1 && charmInInbox);

    // The quest and the campaign show in the lobby before any machine is played.
    std::string runningQuest;
    server.withPlayer([&](standin::Player& player) { runningQuest = standin::Quests::current(player.world).name; });
    const bool quest = PathToRiches::isActive() || RaceToRiches::isActive() || DailyChallenge::isActive();
    meets("a quest", quest && Quest::activeQuest && Quest::activeQuest->keyName == runningQuest);
    meets("a challenge", CampaignDirector::robust && CampaignDirector::robust->isActive());

    // The first machine of the lobby, opened by a tap on its tile, shows its tournament and enters the day's race.
    tapTheFirstMachine();
    for (int spin = 0; spin < 3; ++spin)
        spinALoss(firstMachine);
    server.force(firstMachine, "win");
    spin();
    waitUntilIdle();
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 1);
    const Ref<SpinPanelJXT> panel = SpinPanel::jxt();
    meets("a tournament",
        panel && panel->tournaments && panel->tournaments->sceneObject()->isActive()
            && Tournaments::cachedPlayers.userMember && Tournaments::cachedPlayers.userMember->credits > 0);
    meets("the daily race",
        DailyRace::isUp && DailyRace::cachedRacers.userMember && DailyRace::cachedRacers.userMember->credits > 0);
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the spins";

    // Played on, the week's first mission is met at its thirty-eighth spin, and its dialog pays what the server booked.
    for (int tries = 0; tries < 80 && spinsOf(server, firstMachine) < 38; ++tries) {
        server.force(firstMachine, "loss");
        spin();
    }
    const bool isMissionPaid = CampaignDirector::robust && CampaignDirector::robust->currentEventIndex == 1
        && server.credits() == SlotsPlayer::instance()->credits->amount;
    meets("the campaign's first mission, in the spin that met it", isMissionPaid && !Dialog::isShowing());
    closeDialogs();
    settle();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the mission";

    EXPECT_TRUE(missing.empty()) << "A first visit did not meet: " << join(missing, ", ");
}

// This lobby shows no board of the day's race, so its message is how a player hears of it: a new player who has
// collected the daily bonus and played a few spins, which entered them in the race already, meets it at the first
// return to the lobby, or at the next where the prompt to connect was that return's one dialog, and once.
TEST_F(LiveGamePlayTest, TheFirstReturnToTheLobbyIntroducesTheRaceThatTheFirstSpinsEntered)
{
    startToLobby();
    closeDialogs();
    waitFor("the daily bonus", [] {
        const Held<DailyBonusButton> button = DailyBonusButton::instance();
        return button && button->sceneObject()->find("Ready/Collect");
    });
    tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
    seconds(3);
    if (const Ref<SuperStreakBonusDialog> streak = Dialog::current().as<SuperStreakBonusDialog>())
        waitFor("the streak's wheels and breakdown", [streak] { return streak->isReadyToClose; }, 120);
    closeDialogs();
    settle();
    openMachine(firstMachine);
    (void)dialogsThatOpen();
    for (int spin = 0; spin < 3; ++spin)
        spinALoss(firstMachine);
    int64_t score = 0;
    server.withPlayer([&](standin::Player& player) { score = player.state("daily_race").get("score").asLong(); });
    ASSERT_GT(score, 0) << "The spins count in the day's race.";

    returnToLobby();
    List<std::string> back = dialogsThatOpen();
    if (back.contains("antisocial")) {
        openMachine(firstMachine);
        returnToLobby();
        back.append(dialogsThatOpen());
    }
    EXPECT_TRUE(back.contains("daily_race_motd")) << "first returns: " << join(back, ", ");
    restart();
    openMachine(firstMachine);
    spinALoss(firstMachine);
    returnToLobby();
    const List<std::string> later = dialogsThatOpen();
    EXPECT_FALSE(later.contains("daily_race_motd")) << "second visit's return: " << join(later, ", ");
}

/// What a dialog that a spin opens rewards, so that the dialogs of one reward (a level and the machine it opens, a
/// path's challenge and its board) count once.
std::string rewardOf(const std::string& dialog)
{
    static const std::pair<std::string_view, std::string_view> rewards[] = {
        {"level_up", "a level"},
        {"game_unlocked", "a level"},
        {"ptr_", "the path's challenge"},
        {"robust_challenges_", "a mission"},
        {"race_to_riches_", "the race's step"},
        // In a machine the daily bonus comes only as a prize of the race's map, and so does a mystery gift of spins
        // that win nothing.
        {"collect_bonus_", "the race's step"},
        {"mystery_gift", "the race's step"},
        {"charm_won", "a charm"},
    };
    // The machine's own: what its bonus game paid, and a big win's dialog or, for a guest, the rating prompt after it.
    static const std::string_view wins[] = {"bonus_summary", "big_win", "rate_me"};
    if (std::ranges::find(wins, dialog) != std::end(wins))
        return {};
    for (const auto& [prefix, reward] : rewards) {
        if (dialog.starts_with(prefix))
            return std::string(reward);
    }
    return dialog;
}

/// A new player's first visit to the first machine: in the week of one quest, by one way of playing the lobby, and at
/// one of the first level's bets.
struct FirstVisit {
    const char* quest;
    /// As a player plays it, where the game chooses the bet for the balance and the charm raises the experience: the
    /// grant, the daily bonus through the super streak, a video and the starting Double XP charm. Otherwise only the
    /// grant is taken, which leaves the 2,000 bet and a spin's plain experience.
    bool isPlayedAsAPlayer;
    /// Set by the bet buttons; none keeps the bet that the machine opens with.
    int64_t bet = 0;
    /// The stand-in's luck, which places the wins and the bonus games.
    uint64_t luck = 1;
};

/// Every week at the bet that the game chooses, and at each bet of the first level with the charm or without, so that
/// a spin earns each amount of experience that a new player can choose.
std::vector<FirstVisit> firstVisits()
{
    std::vector<FirstVisit> visits;
    for (const uint64_t luck : {1, 2, 3}) {
        for (const char* quest : {"path_to_riches", "race_to_riches", "daily_challenge"}) {
            for (const int64_t bet : {0, 1000, 3000, 5000})
                visits.push_back({quest, false, bet, luck});
            for (const int64_t bet : {0, 2000, 3000, 5000})
                visits.push_back({quest, true, bet, luck});
        }
    }
    return visits;
}

/// The rewards that each of a new player's first spins brings in the first machine, by taps at the bet it opens with,
/// in the week of the given quest.
class FirstSpinsTest : public LiveGamePlayTest, public testing::WithParamInterface<FirstVisit> {
public:
    /// As dialogsThatOpen(), but what pays only when played is played: the race's picks to their summary, and the
    /// race's daily bonus, which goes back to the map by itself the first time and by its button after.
    List<std::string> playDialogsThatOpen()
    {
        return playDialogsUntilQuiet(5, [this](const std::string& key) { playTheDialog(key); });
    }

    /// Taps a spin as the server makes it, wins and bonuses alike, plays all that it brings as a player does, and
    /// names the dialogs that opened, in the order they came.
    List<std::string> playASpin()
    {
        waitFor("the machine", isMachineIdle);
        openedInTheSpin.clear();
        tap("Go/Spin");
        seconds(1);
        waitUntilIdle();
        List<std::string> opened = std::move(openedInTheSpin);
        openedInTheSpin.clear();
        for (const std::string& key : playDialogsThatOpen())
            opened.push_back(key);
        return opened;
    }

protected:
    void playDialog() override
    {
        (void)runUntil([] { return !Dialog::isAnimating(); }, 5);
        if (!Dialog::isShowing())
            return;
        const std::string key = Dialog::currentTypeKey();
        openedInTheSpin.push_back(key);
        playTheDialog(key);
    }

private:
    /// Plays the dialog on top, of this type, or closes it.
    void playTheDialog(const std::string& key)
    {
        if (key == "race_to_riches_game_vault") {
            for (int pick = 0; pick < 20 && !isShown("Sizer/Summary/Collect"); ++pick) {
                tapAnOpenRacePick(*this);
                seconds(2.5);
            }
            seconds(1);
            tap("Sizer/Summary/Collect");
        } else if (key.starts_with("collect_bonus")) {
            // A player's first collection goes to the balance and closes by itself; a later one waits for its button.
            const auto collect = [] {
                for (const char* path : {"Sizer/Classic/Collect", "Sizer/Super Streak/Collect"}) {
                    if (isShown(path))
                        return std::string(path);
                }
                return std::string();
            };
            waitFor(
                "the race's daily bonus",
                [&key, &collect] { return Dialog::currentTypeKey() != key || !collect().empty(); }, 60);
            if (Dialog::currentTypeKey() == key)
                tap(collect());
        } else if (const DialogPlayer play = dialogPlayers().valueOr(key)) {
            for (int step = 0; step < 40 && Dialog::currentTypeKey() == key && play(*this); ++step)
                seconds(0.5);
        } else {
            closeTopDialog();
        }
        waitFor("the dialog to go", [&key] { return Dialog::currentTypeKey() != key || !Dialog::isShowing(); });
    }

    List<std::string> openedInTheSpin;
};

/// The spins of a first visit that these tests play: as far as a new player's first session usually goes.
constexpr int firstVisitSpins = 100;
/// The opening spins that bring no reward but a level, which a spin earns by its bet, and one of the others.
constexpr int openingSpins = 30;

// A new player's first visit meets its rewards one at a time: a spin that brought two would stand the player before a
// row of dialogs, each leading to the next. The opening spins are the machine's own, but for the levels that their
// bets earn and one other reward, so that a player learns the reels before the features ask for attention. A hundred
// spins reach the second charm and, at the top bet of 5,000 under the Double XP charm, the thirteenth level.
TEST_P(FirstSpinsTest, ANewPlayersFirstHundredSpinsBringOneRewardAtATimeAndTheOpeningOnesLittleButLevels)
{
    const FirstVisit visit = GetParam();
    server.overrideTables(DataNode::parse(std::string(R"({"live_data": {"QUESTS_CURRENT_ACTIVE_QUEST": ")")
        + visit.quest + R"(", "QUESTS_ACTIVE_QUEST_START_DATE": 1, "QUESTS_ACTIVE_QUEST_END_DATE": )"
        + std::to_string(static_cast<int64_t>(unixStart) + 7 * 86400) + "}}"));
    server.seed(visit.luck);
    startToLobby();
    (void)dialogsThatOpen();
    if (!visit.isPlayedAsAPlayer) {
        openMachine(firstMachine);
    } else {
        ASSERT_TRUE(collectTheDailyBonus(*this)) << "The daily bonus comes through the super streak.";
        const Ref<SceneObject> watch = videoButton();
        ASSERT_TRUE(watch) << "The daily bonus button offers a video.";
        watchAVideo(watch);
        useAHeldCharm("xp_boost_2x");
        ASSERT_EQ(Charm::activeCharmModifyBy(Charm::BASE_TYPE_MODIFY_XP, 1), 2);
        tapTheFirstMachine();
    }
    (void)dialogsThatOpen();
    const int64_t balance = SlotsPlayer::instance()->credits->amount;
    // The machine's own rule: its highest bet within 1 % of the balance, 3,000 from 300,000 on.
    if (visit.bet == 0 && visit.isPlayedAsAPlayer)
        EXPECT_GE(SlotBaseGame::instance()->currentWager, 3000) << "at " << balance;
    else if (visit.bet == 0)
        EXPECT_EQ(SlotBaseGame::instance()->currentWager, 2000) << "at " << balance;
    for (int press = 0; press < 12 && visit.bet > 0 && SpinPanel::betAmount() != visit.bet; ++press)
        tap(SpinPanel::betAmount() < visit.bet ? "Bar/Bet Up" : "Bar/Bet Down");
    const int64_t bet = SlotBaseGame::instance()->currentWager;
    if (visit.bet > 0)
        ASSERT_EQ(bet, visit.bet);
    std::string table = "balance " + std::to_string(balance) + ", bet " + std::to_string(bet);
    bool twoAtOnce = false;
    List<std::string> openingRewards;
    for (int spin = 1; spin <= firstVisitSpins; ++spin) {
        List<std::string> rewards;
        for (const std::string& dialog : playASpin()) {
            if (const std::string reward = rewardOf(dialog); !reward.empty() && !rewards.contains(reward))
                rewards.push_back(reward);
        }
        twoAtOnce = twoAtOnce || rewards.count() > 1;
        for (const std::string& reward : rewards) {
            if (spin <= openingSpins && reward != "a level")
                openingRewards.push_back(reward);
        }
        if (!rewards.empty())
            table += "\nspin " + std::to_string(spin) + ": " + join(rewards, ", ");
    }
    EXPECT_FALSE(twoAtOnce) << table;
    EXPECT_LE(openingRewards.count(), 1) << join(openingRewards, ", ") << "\n" << table;
    EXPECT_EQ(SlotBaseGame::instance()->currentWager, bet) << "The bet stays as the machine opened.";
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << table;
}

INSTANTIATE_TEST_SUITE_P(LiveGamePlayTest, FirstSpinsTest, testing::ValuesIn(firstVisits()),
    [](const testing::TestParamInfo<FirstVisit>& info) {
        const FirstVisit& visit = info.param;
        return std::string(visit.quest) + (visit.isPlayedAsAPlayer ? "_AsAPlayerPlaysIt" : "_GrantAlone")
            + (visit.bet > 0 ? "_At" + std::to_string(visit.bet) : "_AtTheMachinesBet") + "_Luck"
            + std::to_string(visit.luck);
    });

/// A new player's first spins in the first machine, losses forced, each dialog that they bring closed.
void playFirstSpins(LiveGamePlayTest& game, int count)
{
    game.startToLobby();
    (void)game.dialogsThatOpen();
    game.openMachine(firstMachine);
    (void)game.dialogsThatOpen();
    for (int spin = 0; spin < count; ++spin) {
        game.tapALoss(firstMachine);
        (void)game.dialogsThatOpen();
    }
    ASSERT_EQ(spinsOf(game.server, firstMachine), count);
}

// A mission met during autospins lets the run go on to its end in the same machine; then its dialog tells its prizes
// and waits for the player's collect, which pays them once. Shown in the run and collected by itself an idle time
// later, the prize passed for a balance that rose with no word to a player who had left the run to itself.
TEST_F(LiveGamePlayTest, AMissionMetDuringAutospinsIsToldOnceTheRunIsOverAndPaidAtItsCollect)
{
    ASSERT_NO_FATAL_FAILURE(playFirstSpins(*this, 35));
    startTenAutospins();
    bool wasShownInTheRun = false;
    waitFor(
        "the mission's dialog",
        [&] {
            const bool isMission = Dialog::currentTypeKey() == "robust_challenges_complete";
            wasShownInTheRun |= isMission && SlotBaseGame::instance()->hasAutoSpinsRemaining();
            return isMission;
        },
        300);
    EXPECT_FALSE(wasShownInTheRun) << "The mission opened while the run went on.";
    EXPECT_EQ(spinsOf(server, firstMachine), 45) << "The mission stopped the run.";
    waitFor("the collect", [] { return isShown("Sizer/Collect"); }, 15);
    screenshot("campaigns/mission_told_after_the_run.png");
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    seconds(Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS + 2);
    ASSERT_EQ(Dialog::currentTypeKey(), "robust_challenges_complete") << "It waits for the player's collect.";
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before) << "Nothing is paid before the collect.";
    tap("Sizer/Collect");
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 25000) << "The collect pays the prize, once.";
    closeDialogs();
    settle();
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount) << "after the mission's collect";
    EXPECT_EQ(GameState::gameKey(), firstMachine);
}

// A level reached during autospins waits for the run to end, which goes on in the machine it was in; then the level
// is told and its new machine shown, the machine's picture and its "unlocked" among it.
TEST_F(LiveGamePlayTest, ALevelReachedDuringAutospinsIsToldWithItsNewMachineOnceTheRunIsOver)
{
    // At the first machine's 2,000 the third level comes with the 18th spin, the second of the run.
    ASSERT_NO_FATAL_FAILURE(playFirstSpins(*this, 16));
    ASSERT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, 2);
    startTenAutospins();
    List<std::string> openedInTheRun;
    waitFor(
        "the run's end",
        [&] {
            // A bonus's summary is the spin's own; the level's dialogs are not.
            const std::string key = Dialog::currentTypeKey();
            if (SlotBaseGame::instance()->hasAutoSpinsRemaining() && (key == "level_up" || key == "game_unlocked"))
                openedInTheRun.push_back(key);
            return spinsOf(server, firstMachine) == 26 && Dialog::isShowing();
        },
        300);
    EXPECT_TRUE(openedInTheRun.empty()) << openedInTheRun.front() << " stopped the run.";
    EXPECT_EQ(GameState::gameKey(), firstMachine);
    waitForDialog("level_up");
    tap("Sizer/Collect");
    waitForDialog("game_unlocked");
    seconds(2);
    EXPECT_TRUE(isShown("Sizer/Open/Unlocked")) << "The new machine is not shown.";
    closeDialogs();
    EXPECT_EQ(SlotsPlayer::instance()->socialMember->experienceLevel, 3);
    EXPECT_TRUE(LobbyGame::find("gen08")->isUnlocked) << "Candy Parade opens at level 3.";
    EXPECT_EQ(GameState::gameKey(), firstMachine);
}

// A message of the day that may be seen once is seen once: the list that the server sends after the visit's entry was
// asked for before the message had reported itself seen, and still offered it at the first return to the lobby.
TEST_F(LiveGamePlayTest, AVisitsEntryAndItsFirstReturnOpenAFewDialogsAndShowAMessageNoMoreOftenThanItAllows)
{
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    spinALoss("orchard01");
    returnToLobby();
    closeDialogs();
    restart();
    const List<std::string> entry = dialogsThatOpen();
    openMachine("orchard01");
    spinALoss("orchard01");
    returnToLobby();
    const List<std::string> back = dialogsThatOpen();
    settle();
    const std::string opened = "entry: " + join(entry, ", ") + "\nfirst return: " + join(back, ", ");
    EXPECT_LE(entry.count(), mostDialogsAtOnce) << opened;
    EXPECT_LE(back.count(), mostDialogsAtOnce) << opened;

    int shown = 0;
    server.withPlayer([&](standin::Player& player) {
        for (const DataNode& message : player.world.content.table("global")["new_game_dialogues"].items()) {
            const std::string key = message["key_name"].asString();
            const int views = player.state("motd_views").get(key).asInt();
            shown += views;
            EXPECT_LE(views, message["max_views"].asInt(1)) << key << "\n" << opened;
        }
    });
    EXPECT_GE(shown, 2) << "the first return and the second entry each show a message\n" << opened;
}

// Connecting with friends brings its bonus, and the offer to bring a friend back at the next return, and nothing more:
// the visit has had its message at entry, and the friend's thanks for the invite wait for the next visit.
TEST_F(LiveGamePlayTest, ConnectingOpensWithItsBonusAndTheOfferAloneAndTheFriendsThanksComeWithTheNextVisit)
{
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    spinALoss("orchard01");
    returnToLobby();
    waitForDialog("antisocial");
    tap("Sizer/Ok");
    waitForText("will be merged");
    seconds(1.5);
    tap("Option 1");
    reachLobby();

    // Played as a player would: the bonus collected, the offer's invite sent and its pick taken.
    List<std::string> opened;
    const auto playWhatOpens = [&] {
        opened.append(playDialogsUntilQuiet(6, [&](const std::string& key) {
            if (key == "generic_reward_grant") {
                tap("Sizer/Ok");
                waitFor("the bonus to land", [] { return Dialog::currentTypeKey() != "generic_reward_grant"; });
            } else if (key == "reactivate_friend_sender_offer") {
                playTheFriendReactivationOffer(*this);
            } else {
                closeTopDialog();
            }
        }));
    };
    playWhatOpens();
    settle();
    EXPECT_EQ(opened, List<std::string>({"generic_reward_grant"})) << join(opened, ", ");
    // The offer is an unasked prompt, so it waits for the next return.
    openMachine("orchard01");
    returnToLobby();
    playWhatOpens();
    settle();
    EXPECT_EQ(opened, List<std::string>({"generic_reward_grant", "reactivate_friend_sender_offer"}))
        << join(opened, ", ");
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);

    restart();
    const List<std::string> next = dialogsThatOpen();
    settle();
    EXPECT_TRUE(next.contains("reactivate_friend_sender_reward")) << join(next, ", ");
    EXPECT_LE(next.count(), mostDialogsAtOnce) << join(next, ", ");
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
}

// Getting our other app opens Kitchen Cauldron for good and reloads the game with it; the lobby that the reload brings
// up is no new entry of the app, so it brings no message of the entry or prompt that the visit has had already.
TEST_F(LiveGamePlayTest, TheReloadThatAddsACrossPromotedMachineBringsNoEntryMessageASecondTime)
{
    // The first visit ends in the machine, so the next one opens with the prompt to connect as well as its message.
    startToLobby();
    closeDialogs();
    openMachine("orchard01");
    spinALoss("orchard01");
    restart();
    const List<std::string> entry = dialogsThatOpen();
    const bool isMessageWaiting = std::ranges::any_of(
        ToDoList::instance()->queue, [](const Shared<ToDoList::Queued>& queued) { return queued->isKeptBack; });

    const auto learnMoreTile = [] {
        const auto tiles = MainLobby::instance()->sceneObject()->componentsInChildren<LobbyOptionButtonLearnMore3D>();
        return tiles.empty() ? Ref<LobbyOptionButtonLearnMore3D>() : tiles.front();
    };
    ASSERT_TRUE(learnMoreTile());
    tap(learnMoreTile()->sceneObject());
    waitForDialog("motd");
    tap("Sizer/Content/Option1");
    waitFor("the store's sheet", [] { return showsText("installing only records the app"); });
    tap("Sheet/Buy");
    waitFor("the message to close", [] { return !Dialog::isShowing(); });
    tap(learnMoreTile()->sceneObject());
    waitFor("the machine's unlock", [this] {
        if (Dialog::isShowing() && !Dialog::isAnimating() && Dialog::currentTypeKey() != "game_unlocked")
            closeTopDialog();
        return Dialog::currentTypeKey() == "game_unlocked";
    });
    tap("Sizer/Close");
    waitForText("The game will reload to add your new machine.");
    closeDialogs();
    reachLobby();
    const List<std::string> reloaded = dialogsThatOpen();
    settle();
    const std::string opened = "entry: " + join(entry, ", ") + "\nafter the reload: " + join(reloaded, ", ");
    // Skipping the prompt to connect lets the entry's message surface, and it waits for a later return, since the
    // start has had its prompt; the reload that follows is no return and brings it no more than a new entry would.
    EXPECT_TRUE(entry.contains("antisocial")) << opened;
    EXPECT_EQ(entry.count(), 1) << opened;
    EXPECT_TRUE(isMessageWaiting) << opened;
    for (const std::string& key : entry)
        EXPECT_FALSE(reloaded.contains(key)) << opened;
    EXPECT_TRUE(reloaded.empty()) << opened;
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
}

} // namespace

} // namespace casino
