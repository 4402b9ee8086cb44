/*
 * Exposes a tab's widgets to the component system by name, and init hands the tab the rows, texts
 * and action it works with.
 */
#include "features/inbox/InboxTab.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"

namespace casino {

REGISTER_COMPONENT(InboxTab, RuxoCoroutineBehaviour);

void InboxTab::describe(Description<InboxTab>& type)
{
    type.field("button", &InboxTab::button)
        .field("nameLabel", &InboxTab::nameLabel)
        .field("countLabel", &InboxTab::countLabel);
}

void InboxTab::init(List<Shared<InboxItem>>* data, std::string metrics, InboxItemDelegate func,
    std::string buttonLocalize, std::string limitLocalize)
{
    // Only the pointer is kept, so the list has to outlive the tab or be replaced by another init.
    this->data = data;
    this->metrics = std::move(metrics);
    this->func = std::move(func);
    this->buttonLocalize = std::move(buttonLocalize);
    this->limitLocalize = std::move(limitLocalize);
    limit = 0;
}

} // namespace casino
