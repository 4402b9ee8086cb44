/*
 * Searches up the tree only after forget() or a new panel revision; finding none is remembered
 * too.
 */
#include "platform/widgets/PanelLink.h"

#include "platform/widgets/Panel.h"

namespace platform {

Ref<Panel> PanelLink::find(const Component& owner)
{
    if (searchedAt != Panel::populationRevision()) {
        panel = owner.componentInParents<Panel>();
        searchedAt = Panel::populationRevision();
    }
    return panel;
}

} // namespace platform
