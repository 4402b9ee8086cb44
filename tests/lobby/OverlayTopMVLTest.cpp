/*
 * Puts the MVL top bar into a running game and checks what it shows during a sale, without one,
 * and after a charm is received. Each test goes through openMVLBar first, because the helpers look
 * up parts by their path in the bar that is then in place. From there the tests call the bar's
 * methods directly, let frames or seconds pass, and read back scales, visibility and labels.
 */
#include "lobby/overlay/OverlayTopMVL.h"
#include "core/json/JSON.h"
#include "lobby/overlay/Overlay.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "store/sales/BRAQAction.h"
#include "tests/support/GameTest.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {
namespace {

/// Reaches the lobby and puts the other edition's overlay in place of the one the game made.
class OverlayTopMVLTest : public GameTest {
protected:
    Ref<OverlayTopMVL> openMVLBar(const std::string& tables = "{}")
    {
        // The tables are replaced before the start, since the sale's entry sits under "login" and
        // would come too late once the lobby is reached.
        server.overrideTables(DataNode::parse(tables));
        startToLobby();
        closeDialogs();
        // The game's own overlay is removed, and given a moment to go, before the other is
        // attached, so that the two do not stand on screen together.
        destroy(Overlay::instance()->sceneObject());
        seconds(0.1);
        const Ref<SceneObject> original = Templates::load("Templates/Overlay/Overlay Panel MVL");
        WidgetExt::attachToAnchor(
            instantiate(original), WidgetExt::SceneAnchor::OVERLAY_CENTER, original->transform()->localPosition());
        seconds(0.5);
        return OverlayTopMVL::instance();
    }

    /// Shown or not.
    static Ref<SceneObject> part(const std::string& path)
    {
        return OverlayTopMVL::instance()->sceneObject()->find(path);
    }

    static Vec3 scaleOf(const std::string& path) { return part(path)->transform()->localScale(); }
};

TEST_F(OverlayTopMVLTest, DuringASaleTheBadgeAndTheBuyButtonPulseTogether)
{
    const Ref<OverlayTopMVL> bar = openMVLBar(
        R"({"login": {"braq": {"1": {"57": {"parameters": {"group1_popcorn_sale_package_2_sale_bonus_pct": 100}}}}}})");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(BRAQAction::isSaleActive());
    EXPECT_EQ(textOf("Middle/Buy/Label"), Localize::textUpper("sale"));

    // Both start outside the allowed range of 0.9 to 1.2, so the first frame replaces them.
    float smallest = 10, largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        const Vec3 sale = scaleOf("Middle/Sale");
        EXPECT_EQ(scaleOf("Middle/Buy").x, sale.x);
        EXPECT_EQ(sale.x, sale.y);
        smallest = std::min(smallest, sale.x);
        largest = std::max(largest, sale.x);
    }
    EXPECT_GE(smallest, 0.9f - 1e-4f);
    EXPECT_LE(largest, 1.2f + 1e-4f);
    // A badge that stood still would give a difference of 0; the pulse has to cover more than 0.2
    // of the 0.3 that the range allows.
    EXPECT_GT(largest - smallest, 0.2f);
    screenshot("overlay_top_mvl_16x9.png");

    Screen::setSize({1024, 768});
    bar->adjustForResolution();
    seconds(0.5);
    screenshot("overlay_top_mvl_4x3.png");
}

TEST_F(OverlayTopMVLTest, WithoutASaleTheBarOffersChipsAndTheLogoStandsForHome)
{
    const Ref<OverlayTopMVL> bar = openMVLBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(textOf("Middle/Buy/Label"), Localize::textUpper("buy_chips"));
    const Vec3 before = scaleOf("Middle/Buy");
    seconds(0.5);
    EXPECT_EQ(scaleOf("Middle/Buy").x, before.x);

    // Without the rainy-day offer the inbox stands alone.
    EXPECT_TRUE(isShown("Middle/Gifts"));
    EXPECT_FALSE(isShown("Middle/Jar"));

    bar->showLobbyButton();
    EXPECT_TRUE(isShown("Home Holder/Home"));
    EXPECT_FALSE(isShown("Logo"));
    bar->hideLobbyButton();
    EXPECT_FALSE(isShown("Home Holder/Home"));
    EXPECT_TRUE(isShown("Logo"));

    const Ref<TouchArea> altArea = find("Credits/Buy Area")->component<TouchArea>();
    bar->setButtons(false);
    EXPECT_FALSE(altArea->isEnabled());
    bar->setButtons(true);
    EXPECT_TRUE(altArea->isEnabled());

    // The ball hides when the inbox is empty and shows its count otherwise.
    const int count = bar->updateInboxCount();
    // The count is taken as it comes, so the check holds for an empty inbox and a filled one
    // alike.
    EXPECT_EQ(isShown("Middle/Gifts/Ball"), count > 0);
}

TEST_F(OverlayTopMVLTest, AReceivedCharmLightsTheInboxAndGivesTheJarBack)
{
    const Ref<OverlayTopMVL> bar = openMVLBar();
    ASSERT_TRUE(bar);
    // As while the rainy-day offer runs.
    part("Middle/Jar")->setActive(true);
    // As with a gift waiting, so that the ball is there to grow.
    part("Middle/Gifts/Ball")->setActive(true);

    // After two frames the jar has given way to the fade and the glow; about 1.6 seconds in, the
    // ball stands at 0.6 by 0.8, and by about 4.2 seconds it is back at 0.4 with the jar shown
    // again.
    bar->showGetCharmAnimation();
    frames(2);
    EXPECT_FALSE(isShown("Middle/Jar"));
    EXPECT_TRUE(isShown("fadePanel"));
    EXPECT_TRUE(isShown("Middle/inboxEffect"));
    seconds(1.6);
    const Vec3 grown = scaleOf("Middle/Gifts/Ball");
    EXPECT_NEAR(grown.x, 0.6f, 1e-3f);
    EXPECT_NEAR(grown.y, 0.8f, 1e-3f);
    screenshot("overlay_top_mvl_charm.png");

    seconds(2.6);
    EXPECT_TRUE(isShown("Middle/Jar"));
    EXPECT_FALSE(part("Middle/Gifts")->isActiveSelf());
    EXPECT_NEAR(scaleOf("Middle/Gifts/Ball").x, 0.4f, 1e-3f);
    EXPECT_FALSE(isShown("fadePanel"));
    // The glow is left on.
    EXPECT_TRUE(isShown("Middle/inboxEffect"));
    waitForText(Localize::text("your_charm_saved"), 5);
}

} // namespace
} // namespace casino
