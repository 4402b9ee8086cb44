/*
 * Applies a shared style to a label on creation and whenever a different style is given, and can
 * dim the result for players who are not Facebook users.
 */
#include "media/text/styles/UILabelStyler.h"

#include "media/text/styles/UILabelStyle.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "services/identity/PlayerIdentity.h"

namespace casino {

REGISTER_COMPONENT(UILabelStyler, RuxoCoroutineBehaviour);

void UILabelStyler::describe(Description<UILabelStyler>& type)
{
    type.field("style", &UILabelStyler::style)
        .field("label", &UILabelStyler::label)
        .field("dimIfNotFacebook", &UILabelStyler::dimIfNotFacebook);
}

void UILabelStyler::restyle(const Ref<Label>& label, const Ref<UILabelStyle>& newStyle)
{
    if (const Ref<UILabelStyler> styler = label ? label->component<UILabelStyler>() : nullptr)
        styler->updateStyle(newStyle);
}

void UILabelStyler::updateStyle(const Ref<UILabelStyle>& newStyle)
{
    // Giving the style already in use changes nothing, while a null style applies the current one
    // again.
    if (newStyle && std::exchange(style, newStyle) == newStyle)
        return;
    if (!label || !style)
        return;
    // Read before the style's colour is applied, since the dimming below builds on the alpha the
    // label had until then.
    const float alpha = label->alpha();
    style->applyColors(*label);
    style->applyFont(*label);
    // A style colour with a red of 0.8 on a label with an alpha of 1 gives a red of 0.4 and an
    // alpha of 0.75.
    if (dimIfNotFacebook && !PlayerIdentity::isFacebookUser())
        label->setColor((style->color * 0.5f).withAlpha(alpha * 0.75f));
}

void UILabelStyler::onCreate()
{
    if (!label)
        label = component<Label>();
    updateStyle();
}

} // namespace casino
