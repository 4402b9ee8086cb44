/*
 * Copies a style to a label with two effects, once on creation and again when updateStyle brings a
 * different style.
 */
#include "media/text/styles/UILabelMultipleEffectsStyler.h"

#include "media/text/styles/UILabelMultipleEffects.h"
#include "media/text/styles/UILabelMultipleEffectsStyle.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(UILabelMultipleEffectsStyler, RuxoCoroutineBehaviour);

void UILabelMultipleEffectsStyler::describe(Description<UILabelMultipleEffectsStyler>& type)
{
    type.field("style", &UILabelMultipleEffectsStyler::style).field("label", &UILabelMultipleEffectsStyler::label);
}

void UILabelMultipleEffectsStyler::updateStyle(const Ref<UILabelMultipleEffectsStyle>& newStyle)
{
    // The exchange stores the new style and compares the old one, so giving the same style twice
    // does no work. A null style skips the exchange and applies the current one again.
    if (newStyle && std::exchange(style, newStyle) == newStyle)
        return;
    if (!label || !style)
        return;
    style->applyColors(*label);
    label->effectStyle2 = style->effect2;
    label->effectDistance2 = {style->effectDistanceX2, style->effectDistanceY2};
    label->effectColor2 = style->effectColor2;
    style->applyFont(*label);
}

void UILabelMultipleEffectsStyler::onCreate()
{
    // The label must be known before updateStyle, which otherwise returns early.
    if (!label)
        label = component<UILabelMultipleEffects>();
    updateStyle();
}

} // namespace casino
