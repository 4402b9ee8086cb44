#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/LobbyRowsFitter.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/Format.h"
#include "platform/input/RawInput.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PanelMeshRenderer.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "store/vip/VIPLobby.h"
#include "tests/features/campaigns/ThemedLobbySteps.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"
#include "ui/layout/NarrowScreenForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace casino {
namespace {

const PixelSize TALL{900, 1200};
const PixelSize PHONE{720, 1280};
const PixelSize WIDE_16_9{1280, 720};
const PixelSize SQUARE{1024, 768};
const PixelSize WIDE{1600, 600};

std::string nameOf(PixelSize size)
{
    return formatText("{0}x{1}", size.width, size.height);
}

Ref<Panel> nearestPanel(const Ref<SceneObject>& object)
{
    for (Ref<SceneObject> at = object; at; at = at->parent()) {
        if (const Ref<Panel> panel = at->component<Panel>())
            return panel;
    }
    return nullptr;
}

/// Overlapping by more than a pixel's rounding.
bool overlaps(const Bounds& a, const Bounds& b)
{
    return a.min().x + 1 < b.max().x && b.min().x + 1 < a.max().x && a.min().y + 1 < b.max().y
        && b.min().y + 1 < a.max().y;
}

bool contains(const Bounds& outer, const Bounds& inner)
{
    return inner.min().x >= outer.min().x - 1 && inner.max().x <= outer.max().x + 1
        && inner.min().y >= outer.min().y - 1 && inner.max().y <= outer.max().y + 1;
}

bool isUnder(const Ref<SceneObject>& object, const Ref<SceneObject>& root)
{
    for (Ref<SceneObject> at = object; at; at = at->parent()) {
        if (at == root)
            return true;
    }
    return false;
}

/// The lobbies as a player meets them on windows of several shapes: each button that shows lies inside the window,
/// clear of the bars, and no picture lies over a word.
class LobbyShapesTest : public GameTest {
protected:
    /// The rows of the screen between the bars, from the bottom.
    struct Bars {
        float bottomTop = 0;
        float topFoot = 0;
    };

    static Bars barsOf(const Ref<SceneObject>& bottomBar)
    {
        const std::optional<Bounds> top = screenAreaOf(Overlay::instance()->top->sceneObject()->find("Background"));
        // The trim along its top edge; the pictures that stand up out of its buttons are not the bar.
        const Span bottom = screenRowsOf(bottomBar->find("Trim"));
        EXPECT_TRUE(top && !bottom.empty());
        return {bottom.high, top ? top->min().y : 0};
    }

    static void expectInsideTheWindow(const std::string& what, const Bounds& area)
    {
        EXPECT_GE(area.min().x, -1) << what << " runs off the left";
        EXPECT_LE(area.max().x, Screen::width() + 1) << what << " runs off the right";
        EXPECT_GE(area.min().y, -1) << what << " runs off the foot";
        EXPECT_LE(area.max().y, Screen::height() + 1) << what << " runs off the top";
    }

    /// The square pictures (icons, badges, coins) that show under the root.
    static List<std::pair<Ref<Sprite>, Bounds>> picturesUnder(const Ref<SceneObject>& root)
    {
        List<std::pair<Ref<Sprite>, Bounds>> pictures;
        for (const Ref<Sprite>& sprite : root->componentsInChildren<Sprite>()) {
            const Vec3 size = sprite->transform()->localScale();
            if (size.x <= 0 || std::abs(size.x - size.y) > 0.5f)
                continue;
            if (const std::optional<Bounds> area = screenAreaOf(sprite->sceneObject()); area && area->size.x > 2)
                pictures.push_back({sprite, *area});
        }
        return pictures;
    }

    /// No picture drawn over a text covers part of it; a number standing wholly on its badge is meant, and a glow
    /// or a picture drawn behind the words is their ground.
    static void expectNoPictureOverAWord(const Ref<SceneObject>& root)
    {
        const auto pictures = picturesUnder(root);
        for (const Ref<RichText>& label : root->componentsInChildren<RichText>()) {
            if (label->text().empty())
                continue;
            const std::optional<Bounds> text = screenAreaOf(label->sceneObject());
            if (!text || text->size.x < 2)
                continue;
            for (const auto& [picture, area] : pictures) {
                if (picture->depth > label->depth && overlaps(*text, area) && !contains(area, *text))
                    ADD_FAILURE() << picture->sceneObject()->path() << " lies over \"" << label->text() << "\" of "
                                  << label->sceneObject()->path();
            }
        }
    }

