/*
 * Mirrors the main label's text onto the outline labels, comparing it each frame with the last
 * text that was copied. A missing main label, an empty outline list or a null outline logs a
 * warning and disables the component, which ends the copying.
 */
#include "media/text/MultiLabel.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(MultiLabel, Component);

void MultiLabel::describe(Description<MultiLabel>& type)
{
    type.field("mainLabel", &MultiLabel::mainLabel).field("outlineLabels", &MultiLabel::outlineLabels);
}

void MultiLabel::setMultiLabelEnabledState(bool state)
{
    mainLabel->setEnabled(state);
    for (const Ref<Label>& outline : outlineLabels) {
        if (outline)
            outline->setEnabled(state);
    }
}

void MultiLabel::onCreate()
{
    if (!mainLabel)
        mainLabel = component<Label>();
    if (!mainLabel)
        giveUp("MultiLabel script has no associated main label.");
    if (outlineLabels.empty())
        giveUp("MultiLabel script has no associated outline labels.");
}

void MultiLabel::update()
{
    if (!mainLabel || mainLabel->text() == lastText)
        return;
    for (const Ref<Label>& outline : outlineLabels) {
        if (!outline)
            return giveUp("MultiLabel has a null outline");
        outline->setText(mainLabel->text());
    }
    // Stored only once every outline has the text, so a pass that met a null outline is tried
    // again when the component is next enabled.
    lastText = mainLabel->text();
}

void MultiLabel::giveUp(const std::string& reason)
{
    logWarning(reason);
    setEnabled(false);
}

} // namespace casino
