#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGameRound.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/portals/ModularPickPortal.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/inbox/InboxItem.h"
#include "platform/base/DataNode.h"
#include "platform/scene/Scenes.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "store/rewards/RewardAction.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace casino {

namespace {

constexpr std::string_view nothingToPlay = "came with nothing to play, so it ends at once";

/// How often the warnings and errors logged since the last look tell of a bonus with nothing to play.
int timesToldOfNothingToPlay(LogRecorder& log)
{
    const std::string logged = log.take();
    int times = 0;
    for (size_t at = logged.find(nothingToPlay); at != std::string::npos; at = logged.find(nothingToPlay, at + 1))
        ++times;
    return times;
}

} // namespace

/// Bonuses whose outcome holds nothing to play, which the server should never send: each ends at once, told once in
/// the log, and the game goes on.
class EmptyBonusPlayTest : public GameTest {
public:
    EmptyBonusPlayTest() { expectError(std::string(nothingToPlay)); }

    /// Opens the machine from the lobby, ready for a spin.
    void openFromTheLobby(const std::string& machine)
    {
        startToLobby();
        closeDialogs();
        openMachine(machine);
        waitUntilIdle();
    }

    /// The same, for a bonus whose win the server books though the client never shows it, as it cannot be played:
    /// the desync that this makes is let through.
    void openWithAnUnshownWin(const std::string& machine)
    {
        allowError("desync");
        openFromTheLobby(machine);
    }

    /// Once the bonus has ended: it was told of once, nothing of it stands, and the machine takes a spin again.
    void expectToldOnceAndSpinsOn(const std::string& machine, const std::string& shot)
    {
        waitUntilIdle(300);
        EXPECT_EQ(timesToldOfNothingToPlay(log), 1);
        EXPECT_FALSE(BonusGamePresenter::instance());
        screenshot(shot);
        server.force(machine, "loss");
        tap("Go/Spin");
        waitUntilIdle();
    }

    /// Spins the forced bonus in and waits for the spin's outcome of it, before the bonus shows. The outcome kept from
    /// an earlier bonus, another test's among them, is not taken for it.
    void spinInTheBonusOutcome(const std::string& machine, const std::string& bonus)
    {
        const Shared<SlotOutcome> earlier = BonusGameManager::currentBonusGameOutcome;
        server.force(machine, bonus);
        tap("Go/Spin");
        waitFor("the bonus's outcome", [&earlier] {
            const Shared<SlotOutcome> won = BonusGameManager::currentBonusGameOutcome;
            return won && won != earlier && won->isBonus() && !BonusGamePresenter::instance();
        });
    }

protected:
    /// What the test logs, where a bonus with nothing to play is told of.
    LogRecorder log;
};

// A spin that wins free spins whose outcome holds none of them: the free spins counted their spins down against an
// empty list and stood on a summary of a bonus that was never played. Now the spin's other wins are shown and the
// player spins on.
TEST_F(EmptyBonusPlayTest, FreeSpinsWonWithoutASpinEndAtOnceAndTheBaseGameSpinsOn)
{
    openWithAnUnshownWin("orchard01");
    server.force("orchard01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins' outcome", [] {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        return manager && manager->outcomes.contains(BonusGameType::GIFTING) && !BonusGamePresenter::instance();
    });
    BonusGameManager::instance()->outcomes.at(BonusGameType::GIFTING).as<FreeSpinsOutcome>()->entries->clear();
    waitFor("the base game to take a spin again", [this] {
        return SlotBaseGame::instance() && !FreeSpinGame::instance() && !BonusGamePresenter::instance()
            && isShown("Go/Spin") && canTap(find("Go/Spin"));
    });
    EXPECT_EQ(timesToldOfNothingToPlay(log), 1);
    EXPECT_FALSE(Dialog::isShowing()) << "no summary of a bonus that was not played";
    screenshot("empty_free_spins_back_in_the_base_game.png");
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitUntilIdle();
}

// A friend's post of free spins whose outcome holds no free spins at all: their game could not begin and stood as a
// black screen over the base game's panel. Now the player is taken back as from any gift.
TEST_F(EmptyBonusPlayTest, GiftedFreeSpinsWithoutAnOutcomeOfSpinsTakeThePlayerBack)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"rewards": {"feed": {"enabled": true}}}})"));
    startToLobby();
    closeDialogs();
    RewardAction::validateReward("cleo_free_spins");
    waitForDialog("reward_free_spin_dialog");
    waitFor("PLAY NOW", [] { return !Dialog::isAnimating() && isShown("Sizer/Ok"); });
    tap("Sizer/Ok");
    waitFor("the post's machine", [] { return GameState::giftedBonus() && GameState::gameKey() == "orchard01"; });
    GameState::giftedBonus()->outcomeJSON = JSON::parse("{}");
    waitFor("the way back to the lobby",
        [] { return !GameState::giftedBonus() && Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading(); });
    EXPECT_EQ(timesToldOfNothingToPlay(log), 1);
    EXPECT_FALSE(FreeSpinGame::instance());
    screenshot("empty_gifted_free_spins_back_in_the_lobby.png");
}