    /// The bar's buttons lie inside the window and none lies over another.
    static void expectABarLaidOut(const Ref<SceneObject>& bar)
    {
        List<std::pair<Ref<SceneObject>, Bounds>> buttons;
        for (const Ref<ClickMessage>& button : bar->componentsInChildren<ClickMessage>()) {
            const Ref<SceneObject> face = button->sceneObject()->find("Face");
            const std::optional<Bounds> area = screenAreaOf(face ? face : button->sceneObject());
            if (!area)
                continue;
            expectInsideTheWindow(button->sceneObject()->path(), *area);
            for (const auto& [other, otherArea] : buttons) {
                if (!isUnder(other, button->sceneObject()) && !isUnder(button->sceneObject(), other))
                    EXPECT_FALSE(overlaps(*area, otherArea))
                        << button->sceneObject()->path() << " lies over " << other->path();
            }
            buttons.push_back({button->sceneObject(), *area});
        }
        EXPECT_GE(buttons.size(), 2u) << bar->path();
        expectNoPictureOverAWord(bar);
    }

    /// A tile that shows more than half of itself between the bars shows its buttons whole there.
    static int expectTheShownTilesButtonsClearOfTheBars(const Ref<ListScroller>& list, const Bars& bars)
    {
        int shown = 0;
        for (const Shared<ListScrollerItem>& item : list->itemMap) {
            if (!item->panel || !item->panel->isActive())
                continue;
            // The case, without the sparkles and glow that reach past it.
            const Ref<SceneObject> body = item->panel->find("Body/Case");
            const std::optional<Bounds> tile = screenAreaOf(body ? body : item->panel);
            if (!tile)
                continue;
            const float between = std::min(tile->max().y, bars.topFoot) - std::max(tile->min().y, bars.bottomTop);
            if (between <= tile->size.y / 2 || tile->max().x < 0 || tile->min().x > Screen::width())
                continue;
            ++shown;
            // A machine is played from its plates: PLAY, its lock's level, a ribbon's words.
            for (const Ref<Transform>& part : item->panel->componentsInChildren<Transform>()) {
                if (part->sceneObject()->name() != "Plate")
                    continue;
                const std::optional<Bounds> area = screenAreaOf(part->sceneObject());
                if (!area)
                    continue;
                const std::string what = part->sceneObject()->path();
                expectInsideTheWindow(what, *area);
                EXPECT_GE(area->min().y, bars.bottomTop - 1) << what << " lies under the bottom bar";
                EXPECT_LE(area->max().y, bars.topFoot + 1) << what << " lies under the top bar";
            }
        }
        return shown;
    }

    /// A row shows whole above the bottom bar or not at all: no tile cut by the bar shows a part of itself above it.
    static void expectNoTilePeeksAboveTheBottomBar(const Ref<ListScroller>& list, const Bars& bars)
    {
        for (const Shared<ListScrollerItem>& item : list->itemMap) {
            if (!item->panel || !item->panel->isActive())
                continue;
            const Ref<SceneObject> body = item->panel->find("Body/Case");
            const std::optional<Bounds> tile = screenAreaOf(body ? body : item->panel);
            if (!tile || tile->min().y >= bars.bottomTop - 1 || tile->max().y <= bars.bottomTop + 1)
                continue;
            List<Ref<SceneObject>> parts;
            for (const Ref<Widget>& widget : item->panel->componentsInChildren<Widget>())
                parts.push_back(widget->sceneObject());
            for (const Ref<MeshRenderer>& picture : item->panel->componentsInChildren<MeshRenderer>())
                parts.push_back(picture->sceneObject());
            for (const Ref<SceneObject>& part : parts) {
                const std::optional<Bounds> area = screenAreaOf(part);
                if (!area || area->max().y <= bars.bottomTop + 1 || area->size.x < 2)
                    continue;
                // A picture that no panel clips shows wherever it lies.
                const Ref<MeshRenderer> picture = part->component<MeshRenderer>();
                const Ref<Panel> panel = picture && !picture.as<PanelMeshRenderer>() ? nullptr : nearestPanel(part);
                if (!panel || panel->shows(part->transform()->position())) {
                    ADD_FAILURE() << part->path() << " shows above the bottom bar, though its tile runs "
                                  << bars.bottomTop - tile->min().y << " px beneath it";
                    break;
                }
            }
        }
    }

