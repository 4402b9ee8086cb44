/*
 * Drives a paging strip and a scrolling list with simulated taps and drags, then checks their
 * positions, panels and labels. The scenes come from the JSON constants: makePages and makeList
 * spawn one, keep it in root and let it settle, and the test then acts on pages or list. Movement
 * is animated, so many checks come after a wait by seconds, frames or runUntil.
 */
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/MasterFader.h"
#include "dialogs/scrollers/PageIndicator.h"
#include "dialogs/scrollers/PageScroller.h"
#include "platform/render/Screen.h"
#include "platform/text/RichText.h"
#include "platform/widgets/UiRoot.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "tests/support/UiTest.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

namespace casino {
namespace {

// TouchInput is static, so a component has to start it and update it once a frame for the tests'
// drags to be tracked.
class FingerTracker : public Component {
    void onCreate() override { TouchInput::init(); }
    void update() override { TouchInput::update(); }
};

// The strip starts at x = -300, so three panels 300 apart fill the 900-wide window with the middle
// one at its centre. With three panels to a page, page n rests at -300 - n * 900. The Next button
// calls the scroller by function name through ClickMessage.
constexpr const char* PAGES = R"({"children": {
    "Window": {"components": {"Panel": {"clipSize": [900, 400]}, "SwipeArea": {"size": [900, 400]}}, "children": {
        "Strip": {"position": [-300, 0], "components": {"PageScroller": {
            "panelsPerRow": 3, "spacingX": 300, "swipeArea": "..", "pageNumberLabel": "/Number",
            "pageIndicatorsParent": "/Dots", "pageIndicatorTemplate": "@kit/page_dot", "incrementPageButton": "/Next",
            "panelTemplate": {"template": true, "children": {
                "Card": {"extends": "kit/card", "with": {"size": [280, 380]}}, "Label": {"extends": "kit/title"}}},
            "panelHeaderTemplate": "@kit/banner", "headerSpacingY": 50}}}}},
    "Next": {"extends": "kit/round_button", "with": {"icon": "art/icons/right", "diameter": 100}, "position": [400, -260],
        "components": {"ClickMessage": {"target": "../Window/Strip", "functionName": "clickIncrementPageButton"}}},
    "Number": {"extends": "kit/heading", "position": [0, 260]},
    "Dots": {"position": [0, -260]}}})";

// Row is a template, kept under the inactive Shelf so that it isn't drawn itself. Room carries the
// ListScrollerSpacer and sets the space a row takes, 600 by 100; its centre at (300, -50) puts the
// row's origin at the top left corner.
constexpr const char* ROWS = R"({"components": {"Panel": {"clipSize": [600, 400]}}, "children": {
    "Well": {"extends": "kit/inset", "with": {"size": [600, 400]}},
    "List": {"components": {"ListScroller": {"viewportSizer": "../Well"}}},
    "Shelf": {"active": false, "children": {"Row": {
        "components": {"MasterFader": {"labels": ["Label"], "sprites": ["Card"]}}, "children": {
        "Room": {"extends": "kit/image", "with": {"size": [600, 100]}, "position": [300, -50],
            "components": {"ListScrollerSpacer": {}}},
        "Card": {"extends": "kit/card", "with": {"size": [580, 90]}, "position": [300, -50]},
        "Label": {"extends": "kit/heading", "position": [300, -50]}}}}}}})";

class ScrollerTest : public UiTest {
public:
    ScrollerTest()
    {
        // WidgetExt keeps the root in a static, which has to point at this test's root before any
        // UI is spawned.
        WidgetExt::uiRoot = uiRoot->component<UiRoot>();
        spawn<FingerTracker>();
        spawnUi(R"({"components": {"Dialog": {"shroud": "Shroud"}}, "children": {"Shroud": {"extends": "kit/image",
            "with": {"size": [1, 1]}, "components": {"ShroudScript": {"sprite": "."},
            "TouchArea": {"enabled": false}}}}})");
    }

    void makePages(int count, int perRow = 3, bool isLooping = false)
    {
        root = spawnUi(PAGES);
        pages = root->componentInChildren<PageScroller>();
        // These replace the values from the JSON and must be set before init, which builds the
        // pages from them.
        pages->panelsPerRow = perRow;
        pages->isLooping = isLooping;
        pages->init(count, [](Ref<SceneObject> panel, int index) {
            if (const auto label = panel->componentInChildren<RichText>())
                label->setText(std::to_string(index));
        });
        seconds(0.5);
    }

    // Writes the item's row number on the panel it has been given. There is nothing to wait for;
    // co_return is what makes this a coroutine. The data is read as int because makeList stores an
    // int.
    static Routine fillRow(Shared<ListScrollerItem> item)
    {
        item->panel->componentInChildren<RichText>()->setText("Row " + std::to_string(item->data.as<int>()));
        co_return;
    }

    void makeList(int count, int perRow = 1, const std::string& rows = ROWS)
    {
        root = spawnUi(rows);
        list = root->componentInChildren<ListScroller>();
        list->itemsPerRowOrColumn = perRow;
        List<Shared<ListScrollerItem>> items;
        // All items share one Row template, and an item's index is both its data and its place in
        // itemMap.
        for (int i = 0; i < count; ++i)
            items.push_back(makeShared<ListScrollerItem>(root->find("Shelf/Row"), fillRow, i));
        list->setItemMap(items);
        list->scrollToTop();
        frames(2);
    }

    // Drags from the centre, then waits long enough for a page turn to end, so that the position
    // read next is at rest.
    void swipe(float x, float y)
    {
        drag(onScreen(0, 0), onScreen(x, y));
        seconds(0.6);
    }

    /// Ends at the usual size.
    void screenshotSizes(const std::string& name)
    {
        // 1280 by 720 must stay last, because the rest of the test runs at the size left here.
        for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{854, 480}, PixelSize{1280, 720}}) {
            Screen::setSize(size);
            frames(2);
            screenshot(name + "_" + std::to_string(size.width) + ".png");
        }
    }

    float stripX() const { return pages->transform()->localPosition().x; }

    // makePages and makeList both replace root, but each sets only its own one of pages and list.
    Ref<SceneObject> root;
    Ref<PageScroller> pages;
    Ref<ListScroller> list;
};

