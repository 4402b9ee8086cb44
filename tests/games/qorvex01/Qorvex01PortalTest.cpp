#include "app/player/SlotsPlayer.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "games/qorvex01/Harvestia2PickAndGrow.h"
#include "games/qorvex01/Qorvex01BannerScript.h"
#include "games/qorvex01/Qorvex01PortalScript.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"
#include "tests/support/Layering.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace casino {
namespace {

/// The farm's portal, reached by a spin that wins its growing bonus.
class Qorvex01PortalTest : public GameTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        startToLobby();
        openMachine("qorvex01");
        waitUntilIdle();
    }

    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }
    static Ref<Qorvex01BannerScript> scriptOf(const Ref<SceneObject>& pasture)
    {
        return pasture->componentInChildren<Qorvex01BannerScript>();
    }
    static Ref<SceneObject> pickMe(int root)
    {
        return find("Banner Roots/Root" + std::to_string(root) + "/template(Clone)/Pick Me");
    }
    /// Whether a banner standing on the root draws the icon.
    static bool showsIcon(int root, const std::string& icon)
    {
        const Ref<SceneObject> bannerRoot = find("Banner Roots/Root" + std::to_string(root));
        return bannerRoot
            && std::ranges::any_of(bannerRoot->componentsInChildren<Sprite>(),
                [&](const Ref<Sprite>& sprite) { return sprite->spriteName() == icon; });
    }
    /// The amount written one digit a line.
    static std::string stackedDigits(const std::string& text)
    {
        std::string amount;
        for (const char c : text) {
            if (c != '\n')
                amount += c;
        }
        return amount;
    }
    static int shownSymbols()
    {
        int shown = 0;
        for (const auto& reel : SlotBaseGame::instance()->engine->getReelArray()) {
            for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
                shown += symbol->animator() && symbol->animator()->sceneObject()->isActiveSelf();
        }
        return shown;
    }
};

TEST_F(Qorvex01PortalTest, TheBoardEmptiesBeforeThePasturesAndAPickedPastureShowsTheBonusThenFreeSpinsAndCreditsDimmed)
{
    const std::string freeSpinsIcon = "art/qorvex01/bonus/stone_well";
    server.force("qorvex01", "qorvex01_animal_pickem_7");
    tap("Go/Spin");
    waitFor("the board to empty", [] { return SlotBaseGame::instance()->portal && shownSymbols() < 15; });
    EXPECT_FALSE(pickMe(0)) << "the pastures wait for the reels to empty";
    waitFor("the pastures", [this] { return pickMe(2) && canTap(pickMe(2)); }, 5);
    EXPECT_EQ(shownSymbols(), 0);
    seconds(4);
    screenshot("qorvex01_portal.png");

    const int chomps = timesHeard(Qorvex01BannerScript::GOAT_MUNCH_SOUND);
    tap(pickMe(1));
    frames(2);
    EXPECT_FALSE(find("Banner Roots/Root0/template(Clone)/Art/Click Sign")) << "a pick takes every sign down";
    seconds(3.3);
    EXPECT_EQ(timesHeard(Qorvex01BannerScript::GOAT_MUNCH_SOUND) - chomps, 1) << "one goat sound for the pasture";
    screenshot("qorvex01_portal_goats.png");
    // The others are revealed 5.35 s after the goats start, 0.75 s apart: the free spins first, then the credits.
    seconds(2.3);
    EXPECT_TRUE(showsIcon(0, freeSpinsIcon));
    EXPECT_FALSE(find("Banner Roots/Root0/CreditsLabel"));
    ASSERT_TRUE(pickMe(2)) << "the credits wait their turn";
    const Ref<SceneObject> pasture = find("Banner Roots/Root2")->transform()->child(0)->sceneObject();
    waitFor("the credits", [] { return static_cast<bool>(find("Banner Roots/Root2/CreditsLabel")); }, 1);
    const Ref<SceneObject> credits = find("Banner Roots/Root2/CreditsLabel");
    // The pasture flies off over what it hid, the digits included.
    frames(6);
    ASSERT_TRUE(pasture) << "the pasture is still flying";
    screenshot("qorvex01_portal_flight.png");
    const Layering layering = layeringOf(pasture, credits);
    EXPECT_GT(layering.firstOnTop, 0) << "the pasture no longer covers the digits";
    EXPECT_EQ(layering.secondOnTop, 0) << "the digits show through the pasture";
    const std::string digits = credits->component<Label>()->text();
    EXPECT_EQ(credits->component<Label>()->color(), Qorvex01PortalScript::DIM_GREY);
    // One of the farm's own prizes of 5, 10, 15 or 25 bets, one digit a line.
    const std::string amount = stackedDigits(digits);
    EXPECT_EQ(digits.size(), 2 * amount.size() - 1);
    const int64_t bet = SpinPanel::betAmount();
    EXPECT_TRUE(std::set<int64_t>({5 * bet, 10 * bet, 15 * bet, 25 * bet}).contains(std::stoll(amount))) << amount;
    seconds(0.5);
    screenshot("qorvex01_portal_revealed.png");
    waitFor(
        "the growing bonus", [] { return static_cast<bool>(ChallengeGame::instance().as<Harvestia2PickAndGrow>()); },
        10);
}

