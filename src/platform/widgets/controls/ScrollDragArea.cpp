/*
 * Relays press, drag and wheel messages to a scroll view. Each handler first asks
 * findScrollView(), which fills in a missing view and tells whether the message may pass.
 */
#include "platform/widgets/controls/ScrollDragArea.h"

#include "platform/templates/Description.h"
#include "platform/widgets/controls/ScrollView.h"

namespace platform {

REGISTER_COMPONENT(ScrollDragArea, casino::RuxoCoroutineBehaviour);

void ScrollDragArea::describe(Description<ScrollDragArea>& type)
{
    type.field("scrollView", &ScrollDragArea::scrollView)
        .method("OnPress", &ScrollDragArea::OnPress)
        .method("OnDrag", &ScrollDragArea::OnDrag)
        .method("OnScroll", &ScrollDragArea::OnScroll);
}

bool ScrollDragArea::findScrollView()
{
    // The view found is kept, so moving this object under another view later does not change where
    // its messages go.
    if (!scrollView)
        scrollView = componentInParents<ScrollView>();
    // Both ends must be enabled, or the message is dropped.
    return isEnabled() && scrollView && scrollView->isEnabled();
}

void ScrollDragArea::OnPress(bool isPressed)
{
    if (findScrollView())
        scrollView->press(isPressed);
}

void ScrollDragArea::OnDrag(Vec2 delta)
{
    if (findScrollView())
        scrollView->drag(delta);
}

void ScrollDragArea::OnScroll(float wheelSteps)
{
    if (findScrollView())
        scrollView->scroll(wheelSteps);
}

} // namespace platform
