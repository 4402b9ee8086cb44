#include "app/player/SlotsPlayer.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "games/bev01/Bev01PortalScript.h"
#include "games/downton01/Downton01PortalScript.h"
#include "games/osa02/Osa02PortalScript.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Particles.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/BannerPortalTest.h"
#include "ui/WidgetExt.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace casino {
namespace {

/// The machines whose banner portals have a look of their own, played as a player would.
class ThemedBannerPortalPlayTest : public BannerPortalTest {
public:
    void waitForBanners()
    {
        waitFor("the banners", [this] { return canTap(find("Root1/Pick Me")); }, 30);
    }

    /// What stands on a banner root: the click-me banner, a reveal banner, or both.
    static List<Ref<SceneObject>> bannersOn(int root)
    {
        const Ref<SceneObject> place = find("Banner Roots/Root" + std::to_string(root));
        return place ? place->children() : List<Ref<SceneObject>>{};
    }

    /// The click-me banner on the root, or the reveal banner that stands there.
    static Ref<SceneObject> bannerOn(int root, bool isClickMe)
    {
        for (const Ref<SceneObject>& banner : bannersOn(root)) {
            if (static_cast<bool>(banner->find("Pick Me")) == isClickMe)
                return banner;
        }
        return nullptr;
    }

    static Ref<Animator> animatorOn(int root, bool isClickMe)
    {
        const Ref<SceneObject> banner = bannerOn(root, isClickMe);
        return banner ? banner->component<Animator>() : nullptr;
    }

    static int timesHeard(const std::string& sound)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), sound));
    }
};

/// Where a point of the interface shows, in pixels from the screen's bottom left.
Vec3 pointOnScreen(const Ref<SceneObject>& point)
{
    return WidgetExt::getObjectCamera(point)->worldToScreenPoint(point->transform()->position());
}

/// The shader that a banner's art is drawn with, its first sprite's.
bool isMonochrome(const Ref<SceneObject>& banner)
{
    const Ref<Sprite> art = banner ? banner->componentInChildren<Sprite>() : nullptr;
    return art && art->material() && art->material()->shader()->isMonochrome;
}

TEST_F(ThemedBannerPortalPlayTest, ThePickedBannerPlaysItsRevealBeforeTheBonusShowsInColourAndTheOthersInMonochrome)
{
    winBonus("osa02", "osa02_challenge");
    waitForBanners();
    seconds(1);
    screenshot("osa02_portal.png");
    tap("Root0/Pick Me");
    EXPECT_FALSE(canTap(find("Root2/Pick Me"))) << "a second pick is not taken";
    frames(2);
    EXPECT_TRUE(animatorOn(0, true)->isInState(Osa02PortalScript::REVEAL_ANIMATION_NAME));
    EXPECT_EQ(bannersOn(0).count(), 1) << "the bonus shows only once the click-me banner has gone";
    seconds(0.7);
    screenshot("osa02_portal_picked.png");
    EXPECT_FALSE(isShown("Texts0")) << "the click-me texts leave with the card";
    EXPECT_TRUE(isShown("Texts1"));
    waitFor("the hat trick", [] { return animatorOn(0, false) != nullptr; }, 3);
    EXPECT_FALSE(animatorOn(0, true));
    frames(2);
    EXPECT_TRUE(animatorOn(0, false)->isInState(Osa02PortalScript::CHALLENGE_REVEAL_ANIMATION));
    EXPECT_TRUE(isShown("Texts0"));
    EXPECT_EQ(textOf("Texts0").find("PICK"), std::string::npos) << textOf("Texts0");
    EXPECT_EQ(timesHeard(Osa02PortalScript::CHALLENGE_REVEAL_SOUND), 1);
    waitFor("the others", [] { return bannerOn(1, false) && bannerOn(2, false); }, 5);
    seconds(0.8);
    screenshot("osa02_portal_revealed.png");
    EXPECT_FALSE(isMonochrome(bannerOn(0, false)));
    for (const int other : {1, 2}) {
        EXPECT_TRUE(isMonochrome(bannerOn(other, false))) << other;
        for (const Ref<Label>& label : bannerOn(other, false)->componentsInChildren<Label>())
            EXPECT_EQ(label->color(), Color::grey()) << other;
    }
    waitFor("the hats", [] { return static_cast<bool>(ChallengeGame::instance()); }, 10);
    finish();
}

