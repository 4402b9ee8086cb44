/*
 * Registers the spacer component and describes its single flag, which stays false unless something
 * sets it.
 */
#include "dialogs/scrollers/ListScrollerSpacer.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ListScrollerSpacer, RuxoCoroutineBehaviour);

void ListScrollerSpacer::describe(Description<ListScrollerSpacer>& type)
{
    type.field("doIgnoreForSpacing", &ListScrollerSpacer::doIgnoreForSpacing);
}

} // namespace casino
