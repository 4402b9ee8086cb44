/*
 * Builds one large JSON tree with a sample of each common widget and photographs it at three
 * screen sizes. The test spawns the tree and gives it a second to settle; photograph() then
 * changes the screen under the same live objects, so the layout has to adapt to each size instead
 * of being built for it. The result is meant for the eye, and the code itself checks only that the
 * gallery stays active.
 */
#include "platform/render/Screen.h"
#include "platform/widgets/UiRoot.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"

namespace casino {
namespace {

/// The widgets that every screen is built of, laid out as a player would meet them, to be looked at in each shape of
/// screen: a tablet, a wide screen and a small phone.
class WidgetGalleryTest : public UiTest {
public:
    // WidgetExt holds the root in a static, so it has to be pointed at this test's own root before
    // the widgets are spawned.
    WidgetGalleryTest() { WidgetExt::uiRoot = uiRoot->component<UiRoot>(); }

    // The file name holds only the width, so two entries of the same width in the table would
    // overwrite each other's picture.
    void photograph(const std::string& name, const Ref<SceneObject>& gallery)
    {
        // Density matters as well as size: at 400 dpi the 854 by 480 screen is only about 2.1 by
        // 1.2 inches, while 1024 by 768 at 132 dpi is about 7.8 inches wide.
        const struct {
            PixelSize size;
            float dpi;
        } screens[] = {{{1024, 768}, 132}, {{1280, 720}, 110}, {{854, 480}, 400}};
        for (const auto& [size, dpi] : screens) {
            Screen::setSize(size);
            Screen::setDpi(dpi);
            // Gives the layout a few frames to follow the new size and density before the picture
            // is taken.
            frames(3);
            screenshot(name + "_" + std::to_string(size.width) + ".png");
        }
        EXPECT_TRUE(gallery->isActive());
    }
};

TEST_F(WidgetGalleryTest, EveryKindOfWidgetDrawsInEveryShapeOfScreen)
{
    // The 0.42 scale brings the 1500 by 1040 window down to about 630 by 437 units. Anchored
    // stands outside Gallery, so it keeps its full size and follows the corner of the screen. In
    // Clip, the twelve chips run from x -650 in steps of 130 to 780, while the panel shows only
    // 1200 units, -600 to 600, so the row is cut at both ends. Names such as "Thumb", "Tick" and
    // "Text" are paths to children and must match them.
    const auto gallery = spawnUi(R"({"children": {"Gallery": {"scale": 0.42, "children": {
          "Window": {"extends": "kit/window", "with": {"title": "WIDGETS", "size": [1500, 1040], "close": ""}},
          "Plain": {"extends": "kit/icon", "position": [-560, 300], "with": {"icon": "🍒", "size": 120}},
          "Sliced": {"extends": "kit/card", "position": [-330, 300], "with": {"size": [220, 140]}},
          "Tiled": {"position": [-100, 300], "scale": [200, 140], "components": {"Sprite": {"image": "art/star#ffd040", "spriteType": "Tiled"}}},
          "Filled": {"position": [130, 300], "scale": 140, "components": {"Sprite": {"image": "art/disc", "spriteType": "Filled", "fillDirection": "Radial", "fillAmount": 0.7}}},
          "Gradient": {"position": [440, 300], "scale": 60, "components": {"Label": {"text": "GRADIENT LABEL", "lineWidth": 360, "shrinkToFit": true,
            "effect": "Outline", "effectDistance": 2, "colorMode": "Gradient", "endGradientColor": "#ffd040", "gradientSteps": [{"location": 0.5, "color": "#e07000"}]}}},
          "Rich": {"extends": "kit/text", "position": [-300, 130], "with": {"text": "<b>Rich</b> <color=#ffd040>text</color> with <u>tags</u> and <size=60>sizes</size>", "size": 40, "box": [800, 80]}},
          "Heading": {"extends": "kit/title", "position": [350, 130], "with": {"text": "BIG WIN", "size": 90}},
          "Slider": {"position": [-400, -20], "children": {
            "Track": {"extends": "kit/inset", "with": {"size": [400, 30]}},
            "Thumb": {"extends": "kit/icon", "position": [100, 0], "with": {"icon": "⭐", "size": 60}}},
            "components": {"TouchArea": {"size": [400, 60]}, "Slider": {"thumb": "Thumb"}}},
          "Box": {"position": [-80, -20], "children": {"Well": {"extends": "kit/inset", "with": {"size": [70, 70]}},
            "Tick": {"extends": "kit/icon", "with": {"icon": "art/icons/tick", "size": 60}}},
            "components": {"TouchArea": {"size": [70, 70]}, "CheckBox": {"checkMark": "Tick"}}},
          "Name": {"position": [300, -20], "children": {"Well": {"extends": "kit/inset", "with": {"size": [440, 70]}},
            "Text": {"extends": "kit/label", "with": {"text": "Your name", "size": 36}}},
            "components": {"TouchArea": {"size": [440, 70]}, "TextInput": {"label": "Text", "maxChars": 12}}},
          "Go": {"extends": "kit/button", "position": [-450, -200], "with": {"text": "COLLECT", "size": [340, 110]}},
          "Choice": {"extends": "kit/button", "position": [-80, -200], "with": {"text": "MORE", "color": "#2f7fe0", "size": [300, 110]}},
          "Round": {"extends": "kit/round_button", "position": [190, -200], "with": {"icon": "art/icons/plus"}},
          "Grid": {"position": [330, -160], "components": {"Grid": {"maxPerLine": 4, "cellWidth": 90, "cellHeight": 90}},
            "children": {"Cell": {"repeat": {"count": 8}, "extends": "kit/icon", "with": {"icon": "🍀", "size": 70}}}},
          "Clip": {"position": [0, -390], "components": {"Panel": {"clipSize": [1200, 120]}},
            "children": {"Rows": {"components": {"ScrollView": {"axes": [1, 0]}}, "children": {
              "Chip": {"repeat": {"count": 12, "step": [130, 0]}, "position": [-650, 0], "extends": "kit/badge"}}}}}}},
          "Anchored": {"extends": "kit/label", "with": {"text": "anchored top left", "size": 30},
            "components": {"Anchor": {"side": "TopLeft", "pixelOffset": [200, -40]}}}}})");
    seconds(1);
    photograph("widgets", gallery);
}

} // namespace
} // namespace casino