TEST_F(ThemedBannerPortalPlayTest, APictureHouseCreditPrizeShowsOnThePickedBannerAndIsPaid)
{
    winBonus("osa02", "credits");
    waitForBanners();
    seconds(1);
    tap("Root1/Pick Me");
    waitFor("the prize", [] { return bannerOn(1, false) != nullptr; }, 3);
    const std::string prize = SlotBaseGame::instance()->getCreditBonusValueText(true);
    EXPECT_NE(textOf("Texts1").find(prize), std::string::npos) << textOf("Texts1");
    waitFor("the others", [] { return bannerOn(0, false) && bannerOn(2, false); }, 5);
    screenshot("osa02_portal_credits.png");
    finish();
}

/// A machine whose banners stand over its reels, and the bonus that brings them.
struct BannerPlace {
    const char* machine;
    const char* bonus;
    /// The reel, from 0, that each card stands over, for a portal of two cards; three stand over every other reel.
    std::vector<int> cardReels = {};
};

class ThemedBannerPlacePlayTest : public ThemedBannerPortalPlayTest, public testing::WithParamInterface<BannerPlace> {
public:
    /// Where the reels' backing strips stand on the screen, from the first reel.
    static List<Bounds> reelStripsOnScreen()
    {
        List<Bounds> reels;
        while (const Ref<SceneObject> strip = find("Background/Strip" + std::to_string(reels.count()))) {
            const std::optional<Bounds> rect = ThemedSidebarFit::screenRectOf(strip);
            if (!rect)
                break;
            reels.push_back(*rect);
        }
        return reels;
    }
};

// The kit's banners are laid out for five reels of three rows; a grid of other rows stands its rows closer and its
// reels narrower, and the banners must follow them.
TEST_P(ThemedBannerPlacePlayTest, TheBannersStandOverEveryOtherReelBetweenTheTopBarAndTheGoldLineOnEveryScreen)
{
    const BannerPlace place = GetParam();
    winBonus(place.machine, place.bonus);
    waitForBanners();
    seconds(1);
    EXPECT_EQ(log.take(), "");
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1200, 900}, PixelSize{1280, 800}, PixelSize{1280, 720},
             PixelSize{1560, 720}}) {
        Screen::setSize(size);
        frames(3);
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        // The gold line's top is the spin panel's top edge; the top bar's bottom edge is where its art ends.
        const float goldLine = pointOnScreen(SpinPanel::instance()->sceneObject()->find("topEdge")).y;
        const float topBar = pointOnScreen(Overlay::instance()->top->sceneObject()->find("Bottom Edge")).y;
        const List<Bounds> reels = reelStripsOnScreen();
        ASSERT_GE(reels.count(), 5);
        const int cards = place.cardReels.empty() ? 3 : static_cast<int>(place.cardReels.size());
        EXPECT_FALSE(bannerOn(cards, true)) << "no card more than the bonuses behind them";
        for (int root = 0; root < cards; ++root) {
            const std::optional<Bounds> card = ThemedSidebarFit::screenRectOf(bannerOn(root, true)->find("Card"));
            ASSERT_TRUE(card) << root;
            EXPECT_GE(card->min().y, goldLine) << root;
            EXPECT_LE(card->max().y, topBar) << root;
            // Over every other reel, or on six reels over every other pair, and so never wide of the reels.
            const Bounds& first = reels[place.cardReels.empty() ? 2 * root : place.cardReels[root]];
            const Bounds& last = reels[place.cardReels.empty() ? 2 * root + reels.count() - 5 : place.cardReels[root]];
            EXPECT_NEAR(card->center.x, (first.center.x + last.center.x) / 2, 1.5) << root;
            const Ref<SceneObject> texts = find("Texts" + std::to_string(root));
            EXPECT_NEAR(texts->transform()->position().x, bannerOn(root, true)->transform()->position().x, 0.01)
                << "its texts stand on it";
        }
        screenshot(std::string(place.machine) + "_portal_" + name + ".png");
    }
    std::istringstream told(log.take());
    for (std::string line; std::getline(told, line);)
        EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
    finish();
}

