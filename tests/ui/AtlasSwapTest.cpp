/*
 * Spawns an AtlasSwap from JSON on a 640 by 360 screen and checks that the low replacement, not
 * the high one, ends up behind both the atlas and the font.
 */
#include "ui/AtlasSwap.h"

#include "platform/text/Font.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/UiRoot.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"

namespace casino {

using AtlasSwapTest = UiTest;

TEST_F(AtlasSwapTest, ASmallScreenGetsTheLowResolutionArt)
{
    WidgetExt::uiRoot = uiRoot->component<UiRoot>();
    Screen::setSize({640, 360});
    const auto swap = spawnJson(R"({"components": {"AtlasSwap": {
        "atlasReplacements": [{"reference": {}, "highReplacement": {"Gem": "💎"}, "lowReplacement": {"Gem": "🔹"}}],
        "fontReplacements": [{"reference": "small", "highReplacement": "light", "lowReplacement": "mono"}]}}})")
                          ->component<AtlasSwap>();

    EXPECT_EQ(swap->atlasReplacements[0].reference->sprite("Gem")->image, "🔹");
    EXPECT_FALSE(swap->atlasReplacements[0].highReplacement);
    // Registered as "small" but asked for as "Small", so the lookup must ignore case.
    EXPECT_EQ(&AtlasSwap::getFont("Small")->typeface(), &Font::find("mono")->typeface());
    // "mono" is a replacement here, not a reference, so it finds nothing.
    EXPECT_FALSE(AtlasSwap::getFont("mono"));
}

} // namespace casino
