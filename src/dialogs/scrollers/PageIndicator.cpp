/*
 * Turns a click on one dot into a request to its page scroller, passing the page number that the
 * dot was given.
 */
#include "dialogs/scrollers/PageIndicator.h"

#include "dialogs/scrollers/PageScroller.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(PageIndicator, RuxoCoroutineBehaviour);

void PageIndicator::describe(Description<PageIndicator>& type)
{
    type.field("button", &PageIndicator::button)
        .field("page", &PageIndicator::page)
        .field("pageScroller", &PageIndicator::pageScroller)
        .method("OnClick", &PageIndicator::OnClick);
}

void PageIndicator::OnClick()
{
    // pageScroller has to be set before a click arrives.
    pageScroller->clickPageIndicator(page);
}

} // namespace casino
