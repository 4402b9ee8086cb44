#include "dialogs/scrollers/ListMoreHint.h"

#include "dialogs/scrollers/ListScroller.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ListMoreHint, Component);

namespace {

/// Less than this left to scroll is the end: a list that stops a pixel short has nothing more to show.
constexpr float AT_THE_END = 1;

} // namespace

void ListMoreHint::describe(Description<ListMoreHint>& type)
{
    type.field("scroller", &ListMoreHint::scroller)
        .field("hint", &ListMoreHint::hint)
        .field("step", &ListMoreHint::step)
        .field("scrollTime", &ListMoreHint::scrollTime)
        .method("scrollOn", &ListMoreHint::scrollOn);
}

Ref<SceneObject> ListMoreHint::shownObject() const
{
    return hint ? hint : sceneObject();
}

void ListMoreHint::update()
{
    // The hint must not hide itself for good when it is its own object, so only a separate one is switched off.
    const bool hasMore = scroller && scroller->sceneObject()->isActive() && scroller->leftToScroll() >= AT_THE_END;
    if (const Ref<SceneObject> shown = shownObject(); shown && shown != sceneObject()) {
        if (shown->isActiveSelf() != hasMore)
            shown->setActive(hasMore);
    }
}

void ListMoreHint::scrollOn()
{
    if (!scroller || scroller->isAnimatingScroll || scroller->leftToScroll() < AT_THE_END)
        return;
    scroller->StartCoroutine(scroller->animateScroll(scroller->normalizedScrollAhead(step), scrollTime));
}

} // namespace casino