INSTANTIATE_TEST_SUITE_P(Machines, ThemedBannerPlacePlayTest,
    testing::Values(BannerPlace{"osa02", "osa02_challenge"}, BannerPlace{"bev01", "bev01_challenge"},
        BannerPlace{"ted01", "ted01_challenge"}, BannerPlace{"downton01", "downton01_bell_wheel", {1, 4}}),
    [](const testing::TestParamInfo<BannerPlace>& info) { return std::string(info.param.machine); });

struct BannerPicture {
    const char* machine;
    const char* bonus;
    const char* picture;
};

class ThemedBannerPicturePlayTest : public ThemedBannerPortalPlayTest,
                                    public testing::WithParamInterface<BannerPicture> {};

// A click-me banner whose picture is one of the symbols that the machine draws shows it as the reels paint it, with no
// word from the record: Teddy's teddy, the keeper's beacon lamp, the festival's silk lantern. A picture that is none
// of its symbols stays as it is: the firefly lantern of the meadow.
TEST_P(ThemedBannerPicturePlayTest, AClickMeBannerWhosePictureIsADrawnSymbolShowsItsPaintingAndAnyOtherItsOwnPicture)
{
    const BannerPicture machine = GetParam();
    winBonus(machine.machine, machine.bonus);
    waitForBanners();
    const std::string wanted = machine.picture;
    for (int root = 0; root < 3; ++root) {
        const Ref<SceneObject> banner = bannerOn(root, true);
        ASSERT_TRUE(banner) << root;
        // A banner that reveals itself keeps its picture on its cover.
        Ref<SceneObject> icon = banner->find("Icon");
        if (!icon)
            icon = banner->find("Cover/Icon");
        ASSERT_TRUE(icon) << root;
        const std::string picture = icon->component<Sprite>()->spriteName();
        if (wanted.starts_with("art/"))
            EXPECT_EQ(picture, wanted) << root;
        else
            EXPECT_TRUE(picture.starts_with("symbols/") && picture.ends_with(wanted)) << root << ": " << picture;
    }
    screenshot(std::string(machine.machine) + "_portal.png");
    finish();
}

INSTANTIATE_TEST_SUITE_P(Machines, ThemedBannerPicturePlayTest,
    testing::Values(BannerPicture{"ted01", "ted01_challenge", "/teddy_bowtie"},
        BannerPicture{"lighthouse01", "wheel", "/beacon_lamp"}, BannerPicture{"plimsett02", "wheel", "/silk_lantern"},
        BannerPicture{"nimsey01", "wheel", "art/nimsey01/firefly_lantern"}),
    [](const testing::TestParamInfo<BannerPicture>& info) { return std::string(info.param.machine); });

