/*
 * Gives widget labels and SDF rich text one set of properties. The getters and setters look for a
 * widget first, then for rich text, and otherwise return a default or do nothing. Where the two
 * renderers store a property differently, the value is converted on the way: box sizes and line
 * spacing between int and float, pivots between two enums, and effects between a named style and
 * the settings of an SDF underlay.
 */
#include "media/text/LabelWrapper.h"

#include "media/text/SdfTextFontLoader.h"
#include "platform/base/Strings.h"
#include "platform/templates/Description.h"
#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "ui/AtlasSwap.h"
#include "ui/WidgetExt.h"
#include "ui/text/SdfTextExtensionFunctions.h"

namespace casino {

namespace {

using SdfText = SdfTextExtensionFunctions;

void reportUnsupported(const std::string& operation)
{
    logError("LabelWrapper." + operation
        + " was not made for widget labels, because widget font sizes don't convert to SDF font sizes.");
}

// Gives the lower-case names that effectStyle() promises, with None as an empty string.
std::string nameOf(Label::Effect effect)
{
    return effect == Label::Effect::None ? "" : toLower(enumName(effect));
}

} // namespace

void LabelWrapper::describe(Description<LabelWrapper>& type)
{
    type.field("widget", &LabelWrapper::widget).field("sdfText", &LabelWrapper::sdfText);
}

LabelWrapper::LabelWrapper(Ref<Label> widget)
    : widget(std::move(widget))
{
}

LabelWrapper::LabelWrapper(Ref<RichText> sdfText)
    : sdfText(std::move(sdfText))
{
}

// Members are set in the order of their declaration, widget before sdfText. The test therefore
// reads the sdfText parameter before it is moved from; declaring the members the other way round
// would break it.
LabelWrapper::LabelWrapper(Ref<RichText> sdfText, Ref<Label> widget)
    : widget(sdfText ? nullptr : std::move(widget))
    , sdfText(std::move(sdfText))
{
}

Ref<SceneObject> LabelWrapper::sceneObject() const
{
    if (widget)
        return widget->sceneObject();
    return sdfText ? sdfText->sceneObject() : nullptr;
}

// Needs a label: an empty wrapper has no scene object to ask, so check hasLabelReference() first.
Ref<Transform> LabelWrapper::transform() const
{
    return sceneObject()->transform();
}

// This wrapper's own renderer decides which copy is made, and the other's handle of the same kind
// is passed on unchecked.
void LabelWrapper::copySettings(const Shared<LabelWrapper>& other)
{
    if (sdfText)
        SdfText::copySettings(sdfText, other->sdfText);
    else if (widget)
        WidgetExt::copyUILabel(widget, other->widget);
}

// Compares the identity of the labels and not their contents. Two empty wrappers do not match.
bool LabelWrapper::matchesLabel(const Shared<LabelWrapper>& other) const
{
    return (widget && widget == other->widget) || (sdfText && sdfText == other->sdfText);
}

void LabelWrapper::forceUpdate()
{
    if (widget)
        reportUnsupported("forceUpdate");
    else if (sdfText)
        sdfText->forceUpdate();
}

std::string LabelWrapper::text() const
{
    if (widget)
        return widget->text();
    return sdfText ? sdfText->text() : "";
}

void LabelWrapper::setText(const std::string& text)
{
    if (widget)
        widget->setText(text);
    else if (sdfText)
        sdfText->setText(text);
}

Color LabelWrapper::color() const
{
    if (widget)
        return widget->color();
    return sdfText ? sdfText->color() : Color::black();
}

void LabelWrapper::setColor(Color color)
{
    if (widget)
        widget->setColor(color);
    else if (sdfText)
        sdfText->setColor(color);
}

float LabelWrapper::alpha() const
{
    if (widget)
        return widget->alpha();
    return sdfText ? sdfText->alpha() : 1;
}

void LabelWrapper::setAlpha(float alpha)
{
    if (widget)
        widget->setAlpha(alpha);
    else if (sdfText)
        sdfText->setAlpha(alpha);
}

// Rich text keeps its box as floats, and the cast cuts off the fraction: a width of 120.7 reads as
// 120.
int LabelWrapper::boxWidth() const
{
    if (widget)
        return widget->lineWidth;
    return sdfText ? static_cast<int>(sdfText->boxSize.x) : 0;
}

void LabelWrapper::setBoxWidth(int width)
{
    if (widget)
        widget->lineWidth = width;
    else if (sdfText)
        sdfText->boxSize.x = static_cast<float>(width);
}

int LabelWrapper::boxHeight() const
{
    if (widget)
        return widget->lineHeight;
    return sdfText ? static_cast<int>(sdfText->boxSize.y) : 0;
}

void LabelWrapper::setBoxHeight(int height)
{
    if (widget)
        widget->lineHeight = height;
    else if (sdfText)
        sdfText->boxSize.y = static_cast<float>(height);
}

float LabelWrapper::lineSpacing() const
{
    if (widget)
        return static_cast<float>(widget->lineSpacing);
    return sdfText ? sdfText->lineSpacing : 0;
}

// A widget stores whole numbers, so 2.9 is kept as 2 and reads back as 2, while rich text keeps
// the fraction.
void LabelWrapper::setLineSpacing(float spacing)
{
    if (widget)
        widget->lineSpacing = static_cast<int>(spacing);
    else if (sdfText)
        sdfText->lineSpacing = spacing;
}

TextAnchor LabelWrapper::pivot() const
{
    // The cast relies on Pivot and TextAnchor numbering their nine shared positions alike. A
    // widget pivot past BottomRight has no counterpart and reads as Middle.
    if (widget)
        return widget->pivot > Pivot::BottomRight ? TextAnchor::Middle : static_cast<TextAnchor>(widget->pivot);
    return sdfText ? sdfText->anchor : TextAnchor::TopLeft;
}

void LabelWrapper::setPivot(TextAnchor pivot)
{
    // Only the anchors from TopLeft up to, but not including, Custom can be turned into a Pivot. A
    // widget ignores any other, while rich text keeps its alignment and still takes the anchor.
    const bool isOneOfNine = pivot >= TextAnchor::TopLeft && pivot < TextAnchor::Custom;
    if (widget) {
        if (isOneOfNine)
            widget->pivot = pivotOf(pivot);
    } else if (sdfText) {
        sdfText->setAlignment(isOneOfNine ? pivotOf(pivot) : sdfText->alignment());
        // Written after setAlignment(), so the anchor ends up as the one asked for whatever that
        // call does to it.
        sdfText->anchor = pivot;
    }
}

std::string LabelWrapper::font() const
{
    if (widget)
        return widget->font()->name();
    return sdfText ? sdfText->font()->name() : "";
}

// The same name is looked up in a different place for each renderer, so a font must be known to
// the one in use.
void LabelWrapper::setFont(const std::string& name)
{
    if (widget)
        widget->setFont(AtlasSwap::getFont(name));
    else if (sdfText)
        sdfText->setFont(SdfTextFontLoader::getFont(name));
}

// A result of -1 means that there is no usable size, either because the label is a widget or
// because there is no label. Don't feed it back into a calculation.
float LabelWrapper::fontSize() const
{
    if (widget) {
        reportUnsupported("fontSize");
        return -1;
    }
    return sdfText ? sdfText->fontSize() : -1;
}

void LabelWrapper::setFontSize(float size)
{
    if (widget)
        reportUnsupported("fontSize");
    else if (sdfText)
        sdfText->setFontSize(size);
}

bool LabelWrapper::enableAutoSize() const
{
    if (widget)
        return widget->shrinkToFit;
    return sdfText && sdfText->autoSize;
}

void LabelWrapper::setEnableAutoSize(bool on)
{
    if (widget)
        widget->shrinkToFit = on;
    else if (sdfText)
        sdfText->autoSize = on;
}

bool LabelWrapper::isGradient() const
{
    if (widget)
        return widget->colorMode == Label::ColorMode::Gradient;
    return sdfText && sdfText->isGradient();
}

void LabelWrapper::setIsGradient(bool on)
{
    if (widget)
        widget->colorMode = on ? Label::ColorMode::Gradient : Label::ColorMode::Solid;
    else if (sdfText)
        sdfText->setIsGradient(on);
}

// For rich text the bottom left corner stands for the whole lower edge, which fits the vertical
// gradient that setEndGradientColor() makes.
Color LabelWrapper::endGradientColor() const
{
    if (widget)
        return widget->endGradientColor;
    return sdfText ? sdfText->gradient().bottomLeft : Color::white();
}

void LabelWrapper::setEndGradientColor(Color color)
{
    // A widget stores the end colour alone. Rich text needs all its corners, so the text's present
    // colour, at full alpha, is built in as the other end. Set the colour before the end colour if
    // both change.
    if (widget)
        widget->endGradientColor = color;
    else if (sdfText)
        sdfText->setGradient(CornerColors::vertical(sdfText->color().withAlpha(1), color));
}

// Rich text stores no style name, so it is worked out from the underlay, with the offset tested
// first. An offset of (2, -2) gives "shadow" even if the dilate is 0.3; a zero offset with that
// dilate gives "outline"; zero for both gives an empty string.
std::string LabelWrapper::effectStyle() const
{
    if (widget)
        return nameOf(widget->effectStyle);
    if (!sdfText || !SdfText::isUnderlayEnabled(sdfText))
        return {};
    if (SdfText::getUnderlayOffset(sdfText) != Vec2::zero())
        return nameOf(Label::Effect::Shadow);
    return nameOf(SdfText::getUnderlayDilate(sdfText) != 0 ? Label::Effect::Outline : Label::Effect::None);
}

void LabelWrapper::setEffectStyle(const std::string& name)
{
    // An unknown name counts as None instead of failing.
    const Label::Effect effect = enumFromName<Label::Effect>(name, true).value_or(Label::Effect::None);
    if (widget) {
        widget->effectStyle = effect;
    } else if (sdfText && effect != Label::Effect::None) {
        SdfText::enableUnderlay(sdfText, true);
        // Clears the setting that belongs to the other style, since effectStyle() tells them apart
        // by it: an old offset would make an outline read as a shadow. The outline reads back as
        // "outline" once its width is not zero.
        if (effect == Label::Effect::Outline)
            SdfText::setUnderlayOffset(sdfText, Vec2::zero());
        else
            SdfText::setUnderlayDilate(sdfText, 0);
    }
}

Vec2 LabelWrapper::shadowOffset() const
{
    if (widget)
        return widget->effectDistance;
    return sdfText ? SdfText::getUnderlayOffset(sdfText) : Vec2::zero();
}

// On rich text, an offset other than zero also turns an enabled outline into a shadow, as
// effectStyle() sees it.
void LabelWrapper::setShadowOffset(Vec2 offset)
{
    if (widget)
        widget->effectDistance = offset;
    else if (sdfText)
        SdfText::setUnderlayOffset(sdfText, offset);
}

float LabelWrapper::outlineWidth() const
{
    if (widget)
        return widget->effectDistance.x;
    return sdfText ? SdfText::getUnderlayDilate(sdfText) : 0;
}

// A widget has one distance for both effects, so a width of 2 also makes shadowOffset() return (2,
// 2). Rich text keeps width and offset apart.
void LabelWrapper::setOutlineWidth(float width)
{
    if (widget)
        widget->effectDistance = {width, width};
    else if (sdfText)
        SdfText::setUnderlayDilate(sdfText, width);
}

Color LabelWrapper::effectColor() const
{
    if (widget)
        return widget->effectColor;
    return sdfText ? SdfText::getUnderlayColor(sdfText) : Color::black();
}

void LabelWrapper::setEffectColor(Color color)
{
    if (widget)
        widget->effectColor = color;
    else if (sdfText)
        SdfText::setUnderlayColor(sdfText, color);
}

} // namespace casino
