/*
 * Registers the inbox list header as a component and ties its three widget references to the field
 * names by which a template can fill them.
 */
#include "features/inbox/InboxListHeader.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(InboxListHeader, RuxoCoroutineBehaviour);

void InboxListHeader::describe(Description<InboxListHeader>& type)
{
    type.field("background", &InboxListHeader::background)
        .field("descriptionLabel", &InboxListHeader::descriptionLabel)
        .field("limitLabel", &InboxListHeader::limitLabel);
}

} // namespace casino
