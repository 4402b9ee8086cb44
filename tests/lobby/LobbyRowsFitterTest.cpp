#include "lobby/LobbyRowsFitter.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiRoot.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace casino {
namespace {

/// A clip above a list that is drawn at half size and lower down, as a list set inside a frame of its own would be.
constexpr const char* FRAMED_LIST = R"({"components": {"Panel": {}}, "children": {
    "Frame": {"position": [0, -40], "scale": [0.5, 0.5, 1], "children": {
        "Sizer": {"extends": "kit/image", "with": {"size": [1960, 875]}},
        "List": {"components": {"ListScroller": {"itemsPerRowOrColumn": 4, "viewportSizer": "../Sizer",
            "offset": [0, -142]}, "LobbyRowsFitter": {"scroller": ".", "rowHeight": 100, "headHeight": 50, "clip": "/."}}}}}}})";

class LobbyRowsFitterTest : public UiTest {
public:
    LobbyRowsFitterTest() { WidgetExt::uiRoot = uiRoot->component<UiRoot>(); }
};

// The window stands on the bottom bar and the clip cuts at the bar's top, wherever the clip stands above the list.
TEST_F(LobbyRowsFitterTest, TheClipCutsAtTheBottomBarsTopWhateverSpaceItIsIn)
{
    Screen::setSize({1280, 720});
    const Ref<SceneObject> root = spawnUi(FRAMED_LIST);
    frames(2);
    const Ref<LobbyRowsFitter> fitter = root->componentInChildren<LobbyRowsFitter>();
    const Ref<ListScroller> list = root->componentInChildren<ListScroller>();
    ASSERT_TRUE(fitter && list);
    const float barTop = -WidgetExt::uiScreenHeight() / 2 + fitter->bottomRoom;
    const float height = list->viewportSizer->transform()->localScale().y;
    EXPECT_EQ(height, 300) << "the window holds the three whole rows that fit below the head";
    EXPECT_FLOAT_EQ(std::floor(height / 2) + list->offset.y - height, barTop) << "the window's foot is the bar's top";
    // The frame draws the list at half size, 40 below the clip's own origin.
    const Ref<Panel> clip = root->component<Panel>();
    EXPECT_FLOAT_EQ(clip->clipCenter.y - clip->clipSize.y / 2, barTop / 2 - 40);
    const Ref<Transform> frame = root->find("Frame")->transform();
    EXPECT_TRUE(clip->shows(frame->toWorld({0, barTop + 2, 0})));
    EXPECT_FALSE(clip->shows(frame->toWorld({0, barTop - 2, 0})));
}

// A list whose rows and head all fit between the bars stands in the middle of them and cannot scroll; once it has
// rows enough to scroll, it stands on the bar again.
TEST_F(LobbyRowsFitterTest, AFewRowsStandInTheMiddleBetweenTheBars)
{
    Screen::setSize({1280, 720});
    const Ref<SceneObject> root = spawnUi(R"({"children": {
        "Sizer": {"extends": "kit/image", "with": {"size": [400, 1160]}},
        "List": {"components": {"ListScroller": {"itemsPerRowOrColumn": 4, "viewportSizer": "../Sizer"},
            "LobbyRowsFitter": {"scroller": ".", "rowHeight": 100, "headHeight": 50}}},
        "Shelf": {"active": false, "children": {"Tile": {"extends": "kit/image", "with": {"size": [100, 100]}}}}}})");
    const Ref<ListScroller> list = root->componentInChildren<ListScroller>();
    const Ref<LobbyRowsFitter> fitter = list->component<LobbyRowsFitter>();
    const float barTop = -WidgetExt::uiScreenHeight() / 2 + fitter->bottomRoom;
    const float band = WidgetExt::uiScreenHeight() - fitter->topRoom - fitter->bottomRoom;
    ASSERT_GE(band, 350) << "three rows and the head fit between the bars";
    ASSERT_LT(band, 450) << "four do not";
    struct Case {
        int tiles;
        float rowsTop;
    };
    // Up to three rows stand in the middle with their head; four rows overflow the window of the three whole rows
    // that fit, which stands on the bar.
    for (const Case& room : {Case{4, barTop + std::floor((band - 150) / 2) + 100},
             Case{12, barTop + std::floor((band - 350) / 2) + 300}, Case{16, barTop + 300}}) {
        SCOPED_TRACE(formatText("{0} tiles", room.tiles));
        List<Shared<ListScrollerItem>> items;
        for (int i = 0; i < room.tiles; ++i)
            items.push_back(makeShared<ListScrollerItem>(root->find("Shelf/Tile"), nullptr, i));
        list->setItemMap(items);
        frames(2);
        EXPECT_FLOAT_EQ(list->basePos, room.rowsTop) << "the first row's top";
        list->setNormalizedScroll(0);
        EXPECT_EQ(list->scrollPos() != list->basePos, room.tiles == 16) << "only rows that overflow scroll";
        list->setNormalizedScroll(1);
    }
}

} // namespace
} // namespace casino