    /// A row scrolled part way under the bottom bar runs on down to the bar's top: a tile that the bar's edge crosses
    /// shows just above it, with no band of bare hall between where the list is cut and the bar.
    static void expectRowsToSlideUnderTheBottomBar(const Ref<ListScroller>& list, const Bars& bars)
    {
        const Ref<LobbyRowsFitter> fitter = list->component<LobbyRowsFitter>();
        Ref<Camera> camera;
        for (Ref<SceneObject> at = list->sceneObject(); at && !camera; at = at->parent())
            camera = at->component<Camera>();
        ASSERT_TRUE(fitter && fitter->clip && camera);
        const auto shown = [&](float x, float y) {
            return fitter->clip->shows(camera->screenToWorldPoint({x, y, camera->nearDistance()}));
        };
        for (const Shared<ListScrollerItem>& item : list->itemMap) {
            if (!item->panel || !item->panel->isActive())
                continue;
            const Ref<SceneObject> body = item->panel->find("Body/Case");
            const std::optional<Bounds> tile = screenAreaOf(body ? body : item->panel);
            if (!tile || tile->min().y >= bars.bottomTop - 1 || tile->max().y <= bars.bottomTop + 4 || tile->max().x < 0
                || tile->min().x > Screen::width())
                continue;
            const float x = tile->center.x;
            if (shown(x, bars.bottomTop + 2))
                continue;
            float cut = bars.bottomTop + 2;
            while (cut < tile->max().y && !shown(x, cut))
                ++cut;
            ADD_FAILURE() << item->panel->path() << " is cut " << cut - bars.bottomTop
                          << " px above the bottom bar, over bare hall";
        }
    }

    /// A room whose machines all fit between the bars stands them in the middle of the hall, as far from the top bar
    /// as from the bottom one, rather than on the bottom bar beneath an empty hall.
    static void expectTheRowsInTheMiddle(const Ref<ListScroller>& list, const Bars& bars)
    {
        std::optional<Span> rows;
        for (const Shared<ListScrollerItem>& item : list->itemMap) {
            const Ref<SceneObject> body = item->panel ? item->panel->find("Body/Case") : nullptr;
            const Span tile = body ? screenRowsOf(body) : Span{};
            if (tile.empty())
                continue;
            rows = rows ? Span{std::min(rows->low, tile.low), std::max(rows->high, tile.high)} : tile;
        }
        ASSERT_TRUE(rows) << "no machine shows";
        const float above = bars.topFoot - rows->high;
        const float below = rows->low - bars.bottomTop;
        EXPECT_GT(below, 0) << "the machines stand on the bottom bar";
        EXPECT_NEAR(above, below, (bars.topFoot - bars.bottomTop) * 0.04f)
            << "the hall shows " << above << " px above the machines and " << below << " px below them";
    }