TEST_F(ScrollerTest, ArrowsAndDotsTurnWholePages)
{
    makePages(13);
    // Panel 4 doesn't start a page of three, so the request is logged and the strip stays on page
    // 0, as the single step to page 2 of 5 below shows.
    pages->setScrollPos(4);
    EXPECT_EQ(timesLogged("not evenly divisible"), 1);

    tap(root->find("Next"));
    EXPECT_TRUE(pages->isScrolling);
    seconds(0.5);
    // One page on: -300 - 3 * 300 = -1200.
    EXPECT_EQ(stripX(), -1200);
    EXPECT_EQ(pages->pageNumberLabel->text(), "2/5");
    EXPECT_FALSE(pages->pageIndicators[1]->button->isClickable());
    screenshotSizes("page_scroller");

    tap(pages->pageIndicators[4]->sceneObject());
    // 13 panels make five pages, the last starting at panel 12: -300 - 12 * 300 = -3900. Panels 9
    // to 11 of the page before are still shown.
    EXPECT_EQ(stripX(), -3900);
    EXPECT_EQ(pages->shownPanels.values(), (List<int>{9, 10, 11, 12}));
    EXPECT_FALSE(pages->incrementPageButton->isClickable());

    pages->scrollToFirstPage();
    ASSERT_TRUE(runUntil([&] { return !pages->isMultiScrolling; }));
    EXPECT_EQ(stripX(), -300);

    pages->setScrollPos(12);
    // Four panels leave two pages, so position 12 is pulled back to 3, where the last page starts.
    pages->setTotalPanels(4);
    EXPECT_EQ(pages->scrollPos(), 3);
    EXPECT_EQ(pages->shownPanels.count(), 4);
}

TEST_F(ScrollerTest, OnlyASidewaysSwipeTurnsThePage)
{
    makePages(7);
    // 60 across against 180 up counts as vertical, so the strip must not move.
    swipe(-60, 180);
    EXPECT_EQ(stripX(), -300);
    swipe(-200, 0);
    EXPECT_EQ(pages->page(), 1);
    swipe(200, 0);
    EXPECT_EQ(pages->page(), 0);
}

TEST_F(ScrollerTest, ALoopWrapsOverItsCopies)
{
    makePages(5, 1, true);
    // The first and last of the five panels serve as copies, so the real positions are 1 to 3.
    // Stepping back from 1 ends on 3, and stepping on from 3 ends on 1.
    EXPECT_EQ(pages->scrollPos(), 1);
    EXPECT_FALSE(pages->pageIndicators[0]->sceneObject()->isActive());
    pages->decrementPage();
    seconds(0.5);
    EXPECT_EQ(pages->scrollPos(), 3);
    pages->incrementPage();
    seconds(0.5);
    EXPECT_EQ(pages->scrollPos(), 1);
}

TEST_F(ScrollerTest, GroupsRepeatTheirHeaderOnEachPage)
{
    makePages(0, 4);
    std::string made;
    pages->onCreateGroupHeaderPanel = [&](Ref<SceneObject>, int group) { made += "H" + std::to_string(group); };
    pages->onCreateGroupPanel = [&](Ref<SceneObject>, int, int index) { made += "i" + std::to_string(index); };
    List<int> counts{5, 2};
    pages->setGroupPanelCounts(counts);
    pages->setScrollPosImmediate(4);
    // A header takes one of the four places on a page, giving the pages H0 i0 i1 i2, H0 i3 i4 H1
    // and H1 i0 i1. Item numbers restart in each group.
    EXPECT_EQ(made, "H0i0i1i2H0i3i4H1H1i0i1");
    // The caller's list is counted down to zero, so it has to be filled again before another call.
    EXPECT_EQ(counts, (List<int>{0, 0}));
    EXPECT_EQ(pages->panels[6]->transform()->localPosition(), (Vec3{300, -350, 0}));

    expectError("room for a header");
    // A page with a single place can't hold a header and an item too.
    pages->setPanelCounts(1, 1);
    counts = {2};
    pages->setGroupPanelCounts(counts);
}

