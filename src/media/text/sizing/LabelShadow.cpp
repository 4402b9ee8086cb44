/*
 * Fits a background widget to a label or rich text. The widget is found once on creation, and
 * update then measures the text when it or the padding has changed.
 */
#include "media/text/sizing/LabelShadow.h"

#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/Widget.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(LabelShadow, RuxoCoroutineBehaviour);

void LabelShadow::describe(Description<LabelShadow>& type)
{
    type.field("label", &LabelShadow::label)
        .field("sdfText", &LabelShadow::sdfText)
        .field("padding", &LabelShadow::padding);
}

void LabelShadow::onCreate()
{
    shadow = component<Sprite>();
    if (!shadow)
        shadow = component<TextureWidget>();
    if (!shadow) {
        logError(sceneObject()->name() + " has no sprite or texture for its LabelShadow.");
        // Without a widget, update would have nothing to size.
        setEnabled(false);
    }
}

void LabelShadow::update()
{
    if (!label && !sdfText)
        return;
    const std::string& text = label ? label->text() : sdfText->text();
    if (text == lastText && padding == lastPadding)
        return;
    // An empty text hides the widget, which would otherwise still show at the size of the padding.
    shadow->setEnabled(!text.empty());
    // With the default padding, a text of 200 by 40 gets a widget of 330 by 108.
    shadow->setSize((label ? WidgetExt::getLabelPixelSize(label) : sdfText->bounds().size.xy()) + padding);
    lastText = text;
    lastPadding = padding;
}

} // namespace casino
