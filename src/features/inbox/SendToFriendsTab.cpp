/*
 * Registers the friend selector's tab as a component and exposes its button and name label as
 * named fields, while members is left out.
 */
#include "features/inbox/SendToFriendsTab.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(SendToFriendsTab, RuxoCoroutineBehaviour);

void SendToFriendsTab::describe(Description<SendToFriendsTab>& type)
{
    type.field("button", &SendToFriendsTab::button).field("nameLabel", &SendToFriendsTab::nameLabel);
}

} // namespace casino