/// The farm with its pasture of credits paying 7 or 30 times the bet, amounts that no made-up figure could be.
class Qorvex01OwnPrizesPortalTest : public Qorvex01PortalTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        DataNode bonuses = (*Resources::data("machines/qorvex01/machine"))["bonuses"];
        for (DataNode& bonus : bonuses.items()) {
            if (bonus["type"].asString() == "credits")
                bonus["prizes"] = DataNode::parse("[7, 30]");
        }
        server.overrideTables(DataNode::object(
            {{"machines", DataNode::object({{"qorvex01", DataNode::object({{"bonuses", bonuses}})}})}}));
        startToLobby();
        openMachine("qorvex01");
        waitUntilIdle();
    }
};

// The pasture of credits left uneaten shows what the farm's own prize might have paid at the bet played, as the
// server lists it.
TEST_F(Qorvex01OwnPrizesPortalTest, APastureOfCreditsNotEatenShowsOneOfTheFarmsOwnPrizesAtTheBetPlayed)
{
    tap("Bet Up");
    const int64_t bet = SpinPanel::betAmount();
    server.force("qorvex01", "qorvex01_animal_pickem_7");
    tap("Go/Spin");
    waitFor("the pastures", [this] { return pickMe(1) && canTap(pickMe(1)); }, 10);
    tap(pickMe(1));
    waitFor("the credits", [] { return static_cast<bool>(find("Banner Roots/Root2/CreditsLabel")); }, 10);
    const std::string amount = stackedDigits(find("Banner Roots/Root2/CreditsLabel")->component<Label>()->text());
    ASSERT_FALSE(amount.empty());
    EXPECT_TRUE(std::set<int64_t>({7 * bet, 30 * bet}).contains(std::stoll(amount))) << amount << " at " << bet;
    waitFor(
        "the growing bonus", [] { return static_cast<bool>(ChallengeGame::instance().as<Harvestia2PickAndGrow>()); },
        10);
}

