#include "bonus/ChallengeGame.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/BannerInfo.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/BannerPortalTest.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace casino {
namespace {

constexpr const char* RECORD = "machines/carnival01/machine";
constexpr const char* CHALLENGE = "🎡";
// The free spins and the credits are shown by the record's own drawings, the wheel by its symbol's.
constexpr const char* SPINS = "spin_tickets";
constexpr const char* COINS = "token_bucket";

/// The carnival's portal, the kit's plain one: three banners over the reels, with a wheel, free spins and coins behind
/// them. A test may change the record first, and each may give the portal an OTHER banner beside its CREDITS.
class BannerPortalRulesPlayTest : public BannerPortalTest {
public:
    void TearDown() override
    {
        Resources::put(RECORD, original);
        BannerPortalTest::TearDown();
    }

    /// Opens the carnival with its record changed.
    void openWith(const std::function<void(DataNode& record)>& change)
    {
        DataNode record = original;
        change(record);
        Resources::put(RECORD, record);
        server.overrideTables(DataNode::object({{"machines", DataNode::object({{"carnival01", record}})}}));
        openToPlay("carnival01");
    }

    /// A third prize of its own beside the coins: it shows the coins' look with the word "Bonus" and no amount.
    static void addOtherBanner()
    {
        List<Shared<BannerInfo>>& banners = SlotBaseGame::instance()->banners;
        const auto credits = std::ranges::find_if(
            banners, [](const auto& banner) { return banner->bannerType == BannerInfo::BannerTypeEnum::CREDITS; });
        ASSERT_NE(credits, banners.end());
        const Shared<BannerInfo> other = makeShared<BannerInfo>(**credits);
        other->bannerType = BannerInfo::BannerTypeEnum::OTHER;
        banners.push_back(other);
    }

    void spinIn(const std::string& bonus)
    {
        server.force("carnival01", bonus);
        Sounds::instance().clearPlayed();
        tap("Go/Spin");
        waitFor("the banners", [this] { return canTap(find("Root1/Pick Me")); }, 30);
    }

    /// The reveal banner on the root, or none while none stands there.
    static Ref<SceneObject> revealBannerOn(int root)
    {
        const Ref<SceneObject> place = find("Banner Roots/Root" + std::to_string(root));
        for (const Ref<SceneObject>& banner : place ? place->children() : List<Ref<SceneObject>>{}) {
            if (!banner->find("Pick Me") && banner->find("Icon"))
                return banner;
        }
        return nullptr;
    }

    /// The picture that the reveal banner on the root shows, named by its emoji: whether it shows it as it is, as the
    /// reels paint it ("symbols/<look>/🎡") or, where it is one of the machine's symbols, as the machine draws it.
    static std::string revealOn(int root)
    {
        const Ref<SceneObject> banner = revealBannerOn(root);
        const std::string sprite = banner ? banner->find("Icon")->component<Sprite>()->spriteName() : std::string();
        const std::string shown = sprite.substr(sprite.rfind('/') + 1);
        const Shared<const DataNode> record = Resources::data(RECORD);
        const DataNode& theme = (*record)["theme"];
        for (const auto& [code, drawing] : theme["symbol_drawings"].members()) {
            const std::string drawn = drawing.asString();
            if (!shown.empty() && drawn.substr(drawn.rfind('/') + 1) == shown)
                return theme["symbols"][code].asString();
        }
        return shown;
    }

    static std::string textOver(int root)
    {
        const Ref<SceneObject> text = find("Texts" + std::to_string(root) + "/Text");
        return text ? text->component<Label>()->text() : std::string();
    }

