#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/friends/MFSDialog.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "server/ServerAction.h"
#include "services/identity/SocialMember.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "store/rewards/Gifts.h"
#include "store/rewards/RewardAction.h"
#include "tests/play/BasketPicks.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NetworkLogin.h"

#include <algorithm>
#include <functional>

namespace casino {

namespace {

/// The machines whose records let their free spins be given to friends.
List<std::string> giftableMachines()
{
    // Every test process lists the cases before it runs one, so only the records that name a gift are parsed. They are
    // looked through with a searcher of their own: a plain find stops at each of the records' many quote marks, and
    // under the address sanitizer each stop is a checked call, which made this a quarter of a process's start.
    const std::string_view gift = "\"gift\"";
    const std::boyer_moore_horspool_searcher namesAGift(gift.begin(), gift.end());
    List<std::string> keys;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const std::string path = "machines/" + key + "/machine";
        const std::string record = Files::read(Resources::folder() + "/" + path + ".json").value_or("");
        if (std::search(record.begin(), record.end(), namesAGift) == record.end())
            continue;
        for (const DataNode& recipe : Resources::data(path)->get("bonuses").items()) {
            if (recipe["type"].asString() == "free_spins" && recipe["gift"].asBool())
                keys.push_back(key);
        }
    }
    return keys;
}

/// A friend's free spins, from the inbox row to the summary and back, against the stand-in's own daily gift.
class GiftedBonusPlayTest : public GameTest, public testing::WithParamInterface<std::string> {
public:
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    static Shared<InboxItem> giftedBonus()
    {
        for (const Shared<InboxItem>& item : InboxItem::all) {
            if (item->type == "gift_bonus")
                return item;
        }
        return nullptr;
    }

    void connectToLobby()
    {
        ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
        waitFor("the friend's bonus game", [] { return SocialMember::isFriendsPopulated && giftedBonus(); });
        closeDialogs();
    }

    void openSpinsTab()
    {
        tap("Bar/Inbox");
        waitFor("the inbox", [] { return InboxDialog::instance && !Dialog::isAnimating(); });
        tap("Sizer/Tabs/Tab1");
        waitFor("the gifted bonus's row", [] {
            const auto& rows = InboxDialog::instance->listScroller->itemMap;
            return !rows.empty() && rows[0]->panel && rows[0]->data.as<Shared<InboxItem>>()->type == "gift_bonus";
        });
    }

    Ref<SceneObject> firstRowButton()
    {
        const Ref<SceneObject> panel = InboxDialog::instance->listScroller->itemMap[0]->panel;
        return panel->transform()->find("Button")->sceneObject();
    }

    /// Waits for the free spins' summary, tapping what a pick within them, such as a basket pick, waits for.
    void waitForTheSummary()
    {
        for (int step = 0; step < 3000 && !isShown("Sizer/Collect"); ++step) {
            if (const Ref<SceneObject> button = bonusButton(); button && canTap(button))
                tap(button);
            frames(6);
        }
        waitFor("the summary", [] { return isShown("Sizer/Collect"); });
    }