/// Each wiggle of a pasture's sign ends where it began, even when the frames come slowly, so that signs that have
/// wiggled again and again while the player makes up their mind still hang straight whenever they rest.
TEST_F(Qorvex01PortalTest, SignsHangStraightBetweenTheirWigglesWhenFramesAreSlow)
{
    server.force("qorvex01", "qorvex01_animal_pickem_7");
    tap("Go/Spin");
    waitFor("the pastures", [this] { return pickMe(2) && canTap(pickMe(2)); }, 10);
    constexpr double frameRate = 7;
    frameSeconds = 1 / frameRate;

    struct Watched {
        Ref<Transform> sign;
        float hanging;
        float last;
        int stillFrames;
    };
    List<Watched> signs;
    for (int root = 0; root < 3; ++root) {
        const Ref<Transform> sign =
            scriptOf(find("Banner Roots/Root" + std::to_string(root))->transform()->child(0)->sceneObject())
                ->clickMeSign->transform();
        signs.push_back({sign, sign->localEulerAngles().z, sign->localEulerAngles().z, 0});
    }
    // A wiggle ends with most of a second of rest; a sign that keeps still for half of that is resting.
    constexpr int restingFrames = frameRate / 2;
    int wiggles = 0;
    for (double waited = 0; waited < 25; waited += frameSeconds) {
        frames(1);
        for (Watched& watched : signs) {
            const float angle = watched.sign->localEulerAngles().z;
            watched.stillFrames = angle == watched.last ? watched.stillFrames + 1 : 0;
            wiggles += angle != watched.last && watched.last == watched.hanging;
            watched.last = angle;
            if (watched.stillFrames == restingFrames)
                EXPECT_NEAR(std::remainder(angle - watched.hanging, 360.0f), 0, 0.01f) << "at " << waited << " s";
        }
    }
    EXPECT_GE(wiggles, 4) << "the signs wiggle while the player waits";
}

/// Where the farm lists no credit prizes of its own, a banner that was not picked makes up 5, 10, 15, 20 or 25 bets; a
/// count of fives that falls half way goes to the even one.
TEST(Qorvex01MadeUpCreditsTest, EveryCountOfFivesBetsIsReachedAndHalvesGoToTheEvenCount)
{
    constexpr int64_t bet = 120;
    const struct {
        double r1, r2;
        int64_t fives;
    } cases[] = {
        {0, 0, 1},
        {0.25, 0.25, 1},
        {0.5, 0.25, 2},
        {0.5, 0.75, 2},
        {0.5, 1, 3},
        {1, 0.625, 4},
        {1, 0.875, 4},
        {0.95, 0.95, 5},
        {1, 1, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qorvex01PortalScript::madeUpCredits(c.r1, c.r2, bet), 5 * c.fives * bet) << c.r1 << " " << c.r2;
}

/// The pastures follow the machine's roots: every one shows what it held before the bonus begins, and the bonus
/// does begin, with fewer roots than bonuses as with more. None is left behind for the next portal.
TEST_F(Qorvex01PortalTest, EveryRootIsRevealedBeforeTheBonusWithTwoRootsAsWithFour)
{
    for (const int roots : {2, 4}) {
        SCOPED_TRACE(roots);
        List<Ref<SceneObject>>& bannerRoots = SlotBaseGame::instance()->bannerRoots;
        const List<Ref<SceneObject>> original = bannerRoots;
        while (bannerRoots.count() > roots)
            bannerRoots.pop_back();
        if (bannerRoots.count() < roots) {
            const Ref<SceneObject> extra = instantiate(bannerRoots.back(), bannerRoots.back()->transform()->parent());
            extra->setName("Root" + std::to_string(roots - 1));
            bannerRoots.push_back(extra);
        }

        server.force("qorvex01", "qorvex01_animal_pickem_7");
        tap("Go/Spin");
        waitFor("the pastures", [this] { return pickMe(1) && canTap(pickMe(1)); }, 10);
        tap(pickMe(1));
        // Beginning the bonus takes the picked pasture and its reveal banner away.
        waitFor("the bonus to begin", [&] { return bannerRoots[1]->transform()->childCount() == 0; }, 20);
        for (int root = 0; root < roots; ++root) {
            if (root != 1)
                EXPECT_FALSE(pickMe(root)) << "root " << root << " was never revealed";
        }
        waitUntilIdle();
        for (int root = 0; root < roots; ++root)
            EXPECT_EQ(bannerRoots[root]->transform()->childCount(), 0) << "root " << root << " keeps a pasture";
        if (bannerRoots.count() > original.count())
            destroy(bannerRoots.back());
        bannerRoots = original;
    }
}

} // namespace
} // namespace casino