TEST_F(ThemedBannerPortalPlayTest, TheDoorWaitsFrozenOnTheBonusWonAndTheOthersAreRevealedOnceItStandsOpen)
{
    winBonus("downton01", "downton01_bell_wheel");
    waitForBanners();
    const Ref<Animator> door = find("Door")->component<Animator>();
    EXPECT_TRUE(door->isInState(Downton01PortalScript::DOOR_BELLS_STATE));
    EXPECT_EQ(door->speed, 0);
    bool haveCardAndTextHinted = false;
    for (int frame = 0; frame < 60 * 6 && !haveCardAndTextHinted; ++frame) {
        frames(1);
        for (int root = 0; root < 2; ++root) {
            const Ref<Animator> card = animatorOn(root, true);
            const Ref<SceneObject> text = card ? card->sceneObject()->find("Text Animator") : nullptr;
            haveCardAndTextHinted |= card && card->isInState(Downton01PortalScript::BANNER_PICKME_STATE) && text
                && text->component<Animator>()->isInState(Downton01PortalScript::TEXT_PICKME_STATE);
        }
    }
    EXPECT_TRUE(haveCardAndTextHinted) << "a card and its text hint together";
    seconds(0.5);
    screenshot("downton01_portal.png");
    tap("Root1/Pick Me");
    frames(2);
    EXPECT_EQ(door->speed, 1);
    EXPECT_EQ(timesHeard("PortalDoorOpenFoleyDownton01"), 1);
    waitFor("the door open", [&] { return door->isInState(Downton01PortalScript::DOOR_BELLS_OPEN_STATE); }, 5);
    EXPECT_FALSE(bannerOn(0, false)) << "the others wait for the open door";
    frames(3);
    screenshot("downton01_portal_open.png");
    waitFor("the other", [] { return bannerOn(0, false) != nullptr; }, 5);
    // The door leads to the bells or the free spins, and its two cards show those and no coins that it never pays.
    EXPECT_NE(textOf("Texts1").find("BONUS"), std::string::npos) << textOf("Texts1");
    EXPECT_NE(textOf("Texts0").find("FREE"), std::string::npos) << textOf("Texts0");
    for (const char* texts : {"Texts0", "Texts1"})
        EXPECT_FALSE(std::ranges::any_of(textOf(texts), [](unsigned char c) { return std::isdigit(c); })) << texts;
    // The door closes and goes before the bonus begins.
    waitFor("the door closed and gone", [&] { return !door->sceneObject()->isActiveSelf(); }, 5);
    EXPECT_TRUE(door->isInState(Downton01PortalScript::DOOR_CLOSED_STATE));
    finish();
}

TEST_F(ThemedBannerPortalPlayTest, ADoorThatPlaysNoOpeningIsNotWaitedFor)
{
    startToLobby();
    openMachine("downton01");
    waitUntilIdle();
    spinALoss("downton01");
    // A spin marked with a credit prize, which the door has no opening for.
    SlotBaseGame::instance()->getCurrentOutcome()->isCredit = true;
    SlotBaseGame::instance()->startBonus();
    EXPECT_NE(log.take().find("Unexpected result for reveal."), std::string::npos);
    waitForBanners();
    // The base game is then asked for a prize of nothing, which it has no game to play.
    expectError("came with nothing to play, so it ends at once");
    tap("Root1/Pick Me");
    waitFor("the other", [] { return bannerOn(0, false) != nullptr; }, 5);
    const Ref<SceneObject> door = SlotBaseGame::instance()->sceneObject()->find("Door");
    waitFor("the door closed and gone", [&] { return !door->isActiveSelf(); }, 5);
    log.take();
}

/// The derrick on the oilfield's reels, by the reels that show a part of it.
List<int> reelsShowingTheDerrick()
{
    List<int> reels;
    for (int reel = 0; reel < 5; ++reel) {
        for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getVisibleSymbolsAt(reel)) {
            if (symbol->name.starts_with("BN-4") && !reels.contains(reel))
                reels.push_back(reel);
        }
    }
    return reels;
}

Shared<SlotSymbol> derrickCorner()
{
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getVisibleSymbolsAt(1)) {
        if (symbol->name == Bev01PortalScript::BONUS_SYMBOL_NAME)
            return symbol;
    }
    return nullptr;
}

