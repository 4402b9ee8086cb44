/*
 * Puts a LabelWrapper on a scene object and links it to the label found there. The link is made in
 * onCreate(), or earlier when the wrapper is asked for while the object is inactive. The property
 * methods go through checked(), which makes that early link if needed, warns if there is still no
 * label, and hands the call to the wrapper.
 */
#include "media/text/LabelWrapperComponent.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"

namespace casino {

REGISTER_COMPONENT(LabelWrapperComponent, RuxoCoroutineBehaviour);

// The link can be made in a const method because m_labelWrapper is a const pointer to a wrapper
// that can itself change. The pointer stays the same for the component's whole life.
const Shared<LabelWrapper>& LabelWrapperComponent::labelWrapper() const
{
    // Labels are often filled before they are first shown, and so before onCreate().
    if (sceneObject() && !sceneObject()->isActive())
        linkToOwnLabel();
    return m_labelWrapper;
}

void LabelWrapperComponent::linkToOwnLabel() const
{
    // A label that is already set is kept, so one given through setWidgetLabel() or
    // setSdfTextLabel() is not replaced by the object's own.
    if (m_labelWrapper->hasLabelReference())
        return;
    // Rich text is looked for first, and the widget only if there is none, so this sets at most
    // one of the two.
    m_labelWrapper->sdfText = component<RichText>();
    if (!m_labelWrapper->sdfText)
        m_labelWrapper->widget = component<Label>();
}

// Can be called again after a label has been added to the object; once a label is linked, further
// calls change nothing.
void LabelWrapperComponent::updateLabelComponentLink()
{
    linkToOwnLabel();
    if (!m_labelWrapper->hasLabelReference())
        logError("LabelWrapperComponent.updateLabelComponentLink() - Couldn't find a text label object.");
}

// Goes through labelWrapper(), so even a plain question may make the link on an inactive object.
bool LabelWrapperComponent::hasLabelReference(bool shouldWarn) const
{
    const bool hasLabel = labelWrapper()->hasLabelReference();
    if (!hasLabel && shouldWarn) {
        logWarning("LabelWrapperComponent.hasLabelReference() - Trying to change the property of a label which doesn't "
                   "have a label reference set yet!  Consider using menu option: "
                   "\"Qorvex/Assets/Add LabelWrapperComponent To All Text Labels\" to update label linkages.");
    }
    return hasLabel;
}

// Call this before touching m_labelWrapper, because the check is also what links an inactive
// object's label. Without a label it still returns the wrapper, whose getters give defaults and
// whose setters do nothing, so callers need no null test.
LabelWrapper& LabelWrapperComponent::checked() const
{
    hasLabelReference(true);
    return *m_labelWrapper;
}

void LabelWrapperComponent::forceUpdate()
{
    checked().forceUpdate();
}

std::string LabelWrapperComponent::text() const
{
    return checked().text();
}

// Virtual, like text(), so a subclass can change what is shown; code that calls labelWrapper()
// directly bypasses such an override.
void LabelWrapperComponent::setText(const std::string& text)
{
    checked().setText(text);
}

Color LabelWrapperComponent::color() const
{
    return checked().color();
}

void LabelWrapperComponent::setColor(Color color)
{
    checked().setColor(color);
}

float LabelWrapperComponent::alpha() const
{
    return checked().alpha();
}

void LabelWrapperComponent::setAlpha(float alpha)
{
    checked().setAlpha(alpha);
}

int LabelWrapperComponent::boxWidth() const
{
    return checked().boxWidth();
}

void LabelWrapperComponent::setBoxWidth(int width)
{
    checked().setBoxWidth(width);
}

int LabelWrapperComponent::boxHeight() const
{
    return checked().boxHeight();
}

void LabelWrapperComponent::setBoxHeight(int height)
{
    checked().setBoxHeight(height);
}

float LabelWrapperComponent::lineSpacing() const
{
    return checked().lineSpacing();
}

void LabelWrapperComponent::setLineSpacing(float spacing)
{
    checked().setLineSpacing(spacing);
}

TextAnchor LabelWrapperComponent::pivot() const
{
    return checked().pivot();
}

void LabelWrapperComponent::setPivot(TextAnchor pivot)
{
    checked().setPivot(pivot);
}

std::string LabelWrapperComponent::font() const
{
    return checked().font();
}

void LabelWrapperComponent::setFont(const std::string& name)
{
    checked().setFont(name);
}

// Gives -1 both for a widget label and for no label at all; the log tells which it was.
float LabelWrapperComponent::fontSize() const
{
    return checked().fontSize();
}

void LabelWrapperComponent::setFontSize(float size)
{
    checked().setFontSize(size);
}

bool LabelWrapperComponent::enableAutoSize() const
{
    return checked().enableAutoSize();
}

void LabelWrapperComponent::setEnableAutoSize(bool on)
{
    checked().setEnableAutoSize(on);
}

bool LabelWrapperComponent::isGradient() const
{
    return checked().isGradient();
}

void LabelWrapperComponent::setIsGradient(bool on)
{
    checked().setIsGradient(on);
}

Color LabelWrapperComponent::endGradientColor() const
{
    return checked().endGradientColor();
}

void LabelWrapperComponent::setEndGradientColor(Color color)
{
    checked().setEndGradientColor(color);
}

std::string LabelWrapperComponent::effectStyle() const
{
    return checked().effectStyle();
}

// Choose the style before the offset or width, because on rich text choosing one clears the other
// style's setting.
void LabelWrapperComponent::setEffectStyle(const std::string& name)
{
    checked().setEffectStyle(name);
}

Vec2 LabelWrapperComponent::shadowOffset() const
{
    return checked().shadowOffset();
}

void LabelWrapperComponent::setShadowOffset(Vec2 offset)
{
    checked().setShadowOffset(offset);
}

float LabelWrapperComponent::outlineWidth() const
{
    return checked().outlineWidth();
}

void LabelWrapperComponent::setOutlineWidth(float width)
{
    checked().setOutlineWidth(width);
}

Color LabelWrapperComponent::effectColor() const
{
    return checked().effectColor();
}

void LabelWrapperComponent::setEffectColor(Color color)
{
    checked().setEffectColor(color);
}

} // namespace casino