TEST_F(ScrollerTest, AThousandRowsShareAFewPanels)
{
    makeList(1000);
    EXPECT_EQ(list->maxItemPosition, -100000);
    for (int step = 0; step <= 200; ++step) {
        // Runs from 1 down to 0 at step 100 and back to 1, so the list crosses its whole length
        // both ways.
        list->setNormalizedScroll(std::abs(step - 100) / 100.0f);
        frames();
    }
    EXPECT_LE(list->transform()->childCount(), 15);

    list->scrollToItem(list->itemMap[500]);
    frames();
    EXPECT_EQ(list->itemMap[501]->panel->componentInChildren<RichText>()->text(), "Row 501");
    // Room only measures the row, so it is switched off in the panel that is shown.
    EXPECT_FALSE(list->itemMap[501]->panel->find("Room")->isActive());
    screenshotSizes("list_scroller");
}

TEST_F(ScrollerTest, RowsAsTallAsTheWindowAreDrawnWhicheverWayTheListMoves)
{
    // The lobby's rows fill its window; one coming back into view from above was left blank until the list had moved
    // a whole window further.
    std::string tallRows = ROWS;
    // Room is the only node of size [600, 100], so just the row height changes: 12 rows * 400 =
    // 4800.
    tallRows.replace(tallRows.find("[600, 100]"), 10, "[600, 400]");
    makeList(12, 1, tallRows);
    ASSERT_EQ(list->maxItemPosition, -4800);
    // A step a tenth short of the window makes the list stop at many different offsets within a
    // row.
    const float rowStep = 0.9f * list->visibleSize();
    for (const float direction : {1.0f, -1.0f}) {
        for (int step = 0; step < 12; ++step) {
            list->setScroll(list->scrollPos() + direction * rowStep);
            frames();
            for (const auto& item : list->itemMap) {
                if (list->isInView(item, 0.9f, 0.9f))
                    EXPECT_TRUE(item->panel)
                        << "row " << item->data.as<int>() << " is in view but blank, step " << step;
            }
        }
    }
}

TEST_F(ScrollerTest, AListFollowsTheFingerAndGlidesToRest)
{
    makeList(100);
    drag(onScreen(0, -100), onScreen(0, 100));
    const float released = list->scrollPos();
    // The finger moves 200; the margin of 50 allows for movement spent before the drag takes hold.
    EXPECT_GT(released, list->basePos + 150);
    seconds(3);
    EXPECT_GT(list->scrollPos(), released + 100);
    EXPECT_EQ(list->momentum, 0);

    list->StartCoroutine(list->animateScroll(1, 0.5f));
    seconds(0.7);
    EXPECT_EQ(list->scrollPos(), list->basePos);
}

TEST_F(ScrollerTest, AListFollowsAFlickOfAFewLargeSteps)
{
    // A quick flick on a phone may be seen only where it went down and where it was lifted.
    for (const int steps : {0, 1, 3}) {
        makeList(100);
        drag(onScreen(0, -100), onScreen(0, 100), steps);
        EXPECT_GT(list->scrollPos(), list->basePos + 150) << steps << " steps";
        EXPECT_GT(list->momentum, 0) << steps << " steps";
        // makeList overwrites root, so the old list must go first or it would stay in the scene
        // with the next one.
        destroyNow(root);
    }
}

TEST_F(ScrollerTest, AShortGridStaysPutAndFadesInTurn)
{
    makeList(7, 3);
    EXPECT_EQ(list->maxItemPosition, -300);
    // Item 5 of a grid three wide is in row 1, column 2: x = 2 * 600, y = -1 * 100.
    EXPECT_EQ(list->itemMap[5]->panel->transform()->localPosition(), (Vec3{1200, -100, 0}));
    swipe(0, 150);
    // Three rows take 300 of the 400 window, so there is nothing to scroll.
    EXPECT_EQ(list->scrollPos(), list->basePos);

    list->fadePanels(0, 0.1f, 0.2f);
    seconds(0.35);
    // Items 1 and 2 share a row, yet one has faded out before the other begins: the fade goes item
    // by item, not row by row.
    EXPECT_EQ(list->itemMap[1]->fader->labels[0]->alpha(), 0);
    EXPECT_EQ(list->itemMap[2]->fader->labels[0]->alpha(), 1);
}

} // namespace
} // namespace casino