TEST_F(ThemedBannerPortalPlayTest, OilGushesFromTheWholeDerrickBeforeTheBarrelsAreOfferedAndOnlyThePickedOneSpeaks)
{
    winBonus("bev01", "bev01_challenge");
    waitFor("the gusher", [] { return isShown("Oil Spout(Clone)"); }, 30);
    EXPECT_EQ(reelsShowingTheDerrick(), (List<int>{1, 2, 3})) << "the derrick stands whole over reels 2 to 4";
    const Shared<SlotSymbol> derrick = derrickCorner();
    ASSERT_TRUE(derrick);
    EXPECT_TRUE(derrick->isWhollyOnScreen());
    EXPECT_FALSE(derrick->animator()->sceneObject()->isActiveSelf()) << "the gusher stands in the derrick's place";
    EXPECT_EQ(Audio::defaultMusicKey(), "PortalBGVuzudev");
    EXPECT_EQ(timesHeard(Bev01PortalScript::INTRO_VO), 1);
    seconds(1.2);
    screenshot("bev01_gusher.png");

    // The barrels stand while the oil dies down, but take no pick until they are offered with their texts.
    waitFor("the barrels", [] { return isShown("Root1/Pick Me"); }, 5);
    EXPECT_FALSE(canTap(find("Root1/Pick Me")));
    EXPECT_EQ(timesHeard(Bev01PortalScript::PICK_VO), 0);
    waitForBanners();
    EXPECT_EQ(timesHeard(Bev01PortalScript::PICK_VO), 1);
    for (const Ref<Particles>& particles : find("Oil Spout(Clone)")->componentsInChildren<Particles>()) {
        EXPECT_FLOAT_EQ(particles->startLifetime, 0) << "the spout has died down";
        EXPECT_LT(particles->startSize, 70);
    }
    EXPECT_NE(textOf("Texts1").find("PICK"), std::string::npos) << textOf("Texts1");
    bool hasHinted = false;
    for (int frame = 0; frame < 60 * 6 && !hasHinted; ++frame) {
        frames(1);
        for (int root = 0; root < 3; ++root) {
            const Ref<Animator> animator = animatorOn(root, true);
            hasHinted |= animator && animator->isInState(Bev01PortalScript::PICKME_STATE);
        }
    }
    EXPECT_TRUE(hasHinted);
    screenshot("bev01_portal.png");

    tap("Root1/Pick Me");
    EXPECT_FALSE(canTap(find("Root2/Pick Me"))) << "a second pick is not taken";
    frames(2);
    ASSERT_TRUE(isShown("Extra Camera"));
    EXPECT_EQ(find("Extra Camera")->parent()->name(), PortalScript::EXTRA_CAMERA_PARENT)
        << "the portal's camera draws the texts while they are revealed";
    const int underlay = static_cast<int>(Resources::data("layers")->get(PortalScript::EXTRA_CAMERA_LAYER).asInt());
    for (const char* texts : {"Texts0", "Texts1", "Texts2"})
        EXPECT_EQ(find(texts)->find("Text")->layer(), underlay) << texts;
    EXPECT_TRUE(animatorOn(1, true)->isInState(Bev01PortalScript::REVEAL_STATE));
    waitFor("the others", [] { return bannerOn(0, false) && bannerOn(2, false); }, 5);
    seconds(0.5);
    screenshot("bev01_portal_revealed.png");
    EXPECT_EQ(timesHeard(Bev01PortalScript::REVEAL_PICKEM), 1) << "only the barrel picked speaks";
    EXPECT_EQ(timesHeard(Bev01PortalScript::REVEAL_FS), 0);

    waitFor("the bonus", [] { return bannersOn(0).empty() && bannersOn(2).empty(); }, 5);
    EXPECT_TRUE(derrick->animator() && derrick->animator()->sceneObject()->isActiveSelf()) << "the derrick is back";
    EXPECT_FALSE(isShown("Oil Spout(Clone)"));
    EXPECT_FALSE(isShown("Extra Camera")) << "the camera is put away";
    const Ref<SceneObject> camera = SlotBaseGame::instance()->sceneObject()->find("Extra Camera");
    EXPECT_TRUE(camera && !camera->isActiveSelf()) << "back under the portal";
    finish();
}