    /// Plays the free spins to their summary and collects them. Gives the win that the summary showed.
    int64_t playToTheSummary(const std::string& picture)
    {
        waitFor("the free spins",
            [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
        seconds(6);
        screenshot(picture + ".png");
        waitForTheSummary();
        return collectTheSummary(picture);
    }

    /// Collects the summary on screen. Gives the win that it showed.
    int64_t collectTheSummary(const std::string& picture)
    {
        seconds(3);
        screenshot(picture + "_summary.png");
        const int64_t shown = parseLong(replaceAll(textOf("Sizer/Total/Amount"), ",", ""));
        tap("Sizer/Collect");
        return shown;
    }

    void waitForTheLobby()
    {
        waitFor("the way back to the lobby", [] {
            return !GameState::giftedBonus() && Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading();
        });
    }

    /// Draws the scene at the wide and at the squarer screen, and goes back to the wide one.
    void screenshotAtBothSizes(const std::string& picture)
    {
        for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
            Screen::setSize(size);
            frames(3);
            screenshot(picture + "_" + std::to_string(size.width) + ".png");
        }
    }

    /// The friend's gifts of the machine's free spins, each naming the bonus that the server can play for it.
    int bonusGiftsOf(const std::string& qid, const std::string& game)
    {
        int received = 0;
        server.withPlayer(
            [&](standin::Player& player) {
                const standin::Bonus* bonus = player.world.machine(game).giftableFreeSpins();
                for (const DataNode& event : player.record.get("events").items()) {
                    received += event["type"].asString() == "gift_bonus" && event["slots_game"].asString() == game
                        && bonus && event["bonus_game"].asString() == bonus->name;
                }
            },
            qid);
        return received;
    }

    void expectNoCorrection()
    {
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }
};

TEST_P(GiftedBonusPlayTest, AFriendsFreeSpinsArePlayedFromTheInboxAndPayWhatTheServerBooked)
{
    const std::string key = GetParam();
    server.overrideTables(DataNode::parse(R"({"settings": {"inbox": {"gift_bonus_game": ")" + key + R"("}}})"));
    connectToLobby();
    const int64_t before = server.credits();
    ASSERT_EQ(credits(), before);

    openSpinsTab();
    seconds(1);
    screenshot("inbox_gifted_bonus_" + key + ".png");
    EXPECT_TRUE(showsText("sent you a bonus game"));
    EXPECT_TRUE(firstRowButton()->isActive());
    const Vec2 playNow = screenPointOf(firstRowButton());
    tapAt(playNow);
    // A second tap lands on the row that slides into the gift's place, and must do nothing.
    tapAt(playNow);
    waitFor("the gift's own machine", [&] { return GameState::giftedBonus() && GameState::gameKey() == key; });

    const int64_t summarised = playToTheSummary("gifted_free_spins_" + key);
    waitForTheLobby();
    waitFor("the inbox, open on its spins tab", [] { return InboxDialog::instance && !Dialog::isAnimating(); });
    seconds(1);
    screenshot("gifted_bonus_back_in_the_inbox_" + key + ".png");
    EXPECT_FALSE(giftedBonus()) << "The gift is played once.";

    exchangeBatch();
    EXPECT_EQ(server.credits(), before + summarised) << "The extra tap took nothing, and the summary told the truth.";
    EXPECT_EQ(credits(), server.credits());
    expectNoCorrection();

    // The lobby goes on as before: a machine opens and spins.
    tap("Sizer/Close");
    waitFor("the inbox to close", [] { return !Dialog::isShowing(); });
    openMachine(key);
    tap("Go/Spin");
    waitFor("the spin", [] { return !SlotBaseGame::instance()->isGameBusy(); });
    exchangeBatch();
    EXPECT_EQ(credits(), server.credits());
}

TEST_P(GiftedBonusPlayTest, AConnectedPlayersOwnFreeSpinsThatCouldBeSentOnStillEndAndPay)
{
    const std::string key = GetParam();
    connectToLobby();
    openMachine(key);
    server.force(key, "free_spins");
    tap("Go/Spin");
    playToTheSummary("giftable_free_spins_" + key);
    waitFor("the free spins to end", [] { return !FreeSpinGame::instance() || Dialog::isShowing(); });
    closeDialogs();
    waitFor("the machine to be free again", [] { return !SlotBaseGame::instance()->isGameBusy(); });
    exchangeBatch();
    EXPECT_EQ(credits(), server.credits());
    expectNoCorrection();
}

TEST_P(GiftedBonusPlayTest, ThePlayersOwnFreeSpinsAreSharedWithFriendsFromTheirSummary)
{
    const std::string key = GetParam();
    connectToLobby();
    openMachine(key);
    LogRecorder log;
    server.force(key, "free_spins");
    tap("Go/Spin");
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    waitForTheSummary();
    seconds(3);
    EXPECT_EQ(log.take(), "");
    screenshotAtBothSizes("own_free_spins_summary_" + key);
    log.take(); // only the test's own change of screen size
    const int64_t summarised = parseLong(replaceAll(textOf("Sizer/Total/Amount"), ",", ""));
    EXPECT_GT(summarised, 0);
    tap("Sizer/Collect");

    waitFor("the friend selector",
        [] { return Dialog::currentTypeKey() == MFSDialog::DIALOG_TYPE_KEY && !Dialog::isAnimating(); });
    const Ref<MFSDialog> selector = Dialog::current().as<MFSDialog>();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->mode, MFSDialog::Mode::SPINS);
    ASSERT_TRUE(selector->game);
    EXPECT_EQ(selector->game->keyName, key);
    EXPECT_FALSE(selector->bonusGame.empty());
    ASSERT_FALSE(selector->shownFriends.empty());
    ASSERT_GT(selector->selectedCount, 0);
    seconds(1);
    EXPECT_EQ(log.take(), "");
    screenshotAtBothSizes("share_free_spins_" + key);
    log.take();

    List<Shared<SocialMember>> chosen;
    for (const Shared<SocialMember>& member : selector->shownFriends) {
        if (member->isChecked)
            chosen.push_back(member);
    }
    ASSERT_EQ(chosen.count(), selector->selectedCount);
    List<int> before;
    for (const Shared<SocialMember>& member : chosen)
        before.push_back(bonusGiftsOf(member->qId, key));
    tap("Sizer/Send");
    waitFor("the gifts", [] { return Gifts::gifts.empty() && !Gifts::_isRequestPending; });
    waitFor("the server", [] { return ServerAction::pendingActionCount() == 0; });
    // The send action leaves only once the social network has answered, which a loaded machine can hold back past
    // the queue's emptying: wait for the server to book the last friend's gift before counting them all.
    waitFor("the gifts booked", [&] { return bonusGiftsOf(chosen.back()->qId, key) > before.back(); });
    for (size_t i = 0; i < chosen.size(); ++i) {
        EXPECT_EQ(bonusGiftsOf(chosen[i]->qId, key), before[i] + 1) << chosen[i]->fullName();
        EXPECT_FALSE(chosen[i]->canSendBonus) << chosen[i]->fullName();
    }

