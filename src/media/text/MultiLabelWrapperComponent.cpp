/*
 * Keeps a group of label wrappers showing one text, which is read from this component's own
 * wrapper and written to it and the listed others. Enabling the component pushes the present text
 * out to the group.
 */
#include "media/text/MultiLabelWrapperComponent.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(MultiLabelWrapperComponent, LabelWrapperComponent);

void MultiLabelWrapperComponent::describe(Description<MultiLabelWrapperComponent>& type)
{
    type.field("syncLabels", &MultiLabelWrapperComponent::syncLabels);
}

std::string MultiLabelWrapperComponent::text() const
{
    return labelWrapper()->text();
}

void MultiLabelWrapperComponent::setText(const std::string& text)
{
    // A bad list stops the whole write, so even this component's own label keeps its old text.
    if (!isValid())
        return;
    labelWrapper()->setText(text);
    for (const Ref<LabelWrapperComponent>& other : syncLabels)
        other->setText(text);
}

void MultiLabelWrapperComponent::onEnable()
{
    LabelWrapperComponent::onEnable();
    setText(text());
}

// Gathers the problems before logging, so one call reports them all. Nesting is refused because
// setText would pass from list to list, without end if two components listed each other.
bool MultiLabelWrapperComponent::isValid() const
{
    List<std::string> problems;
    if (syncLabels.empty())
        problems.push_back("MultiLabelWrapperComponent doesn't have any sync labels.");
    for (const Ref<LabelWrapperComponent>& other : syncLabels) {
        if (!other)
            problems.push_back("MultiLabelWrapperComponent sync label is null.");
        else if (other.is<MultiLabelWrapperComponent>())
            problems.push_back("Nested MultiLabelWrapperComponents are not allowed");
    }
    for (const std::string& problem : problems)
        logError(problem);
    return problems.empty();
}

} // namespace casino