namespace {

/// A bonus screen of one kind, and the forced spin that wins it.
struct ScreenKind {
    const char* name;
    const char* machine;
    const char* bonus;
};

/// Empties what the server decided for a bonus, as an outcome that came without picks or spins would be.
void takeEveryPlay(const Shared<BaseBonusGameOutcome>& outcome)
{
    if (const auto picks = outcome.as<PickemOutcome>())
        picks->entries.emplace();
    else if (const auto spins = outcome.as<WheelOutcome>())
        spins->entries.emplace();
    else if (const auto freeSpins = outcome.as<FreeSpinsOutcome>())
        freeSpins->entries.emplace();
    else if (const auto crossword = outcome.as<CrosswordOutcome>())
        crossword->entries.emplace();
    else
        ADD_FAILURE() << "An outcome of a kind that the test cannot empty";
}

class EmptyBonusScreenPlayTest : public EmptyBonusPlayTest, public testing::WithParamInterface<ScreenKind> {};

// A board or wheel won with no pick or spin in its outcome faulted at the first tap or turn, and the screen stood with
// nothing to take the player back. Now the spin's other wins are shown and the player spins on.
TEST_P(EmptyBonusScreenPlayTest, AScreenWonWithNothingToPlayEndsAtOnceAndTheBaseGameSpinsOn)
{
    const ScreenKind& kind = GetParam();
    openWithAnUnshownWin(kind.machine);
    server.force(kind.machine, kind.bonus);
    tap("Go/Spin");
    waitFor("the bonus's outcome", [] {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        return manager && !manager->outcomes.empty() && !BonusGamePresenter::instance();
    });
    for (const auto& [type, outcome] : BonusGameManager::instance()->outcomes)
        takeEveryPlay(outcome);
    expectToldOnceAndSpinsOn(kind.machine, std::string("empty_") + kind.name + "_back_in_the_base_game.png");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyBonusScreenPlayTest,
    testing::Values(ScreenKind{"pick", "ani04", "pickem"}, ScreenKind{"wheel", "carnival01", "wheel"},
        ScreenKind{"crossword", "qorvex04", "crossword"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

/// A portal's bonus of one kind, the forced spin that wins it and the button that picks it.
struct PortalKind {
    const char* name;
    const char* machine;
    const char* bonus;
    const char* pick;
};

class EmptyPortalBonusPlayTest : public EmptyBonusPlayTest, public testing::WithParamInterface<PortalKind> {};

TEST_P(EmptyPortalBonusPlayTest, APortalsBonusWithNothingToPlayEndsAtOnceAndTheBaseGameSpinsOn)
{
    const PortalKind& kind = GetParam();
    openWithAnUnshownWin(kind.machine);
    server.force(kind.machine, kind.bonus);
    tap("Go/Spin");
    waitFor("the portal", [this, &kind] { return isShown(kind.pick) && canTap(find(kind.pick)); }, 60);
    seconds(1.5);
    for (const auto& [type, outcome] : BonusGameManager::instance()->outcomes)
        takeEveryPlay(outcome);
    tap(kind.pick);
    expectToldOnceAndSpinsOn(kind.machine, std::string("empty_portal_") + kind.name + "_back_in_the_base_game.png");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EmptyPortalBonusPlayTest,
    testing::Values(PortalKind{"screen_pick", "mapmaker01", "mapmaker01_challenge", "Buttons/Button1"},
        PortalKind{"screen_spins", "mapmaker01", "mapmaker01_freespin", "Buttons/Button1"},
        PortalKind{"banner_wheel", "carnival01", "wheel", "Root1/Pick Me"},
        PortalKind{"banner_spins", "carnival01", "free_spins", "Root1/Pick Me"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

class EmptyChoicePlayTest : public EmptyBonusPlayTest, public testing::WithParamInterface<const char*> {};

// A choice of free spins that offers none: the screen showed three places without a word, and a tap sent the server a
// choice of nothing, which it refused. Now the chooser ends before it is shown and the player spins on.
TEST_P(EmptyChoicePlayTest, AChoiceOfFreeSpinsThatOffersNoneEndsAtOnce)
{
    const std::string machine = GetParam();
    openFromTheLobby(machine);
    server.force(machine, machine + "_bonus_choice");
    tap("Go/Spin");
    waitFor("the choices", [] {
        const Held<BonusGameManager> manager = BonusGameManager::instance();
        return manager && !manager->possibleBonusGameChoices.gameChoices.empty() && !BonusGamePresenter::instance();
    });
    BonusGameManager::instance()->possibleBonusGameChoices.gameChoices.clear();
    expectToldOnceAndSpinsOn(machine, "empty_choice_" + machine + "_back_in_the_base_game.png");
    EXPECT_TRUE(server.received("refusal").empty()) << "no choice of nothing is sent";
    log.expectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Machines, EmptyChoicePlayTest, testing::Values("getaway01", "gen20"),
    [](const auto& info) { return std::string(info.param); });

/// A prize of coins whose outcome pays none, on a machine without a game of its own for it; some stand behind a
/// portal's banner.
class EmptyCreditsPlayTest : public EmptyBonusPlayTest, public testing::WithParamInterface<const char*> {};

// The prize looked for a game to play it, which the machine does not have, and three errors told of a bonus that could
// not be loaded or shown. Now it is paid as any prize would be, nothing, with the spin's other wins.
TEST_P(EmptyCreditsPlayTest, APrizeOfNoCoinsEndsAtOnceWithTheSpinsOtherWins)
{
    const std::string machine = GetParam();
    openWithAnUnshownWin(machine);
    spinInTheBonusOutcome(machine, "credits");
    ASSERT_TRUE(BonusGameManager::currentBonusGameOutcome->isCredit);
    ASSERT_NE(BonusGameManager::currentBonusGameOutcome->winAmount, 0);
    BonusGameManager::currentBonusGameOutcome->winAmount = 0;
    waitFor("the base game or a banner",
        [this] { return isMachineIdle() || (isShown("Root1/Pick Me") && canTap(find("Root1/Pick Me"))); });
    if (isShown("Root1/Pick Me"))
        tap("Root1/Pick Me");
    expectToldOnceAndSpinsOn(machine, "empty_credits_" + machine + "_back_in_the_base_game.png");
}

INSTANTIATE_TEST_SUITE_P(Machines, EmptyCreditsPlayTest, testing::Values("koi01", "carnival01"),
    [](const auto& info) { return std::string(info.param); });

} // namespace

namespace {

/// Takes out of every bonus below the node what it would play: its picks, its rounds and the outcomes inside it.
void emptyEveryBonusIn(DataNode& node)
{
    if (node.isObject() && node.has("bonus_game")) {
        for (const char* played : {"picks", "rounds", "outcomes", "reveals"})
            node.remove(played);
        return;
    }
    for (DataNode& item : node.items())
        emptyEveryBonusIn(item);
    if (node.isObject()) {
        for (auto& [name, member] : node.members())
            emptyEveryBonusIn(member);
    }
}

/// The spin's outcome as the server would have sent it with its bonuses holding nothing, for a screen that reads the
/// spin itself as it sets up, and read again into the bonuses' outcomes, for one that reads those.
void emptyTheSpinsBonuses()
{
    DataNode emptied = DataNode::parse(BonusGameManager::currentBonusGameOutcome->getJsonObject()->toString());
    emptyEveryBonusIn(emptied["outcomes"]);
    makeShared<SlotOutcome>(JSON::parse(emptied.toText()))->processBonus();
}

} // namespace

/// A board of rounds, won on the reels or behind a portal's pick: picks in rounds, a wheel's round of picks and its
/// spin, a ladder's rounds.
struct RoundsKind {
    const char* machine;
    const char* bonus;
    bool isBehindAPortal;
};

class EmptyRoundsPlayTest : public EmptyBonusPlayTest, public testing::WithParamInterface<RoundsKind> {
public:
    /// The portal's one round of picks, once it takes them.
    static Ref<PickingGameBasePickItem> aPortalPick()
    {
        const auto portal = ChallengeGame::instance().as<ModularPickPortal>();
        ModularChallengeGameRound* round = portal ? portal->getCurrentRound() : nullptr;
        const auto picks = round ? round->getCurrentVariant().as<ModularPickingGameVariant>() : nullptr;
        return picks && picks->inputEnabled() && !picks->itemList.empty() ? picks->itemList[0] : nullptr;
    }
};

// A board of rounds whose outcome holds none stood with "PICKS LEFT 0", every tap a fault, and never gave the game
// back. Now it ends as soon as it has looked for its rounds, and the player spins on.
TEST_P(EmptyRoundsPlayTest, ABoardOfRoundsWithNoRoundsEndsAtOnce)
{
    const RoundsKind& kind = GetParam();
    openWithAnUnshownWin(kind.machine);
    spinInTheBonusOutcome(kind.machine, kind.bonus);
    emptyTheSpinsBonuses();
    if (kind.isBehindAPortal) {
        waitFor("the portal", [] { return static_cast<bool>(aPortalPick()); }, 30);
        tapAt(screenPointOf(aPortalPick()->sceneObject()));
    }
    expectToldOnceAndSpinsOn(kind.machine, std::string("empty_rounds_") + kind.machine + "_back_in_the_base_game.png");
}

INSTANTIATE_TEST_SUITE_P(Boards, EmptyRoundsPlayTest,
    testing::Values(RoundsKind{"aurora01", "pick_rounds", false}, RoundsKind{"arcana01", "pick_rounds", false},
        RoundsKind{"observatory01", "observatory01_challenge", true}, RoundsKind{"lls01", "lls_challenge", false},
        RoundsKind{"oz01", "oz_ybr", false}),
    [](const auto& info) { return std::string(info.param.machine); });

} // namespace casino