    // Whether the selector closed itself with its list empty or is closed here, the spins are credited once.
    closeDialogs();
    waitFor("the machine to be free again",
        [] { return !FreeSpinGame::instance() && !Dialog::isShowing() && !SlotBaseGame::instance()->isGameBusy(); });
    exchangeBatch();
    EXPECT_EQ(credits(), server.credits());
    expectNoCorrection();
    EXPECT_EQ(log.take(), "");
}

/// A friend's gift of oz01's basket free spins: the bonus is played at the gift's bet, so its multiplier starts and
/// ends at 1 and each card is worth what the pay table lists, as the server pays it.
class GiftedBasketPickTest : public GiftedBonusPlayTest {};

TEST_F(GiftedBasketPickTest, AGiftedBasketPickStartsAndEndsAtMultiplierOneAndPaysItsCardsAsTheServerDoes)
{
    using namespace BasketPicks;
    server.overrideTables(DataNode::parse(R"({"settings": {"inbox": {"gift_bonus_game": "oz01"}}})"));
    connectToLobby();
    const int64_t before = server.credits();
    openSpinsTab();
    tapAt(screenPointOf(firstRowButton()));
    waitFor("the gifted free spins", [] { return game() && game()->hasFreespinGameStarted; });
    ASSERT_TRUE(GameState::giftedBonus());
    EXPECT_EQ(game()->startingMultiplier, 1);
    EXPECT_EQ(game()->multiplier(), 1);
    EXPECT_EQ(game()->displayedMultiplier, 1);

    int picks = 0;
    int64_t endMultiplier = -1;
    int64_t highest = 1;
    while (!isShown("Sizer/Collect")) {
        waitFor(
            "a pick, the end reveal or the summary",
            [&] {
                if (areLeftBasketsRevealed() && endMultiplier < 0)
                    endMultiplier = game()->multiplier();
                return isTakingTaps() || isShown("Sizer/Collect");
            },
            300);
        if (!isTakingTaps())
            break;
        const Shared<JSON> card = namedCard();
        ASSERT_TRUE(card) << "the server names a card while baskets are left";
        const int64_t stepsBefore = game()->displayedMultiplier;
        tap("Pick/Board/Baskets/Basket" + std::to_string(firstUnpicked()));
        frames(2);
        ++picks;
        SCOPED_TRACE(card->getInt("id"));
        if (card->getLong("credits") > 0) {
            EXPECT_EQ(game()->lastCreditWin, card->getLong("credits") * GameState::baseWagerMultiplier())
                << "a card's credits at the gift's bet";
        } else if (card->getInt("free_spins") < 1) {
            EXPECT_EQ(game()->displayedMultiplier, stepsBefore + card->getInt("multiplier"));
            EXPECT_EQ(game()->multiplier(), game()->displayedMultiplier) << "steps over a starting multiplier of 1";
            highest = std::max(highest, game()->multiplier());
        }
    }
    EXPECT_GT(picks, 0);
    EXPECT_GT(highest, 1) << "a multiplier card was won on the way";
    EXPECT_EQ(endMultiplier, 1) << "the baskets left are shown at multiplier 1";
    waitFor("the summary", [] { return isShown("Sizer/Collect"); });
    EXPECT_EQ(game()->multiplier(), 1);
    const int64_t summarised = collectTheSummary("gifted_basket_pick");
    waitForTheLobby();
    exchangeBatch();
    EXPECT_EQ(server.credits(), before + summarised);
    EXPECT_EQ(credits(), server.credits());
    expectNoCorrection();
}

/// Free spins that a friend's feed post gives: the server plays them with the post, and the client plays back that
/// outcome once the player presses PLAY NOW.
class FeedFreeSpinsTest : public GiftedBonusPlayTest {};

TEST_F(FeedFreeSpinsTest, AFeedPostsFreeSpinsPlayFromPlayNowAndPayWhatTheServerBooked)
{
    // The live game's posts, which a test's quiet tables switch off.
    server.overrideTables(DataNode::parse(R"({"settings": {"rewards": {"feed": {"enabled": true}}}})"));
    startToLobby();
    closeDialogs();
    const int64_t before = server.credits();
    LogRecorder log;
    RewardAction::validateReward("cleo_free_spins");
    waitForDialog("reward_free_spin_dialog");
    waitFor("PLAY NOW", [] { return !Dialog::isAnimating() && isShown("Sizer/Ok"); });
    EXPECT_EQ(textOf("Sizer/Ok"), "PLAY NOW");
    tap("Sizer/Ok");
    waitFor("the post's machine", [] { return GameState::giftedBonus() && GameState::gameKey() == "orchard01"; });
    const int64_t summarised = playToTheSummary("feed_free_spins");
    waitForTheLobby();
    exchangeBatch();
    EXPECT_GT(summarised, 0);
    EXPECT_EQ(server.credits(), before + summarised);
    EXPECT_EQ(credits(), server.credits());
    expectNoCorrection();
    EXPECT_EQ(log.take(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Machines, GiftedBonusPlayTest, testing::ValuesIn(giftableMachines()), [](const auto& info) { return info.param; });

} // namespace

} // namespace casino
