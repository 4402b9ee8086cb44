#include "lobby/LobbyRowsFitter.h"

#include "dialogs/scrollers/ListScroller.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "ui/WidgetExt.h"
#include "ui/touch/SwipeArea.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace casino {

REGISTER_COMPONENT(LobbyRowsFitter, Component);

namespace {

/// The height of the screens that the lobbies' templates are laid out for, 4:3 and wider.
constexpr float LAID_OUT_HEIGHT = 1536;

/// How far the clip reaches up and to each side of the list: beyond any screen, so that it cuts only at the foot.
constexpr float CLIP_REACH = 20000;

} // namespace

void LobbyRowsFitter::describe(Description<LobbyRowsFitter>& type)
{
    type.field("scroller", &LobbyRowsFitter::scroller)
        .field("rowHeight", &LobbyRowsFitter::rowHeight)
        .field("headHeight", &LobbyRowsFitter::headHeight)
        .field("topRoom", &LobbyRowsFitter::topRoom)
        .field("bottomRoom", &LobbyRowsFitter::bottomRoom)
        .field("clip", &LobbyRowsFitter::clip);
}

void LobbyRowsFitter::onStart()
{
    if (!scroller || !scroller->viewportSizer)
        return;
    templateOffset = scroller->offset;
    templateHeight = scroller->viewportSizer->transform()->localScale().y;
    if (scroller->swipeArea)
        templateSwipe = {scroller->swipeArea->size, scroller->swipeArea->center};
    fit();
}

void LobbyRowsFitter::update()
{
    if (!scroller || !scroller->viewportSizer)
        return;
    if (WidgetExt::uiScreenHeight() != fittedFor || scroller->maxItemPosition != fittedRows)
        fit();
}

void LobbyRowsFitter::fit()
{
    const float screenHeight = WidgetExt::uiScreenHeight();
    fittedFor = screenHeight;
    float height = templateHeight;
    Vec2 offset = templateOffset;
    // The top of the bottom bar, in the space of the list's parent, where the list's window is placed.
    const float foot = -screenHeight / 2 + bottomRoom;
    const float band = screenHeight - topRoom - bottomRoom;
    const float rows = std::floor((band - headHeight) / rowHeight);
    // A drag begun anywhere between the bars moves the list, up to the top bar's foot, where rows show too.
    std::pair<Vec2, Vec2> swipe = templateSwipe;
    swipe.first.y = std::max(swipe.first.y, band);
    swipe.second.y = (bottomRoom - topRoom) / 2;
    if (screenHeight > LAID_OUT_HEIGHT && rows * rowHeight > templateHeight) {
        // As many rows as fit with the head between the bars; what is left stays above the head.
        height = rows * rowHeight;
    } else if (rows >= 1 && rows * rowHeight < templateHeight) {
        // The window ends on the foot of its last whole row.
        height = rows * rowHeight;
    }
    // The window stands on the bar, so that at rest its last row ends on the bar's top and the next begins beneath it.
    float windowTop = foot + height;
    const float rowsHeight = -scroller->maxItemPosition;
    fittedRows = scroller->maxItemPosition;
    if (rowsHeight > 0 && headHeight + rowsHeight <= band) {
        // A room of a row or two, which cannot scroll, stands in the middle of the hall between the bars, rather
        // than on the bar beneath an empty hall; its window holds just its rows.
        height = rowsHeight;
        windowTop = foot + std::floor((band - headHeight - rowsHeight) / 2) + rowsHeight;
    }
    offset.y = windowTop - std::floor(height / 2);
    // The hall between the window's top and the top bar shows the rows that scroll through it, as well as the head.
    const float shownAbove = std::max(0.0f, screenHeight / 2 - topRoom - windowTop);
    const bool isShownAboveNew = shownAbove != scroller->shownBehind;
    scroller->shownBehind = shownAbove;
    if (clip) {
        // The clip cuts at the bar's top, so that a row scrolling down slides under the bar's edge; the bar's top is
        // taken to the clip's own space through the world, since the clip need not be the list's parent.
        const Ref<Transform> list = scroller->transform();
        const Vec3 barTop{offset.x, foot, 0};
        const Vec3 world = list->parent() ? list->parent()->toWorld(barTop) : barTop;
        const float cut = clip->transform()->toLocal(world).y;
        clip->clipCenter = {0, cut + CLIP_REACH / 2};
        clip->clipSize = {CLIP_REACH, CLIP_REACH};
    }
    if (scroller->swipeArea)
        std::tie(scroller->swipeArea->size, scroller->swipeArea->center) = swipe;
    const Ref<Transform> sizer = scroller->viewportSizer->transform();
    if (height == sizer->localScale().y && offset == scroller->offset) {
        if (isShownAboveNew)
            scroller->refreshPanels();
        return;
    }
    const float kept = scroller->normalizedScroll();
    Vec3 scale = sizer->localScale();
    scale.y = height;
    sizer->setLocalScale(scale);
    scroller->offset = offset;
    scroller->setNormalizedScroll(kept);
    scroller->refreshPanels();
}

} // namespace casino
