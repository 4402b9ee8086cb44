#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <utility>

namespace platform {
class Panel;
} // namespace platform

namespace casino {

class ListScroller;

/// On a window taller than the one a lobby's list is laid out for, the list shows whole rows of machines between the
/// bars, as many as fit with its head, and the room that is left stays above them: no row's buttons start out beneath
/// the bottom bar. On every shape the list's window holds whole rows and stands on the bottom bar, so that at rest the
/// rows between the bars show whole, and its clip cuts at the bar's top, so that a row scrolling down slides under the
/// bar's edge. A list whose rows and head all fit between the bars, as a small room's do, stands in the middle of them.
class LobbyRowsFitter : public Component {
public:
    static void describe(Description<LobbyRowsFitter>& type);

    Ref<ListScroller> scroller;
    /// The height of one row of tiles.
    float rowHeight = 790;
    /// What stands above the first row and scrolls with it, such as a carousel.
    float headHeight = 0;
    /// From the screen's top to where the list may begin: the top bar.
    float topRoom = 158;
    /// From the screen's foot to the top of the bottom bar.
    float bottomRoom = 188;
    /// Over the list, cutting off what lies beneath the top of the bottom bar; none lets the rows run on under the bar.
    Ref<Panel> clip;

protected:
    void onStart() override;
    void update() override;
    int updateOrder() const override { return -30; }

private:
    void fit();

    Vec2 templateOffset;
    float templateHeight = 0;
    std::pair<Vec2, Vec2> templateSwipe;
    float fittedFor = 0;
    /// The length of the rows that the window was fitted to.
    float fittedRows = 0;
};

} // namespace casino