TEST_F(ThemedBannerPortalPlayTest, TheOilfieldsFreeSpinsSpeakOnlyForTheirBarrelAndArePaidAsTheServerSays)
{
    winBonus("bev01", "bev01_gifting_M3");
    waitForBanners();
    seconds(1);
    tap("Root0/Pick Me");
    waitFor("the others", [] { return bannerOn(1, false) && bannerOn(2, false); }, 5);
    EXPECT_EQ(timesHeard(Bev01PortalScript::REVEAL_FS), 1);
    EXPECT_EQ(timesHeard(Bev01PortalScript::REVEAL_PICKEM), 0);
    waitFor("the free spins", [] { return bannersOn(0).empty() && FreeSpinGame::instance(); }, 5);
    finish();
    EXPECT_TRUE(FreeSpinGame::instance() == nullptr);
}

/// Bev01's own coin prizes, in bets.
constexpr int64_t OIL_MONEY[] = {5, 10, 15, 25};

/// The amount that a banner's texts show, its digits read together; -1 for none.
int64_t amountOn(const std::string& texts)
{
    std::string digits;
    for (const char c : ThemedBannerPortalPlayTest::textOf(texts))
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

// The oilfield's barrels may hold coins, its own prizes of 5, 10, 15 or 25 times the bet, and a barrel of coins not
// won shows one of those at the bet played: never 20, which the machine never pays.
TEST_F(ThemedBannerPortalPlayTest, TheOilfieldsCoinsNotWonShowOneOfItsOwnPrizesAtTheBetPlayed)
{
    openToPlay("bev01");
    const int64_t smallest = SlotBaseGame::instance()->betAmount();
    tap("Bet Up");
    const int64_t bet = SlotBaseGame::instance()->betAmount();
    ASSERT_GT(bet, smallest);
    std::set<int64_t> prizes;
    for (const int64_t bets : OIL_MONEY)
        prizes.insert(bets * bet);

    server.force("bev01", "bev01_challenge");
    tap("Go/Spin");
    waitForBanners();
    tap("Root1/Pick Me");
    waitFor("the others", [] { return bannerOn(0, false) && bannerOn(2, false); }, 5);
    EXPECT_TRUE(prizes.contains(amountOn("Texts2"))) << textOf("Texts2") << " at a bet of " << bet;
    seconds(0.5);
    screenshot("bev01_portal_coins_not_won.png");
    std::set<int64_t> drawn;
    for (int draw = 0; draw < 40; ++draw)
        drawn.insert(SlotBaseGame::instance()->getCreditMadeupValue());
    EXPECT_EQ(drawn, prizes) << "each prize is shown in its turn, and nothing else";
    waitFor("the bonus", [] { return bannersOn(0).empty() && bannersOn(2).empty(); }, 5);
    finish();
}

// A barrel of coins won shows the prize that the server drew, without a voice, and that prize is what is paid.
TEST_F(ThemedBannerPortalPlayTest, TheOilfieldsCoinsWonShowAndPayTheServersPrize)
{
    openToPlay("bev01");
    const int64_t bet = SlotBaseGame::instance()->betAmount();
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    server.force("bev01", "bev01_oil_money");
    Sounds::instance().clearPlayed();
    tap("Go/Spin");
    waitForBanners();
    tap("Root0/Pick Me");
    waitFor("the others", [] { return bannerOn(1, false) && bannerOn(2, false); }, 5);
    const int64_t shown = amountOn("Texts0");
    EXPECT_TRUE(std::ranges::any_of(OIL_MONEY, [&](int64_t bets) { return bets * bet == shown; })) << textOf("Texts0");
    EXPECT_EQ(timesHeard(Bev01PortalScript::REVEAL_PICKEM) + timesHeard(Bev01PortalScript::REVEAL_FS), 0)
        << "coins are revealed without a voice";
    screenshot("bev01_portal_coins_won.png");
    finish();
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before - bet + shown) << "the barrel's prize is what is paid";
}

} // namespace
} // namespace casino