    static bool showsAmount(int root)
    {
        return std::ranges::any_of(textOver(root), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    }

    struct Reveal {
        int root;
        std::string shows;
        double at;
        Ref<SceneObject> banner;
    };

    /// Picks the middle banner and notes each reveal in the order that it comes, with its time from the pick.
    List<Reveal> pickTheMiddleBanner()
    {
        tap("Root1/Pick Me");
        const double picked = clock.elapsedSeconds();
        List<Reveal> reveals;
        waitFor(
            "three reveals",
            [&] {
                for (int root = 0; root < 3; ++root) {
                    const std::string shows = revealOn(root);
                    const bool isNoted = std::ranges::any_of(reveals, [&](const Reveal& r) { return r.root == root; });
                    if (!shows.empty() && !isNoted)
                        reveals.push_back({root, shows, clock.elapsedSeconds() - picked, revealBannerOn(root)});
                }
                return reveals.count() == 3;
            },
            10);
        return reveals;
    }

    /// Seconds from now until the reveal banners have been destroyed, shown or not.
    double waitForTheBannersToGo(const List<Reveal>& reveals)
    {
        const double start = clock.elapsedSeconds();
        waitFor(
            "the banners to go",
            [&] {
                return std::ranges::none_of(
                    reveals, [](const Reveal& reveal) { return static_cast<bool>(reveal.banner); });
            },
            10);
        return clock.elapsedSeconds() - start;
    }

    const DataNode original = *Resources::data(RECORD);
};

struct Order {
    const char* bonus;
    bool hasOther;
    const char* picked;
    const char* first;
    const char* last;
};

class BannerPortalOrderPlayTest : public BannerPortalRulesPlayTest, public testing::WithParamInterface<Order> {};

// The pick shows what the spin won, the first other banner the first of the others (free spins after a challenge,
// the challenge otherwise), the last one what is left: OTHER before CREDITS, or free spins after a credit prize.
TEST_P(BannerPortalOrderPlayTest, ThePickShowsTheWonBonusAndTheOthersFollowInTheirOrderAndTime)
{
    const Order order = GetParam();
    openToPlay("carnival01");
    if (order.hasOther)
        addOtherBanner();
    spinIn(order.bonus);
    const List<Reveal> reveals = pickTheMiddleBanner();
    ASSERT_EQ(reveals.count(), 3);
    EXPECT_EQ(reveals[0].root, 1);
    EXPECT_EQ(reveals[0].shows, order.picked);
    EXPECT_EQ(reveals[1].root, 0) << "the others are revealed from the first root on";
    EXPECT_EQ(reveals[1].shows, order.first);
    EXPECT_EQ(reveals[2].root, 2);
    EXPECT_EQ(reveals[2].shows, order.last);
    EXPECT_NEAR(reveals[2].at - reveals[1].at, 0.75, 0.1) << "one other banner every 0.75 s";
    const int coins = reveals[0].shows == COINS ? 1 : reveals[2].shows == COINS ? 2 : -1;
    ASSERT_NE(coins, -1);
    EXPECT_EQ(showsAmount(coins), !order.hasOther) << "OTHER shows its own word, CREDITS an amount";
    screenshot(std::string("banner_portal_order_") + order.bonus + ".png");
    EXPECT_NEAR(waitForTheBannersToGo(reveals), 1.5, 0.1) << "the bonus begins 1.5 s after the last reveal";
    finish();
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BannerPortalOrderPlayTest,
    testing::Values(Order{"wheel", false, CHALLENGE, SPINS, COINS}, Order{"free_spins", true, SPINS, CHALLENGE, COINS},
        Order{"free_spins", false, SPINS, CHALLENGE, COINS}, Order{"credits", false, COINS, CHALLENGE, SPINS},
        Order{"credits", true, COINS, CHALLENGE, SPINS}));

struct DestroyDelay {
    double seconds;
    bool fades;
};

class BannerPortalDestroyDelayPlayTest : public BannerPortalRulesPlayTest,
                                         public testing::WithParamInterface<DestroyDelay> {};

// Left at 0 the banners go as the bonus begins, 1.5 s after the last reveal; given a delay they stay over its start for
// that long, faded or not, and none is left over the reels once the bonus is over.
TEST_P(BannerPortalDestroyDelayPlayTest, TheBannersStayOverTheBonusForTheirDestroyDelay)
{
    const DestroyDelay delay = GetParam();
    openWith([&](DataNode& record) {
        record["scenes"]["base_game"]["components"]["PortalScript"] = DataNode::object(
            {{"WAIT_TO_DESTROY_PORTAL_BANNERS_DUR", delay.seconds}, {"fadeBannersBeforeDestroy", delay.fades}});
    });
    spinIn("wheel");
    const List<Reveal> reveals = pickTheMiddleBanner();
    const auto areAlive = [&] {
        return std::ranges::all_of(reveals, [](const Reveal& reveal) { return static_cast<bool>(reveal.banner); });
    };
    seconds(1.4);
    EXPECT_TRUE(areAlive()) << "the bonus has not begun";
    seconds(0.2);
    EXPECT_EQ(areAlive(), delay.seconds > 0) << "the bonus has begun";
    if (delay.seconds > 0) {
        seconds(delay.seconds - 0.3);
        EXPECT_TRUE(areAlive()) << "the banners stay for their delay";
    }
    waitUntilIdle();
    EXPECT_TRUE(std::ranges::none_of(reveals, [](const Reveal& reveal) { return static_cast<bool>(reveal.banner); }))
        << "a banner is left over the reels after the bonus";
    finish();
}

INSTANTIATE_TEST_SUITE_P(Delays, BannerPortalDestroyDelayPlayTest,
    testing::Values(DestroyDelay{0, false}, DestroyDelay{2, true}, DestroyDelay{1, false}));

// A transition module of the base game that leads into the won free spins creates them itself, after its fade; the
// portal only starts the module's pre-bonus step and creates nothing of its own, so the free spins come once.
TEST_F(BannerPortalRulesPlayTest, AModuleThatCreatesTheBonusIsLeftToDoSo)
{
    openWith([](DataNode& record) {
        record["modules"] = DataNode::array();
        record["modules"].push("BonusGameFadeTransition");
        record["scenes"]["base_game"]["components"]["BonusGameFadeTransition"] =
            DataNode::object({{"transitionBonusType", "FREESPINS"}, {"background", "Reel Area"}, {"FADE_TIME", 0.8},
                {"PRE_GO_INTO_BONUS_DELAY", 0.7}, {"shouldFadeSpinPanel", true}});
    });
    spinIn("free_spins");
    waitForTheBannersToGo(pickTheMiddleBanner());
    const double begun = clock.elapsedSeconds();
    frames(2);
    EXPECT_FALSE(FreeSpinGame::instance()) << "the portal created the free spins";
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 10);
    EXPECT_GE(clock.elapsedSeconds() - begun, 0.6) << "the free spins come after the transition's wait";
    finish();
}

struct CoinPrizes {
    const char* name;
    /// What the record's coin prize gives in place of its own.
    const char* recipe;
    /// What the coins left behind may show, in bets.
    std::set<int64_t> bets;
};

class BannerPortalCoinsPlayTest : public BannerPortalRulesPlayTest, public testing::WithParamInterface<CoinPrizes> {};

// The coins left behind show what the machine's own coin prize might have paid, at the bet played: the server lists
// its prizes, and an amount of any other size would be one the machine never pays. Prizes of 7 and 30 times the bet
// are none that an amount made up for any machine could be; a prize without a list pays its average win, and shows it.
TEST_P(BannerPortalCoinsPlayTest, TheCoinsNotWonShowOneOfTheMachinesOwnPrizesAtTheBetPlayed)
{
    const CoinPrizes coins = GetParam();
    openWith([&](DataNode& record) {
        DataNode recipe = DataNode::parse(coins.recipe);
        for (const char* kept : {"type", "tier", "every"})
            recipe[kept] = record["bonuses"][2][kept];
        record["bonuses"][2] = recipe;
    });
    const int64_t smallest = SlotBaseGame::instance()->betAmount();
    tap("Bet Up");
    const int64_t bet = SlotBaseGame::instance()->betAmount();
    ASSERT_GT(bet, smallest) << "the bet is raised";
    std::set<int64_t> prizes;
    for (const int64_t bets : coins.bets)
        prizes.insert(bets * bet);
    spinIn("wheel");
    const List<Reveal> reveals = pickTheMiddleBanner();
    ASSERT_EQ(reveals.count(), 3);
    ASSERT_EQ(reveals[2].shows, COINS);
    std::string digits;
    for (const char c : textOver(2))
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    ASSERT_FALSE(digits.empty()) << textOver(2);
    EXPECT_TRUE(prizes.contains(std::stoll(digits))) << digits << " at a bet of " << bet;
    screenshot(std::string("banner_portal_coins_not_won_") + coins.name + ".png");

    std::set<int64_t> drawn;
    for (int draw = 0; draw < 40; ++draw)
        drawn.insert(SlotBaseGame::instance()->getCreditMadeupValue());
    EXPECT_EQ(drawn, prizes) << "each prize is shown in its turn, and nothing else";
    finish();
}

INSTANTIATE_TEST_SUITE_P(Prizes, BannerPortalCoinsPlayTest,
    testing::Values(CoinPrizes{"listed", R"({"prizes": [7, 30]})", {7, 30}},
        CoinPrizes{"unlisted", R"({"average_win": 13})", {13}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace casino