    /// At the list's start and at its end, every tile that shows can be played from where it stands.
    void expectAListLaidOut(const Ref<ListScroller>& list, const Ref<SceneObject>& bottomBar, const std::string& name)
    {
        const Bars bars = barsOf(bottomBar);
        list->setNormalizedScroll(1);
        frames(3);
        screenshot("lobby/shapes_" + name + "_start.png");
        EXPECT_GE(expectTheShownTilesButtonsClearOfTheBars(list, bars), 1) << "no whole row shows at the start";
        expectNoTilePeeksAboveTheBottomBar(list, bars);
        // Where a drag leaves the list between its rows, they slide under the bar's edge.
        for (const float rowsDown : {0.25f, 0.5f, 0.75f}) {
            SCOPED_TRACE(formatText("{0} of a row down", rowsDown));
            list->setScroll(list->basePos + rowsDown * list->component<LobbyRowsFitter>()->rowHeight);
            list->refreshPanels();
            frames(3);
            if (rowsDown == 0.5f)
                screenshot("lobby/shapes_" + name + "_scrolled.png");
            expectRowsToSlideUnderTheBottomBar(list, bars);
        }
        list->setNormalizedScroll(0);
        list->refreshPanels();
        frames(3);
        screenshot("lobby/shapes_" + name + "_end.png");
        EXPECT_GE(expectTheShownTilesButtonsClearOfTheBars(list, bars), 1) << "no whole row shows at the end";
        expectNoTilePeeksAboveTheBottomBar(list, bars);
        list->setNormalizedScroll(1);
        list->refreshPanels();
        frames(3);
    }
};

// The main lobby and the VIP room on a phone held upright, a tall tablet, 16:9, 4:3 and a window far wider than
// 16:9: the bars' buttons stand inside the window and clear of one another, no picture covers a word, and the tiles
// that show at the list's start and end show their buttons between the bars.
TEST_F(LobbyShapesTest, EveryButtonOfTheLobbyAndTheVipRoomShowsInsideTheWindowAndClearOfTheBars)
{
    startToLobby();
    closeDialogs();
    seconds(1);
    const Ref<MainLobbyJXT> lobby = MainLobby::jxt();
    ASSERT_TRUE(lobby);
    std::map<int, float> wells;
    for (const PixelSize size : {TALL, PHONE, WIDE_16_9, SQUARE, WIDE}) {
        SCOPED_TRACE(nameOf(size));
        Screen::setSize(size);
        frames(5);
        wells[size.width] = Overlay::instance()->top->sceneObject()->find("Credits/Well")->transform()->localScale().x;
        const Ref<SceneObject> bar = lobby->sceneObject()->find("Foot/Bottom/Bar");
        // The path-to-riches button shows, as it does for a player on the path, and takes the form of this shape.
        const Ref<SceneObject> riches = Overlay::instance()->top->sceneObject()->find("Right/PathToRiches");
        if (const Ref<NarrowScreenForm> form = riches ? riches->component<NarrowScreenForm>() : nullptr) {
            riches->setActive(true);
            form->setEnabled(true);
            frames(1);
        }
        expectABarLaidOut(bar);
        expectABarLaidOut(Overlay::instance()->top->sceneObject());
        expectAListLaidOut(lobby->scroller, bar, "main_" + nameOf(size));
        // Below the top bar the path-to-riches button stands beside the machines' columns; where they fill the
        // window's width, as at 4:3, it stands in the bar instead of on the last column's posters.
        if (const std::optional<Bounds> area = riches ? screenAreaOf(riches) : std::nullopt) {
            expectInsideTheWindow(riches->path(), *area);
            if (size.width == SQUARE.width)
                EXPECT_GE(area->min().y, barsOf(bar).topFoot - 1) << "The path-to-riches button lies on the posters";
        }
        // The carousel and what else of the hall shows at the list's start stand between the bars.
        const Bars bars = barsOf(bar);
        for (const Ref<ClickMessage>& button :
            lobby->sceneObject()->find("Viewport")->componentsInChildren<ClickMessage>()) {
            // The tiles are measured above, and the carousel's slides beside the one shown are clipped to its window.
            const Ref<SceneObject> carousel = lobby->sceneObject()->find("Viewport/Machines/List/Carousel");
            const bool isTile = isUnder(button->sceneObject(), lobby->scroller->sceneObject())
                && !isUnder(button->sceneObject(), carousel);
            if (isTile || isUnder(button->sceneObject(), carousel->find("Strip")))
                continue;
            if (const std::optional<Bounds> area = screenAreaOf(button->sceneObject())) {
                expectInsideTheWindow(button->sceneObject()->path(), *area);
                EXPECT_LE(area->max().y, bars.topFoot + 1)
                    << button->sceneObject()->path() << " lies under the top bar";
            }
        }
    }
    EXPECT_GT(wells[WIDE_16_9.width], wells[SQUARE.width]) << "Up to 16:9 the top bar's meters grow with the window.";
    EXPECT_GT(wells[WIDE.width], wells[WIDE_16_9.width])
        << "Past 16:9 the meters go on growing, each by half the extra.";

    Screen::setSize(WIDE_16_9);
    frames(2);
    tap(lobby->sceneObject()->find("Foot/Bottom/Bar/VIP"));
    waitFor("the VIP room", [] { return VIPLobby::instance() && !MainLobby::instance(); });
    seconds(2);
    const Ref<SceneObject> room = VIPLobby::instance()->sceneObject();
    for (const PixelSize size : {TALL, PHONE, WIDE_16_9, SQUARE, WIDE}) {
        SCOPED_TRACE("VIP room " + nameOf(size));
        Screen::setSize(size);
        frames(5);
        const Ref<SceneObject> bar = room->find("Foot/Bottom/Bar");
        expectABarLaidOut(bar);
        expectABarLaidOut(Overlay::instance()->top->sceneObject());
        const Ref<ListScroller> list = room->find("Viewport/Machines/List")->component<ListScroller>();
        expectAListLaidOut(list, bar, "vip_" + nameOf(size));
        expectTheRowsInTheMiddle(list, barsOf(bar));
    }
}

// The themed lobby's machines and their goals stand whole between the top bar and the window's foot.
TEST_F(LobbyShapesTest, TheThemedLobbysMachinesShowWholeOnEveryShape)
{
    enterThemedLobby(*this);
    const Ref<SceneObject> room = VOZLobby::instance()->sceneObject();
    for (const PixelSize size : {TALL, PHONE, WIDE_16_9, SQUARE, WIDE}) {
        SCOPED_TRACE(nameOf(size));
        Screen::setSize(size);
        frames(5);
        screenshot("lobby/shapes_themed_" + nameOf(size) + ".png");
        expectABarLaidOut(Overlay::instance()->top->sceneObject());
        const std::optional<Bounds> top = screenAreaOf(Overlay::instance()->top->sceneObject()->find("Background"));
        ASSERT_TRUE(top);
        int shown = 0;
        // A machine is tapped on its tile; its goals stand below it.
        for (const Ref<LobbyOptionButton>& tile : room->componentsInChildren<LobbyOptionButton>()) {
            const std::optional<Bounds> area = screenAreaOf(tile->sceneObject());
            if (!area || area->max().x < 0 || area->min().x > Screen::width())
                continue;
            ++shown;
            const std::string what = tile->sceneObject()->path();
            EXPECT_GE(area->min().y, -1) << what << " runs off the foot";
            EXPECT_LE(area->max().y, top->min().y + 1) << what << " lies under the top bar";
            // Its PLAY, or its lock, stands below its picture, whose foot shows the machine's symbols.
            const Ref<SceneObject> picture = tile->sceneObject()->find("Sizer/Art");
            const std::optional<Bounds> art = picture ? screenAreaOf(picture) : std::nullopt;
            for (const char* plate : {"Play/Plate", "Lock/Plate"}) {
                const Ref<SceneObject> shownPlate = tile->sceneObject()->find(plate);
                const std::optional<Bounds> plateArea = shownPlate ? screenAreaOf(shownPlate) : std::nullopt;
                if (art && plateArea)
                    EXPECT_LE(plateArea->max().y, art->min().y + 1)
                        << what << "'s " << plate << " lies over its picture";
            }
        }
        EXPECT_GE(shown, 1);
        expectNoPictureOverAWord(room);
    }
}

// The buy page, which the top bar opens, shows no picture over a word at 16:9 and at 4:3.
TEST_F(LobbyShapesTest, TheBuyPageShowsNoPictureOverAWord)
{
    startToLobby();
    closeDialogs();
    seconds(1);
    const Ref<MainLobbyJXT> lobby = MainLobby::jxt();
    ASSERT_TRUE(lobby);
    const std::pair<std::string, std::function<void()>> openers[] = {
        {"buy", [this] { tap(Overlay::instance()->top->sceneObject()->find("Middle/Buy")); }}};
    for (const PixelSize size : {WIDE_16_9, SQUARE}) {
        Screen::setSize(size);
        frames(5);
        for (const auto& [name, open] : openers) {
            SCOPED_TRACE(name + " " + nameOf(size));
            open();
            waitFor(name, [] { return Dialog::isShowing(); });
            SCOPED_TRACE(Dialog::currentTypeKey());
            seconds(2);
            screenshot("lobby/shapes_" + name + "_" + nameOf(size) + ".png");
            expectNoPictureOverAWord(Dialog::current()->sceneObject());
            closeDialogs();
            seconds(1);
        }
    }
}

} // namespace
} // namespace casino
