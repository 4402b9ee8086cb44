/*
 * Measures and copies labels, puts textures and materials on texture widgets, and sets or restores
 * the alpha of widgets. The texture functions build a fresh material on one cached shader;
 * newUIMaterial and applyUIMaterial are the two ends of that path for a caller that fills the
 * material itself, as applyUITextureFromSymbol does. Recording and restoring alphas is handed to
 * WidgetAlphas. Since fadeSceneObject overwrites alphas, the map for undoing a fade has to be
 * recorded before it.
 */
#include "core/scene/WidgetAlphas.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

const Shader* cachedGuiShader = nullptr;

} // namespace

REGISTER_RESET(WidgetExt);

void WidgetExt::resetStaticClassData()
{
    // Makes the next guiShader call look the shader up again.
    cachedGuiShader = nullptr;
}

Vec2 WidgetExt::getLabelPixelSize(const Ref<Label>& label)
{
    // A missing label measures (1, 1) rather than zero, so dividing by the result stays finite.
    if (!label)
        return Vec2::one();
    // Measuring may shrink the label, so its scale is read afterwards.
    const Vec2 printed = label->relativeSize();
    // The printed size is in multiples of the label's size: (5, 1) at a size of (20, 20) gives
    // (100, 20).
    return printed * label->size();
}

void WidgetExt::copyUILabel(const Ref<Label>& destination, const Ref<Label>& source)
{
    // Both labels must exist. The size is not copied, so the destination keeps its own.
    destination->setText(source->text());
    destination->setColor(source->color());
    destination->lineWidth = source->lineWidth;
    destination->lineHeight = source->lineHeight;
    destination->maxLineCount = source->maxLineCount;
    destination->effectStyle = source->effectStyle;
    destination->effectColor = source->effectColor;
    destination->symbolStyle = source->symbolStyle;
    destination->effectDistance = source->effectDistance;
    destination->shrinkToFit = source->shrinkToFit;
    destination->colorMode = source->colorMode;
    destination->endGradientColor = source->endGradientColor;
    destination->gradientSteps = source->gradientSteps;
    destination->gradientScale = source->gradientScale;
    destination->gradientOffset = source->gradientOffset;
    destination->setFont(source->font());
    destination->pivot = source->pivot;
    destination->lineSpacing = source->lineSpacing;
}

void WidgetExt::useSmallestFontSize(const List<Ref<Label>>& labels)
{
    // Starts above any real font size. Two passes are needed, because the smallest size is known
    // only after every label has been fitted: 30, 24 and 28 all become 24.
    float smallest = 99999;
    for (const Ref<Label>& label : labels) {
        label->fit();
        smallest = label->size().y < smallest ? label->size().y : smallest;
    }
    for (const Ref<Label>& label : labels) {
        // With shrinking left on, a later fit could take one label away from the common size.
        label->shrinkToFit = false;
        label->setSize({smallest, smallest});
    }
}

Pivot WidgetExt::sdfTextAnchorToPivot(const Ref<RichText>& text)
{
    return pivotOf(text->anchor);
}

const Shader* WidgetExt::guiShader()
{
    // While the pointer is null the lookup is repeated, so a find that gave nothing is not
    // remembered.
    if (!cachedGuiShader)
        cachedGuiShader = Shader::find("Unlit/Transparent Colored");
    return cachedGuiShader;
}

void WidgetExt::applyUITexture(const Ref<TextureWidget>& widget, const Shared<Texture>& texture)
{
    // The material goes on first, because the last step fetches it back through the widget.
    widget->setMaterial(makeShared<Material>(guiShader()));
    widget->setMainTexture(texture);
    widget->material()->setMainTexture(texture);
}

Shared<Material> WidgetExt::newUIMaterial()
{
    return makeShared<Material>(guiShader());
}

void WidgetExt::applyUIMaterial(const Ref<TextureWidget>& widget, const Shared<Material>& material, bool mapsUVs)
{
    widget->setMaterial(material);
    // The rectangle is x, y, width, height: offset (0.5, 0) with scale (0.5, 1) shows the right
    // half of the texture. When the material maps the UVs, the widget's old rectangle stays.
    if (!mapsUVs) {
        const Vec2 offset = material->mainTextureOffset;
        widget->uvRect = {offset.x, offset.y, material->mainTextureScale.x, material->mainTextureScale.y};
    }
}

void WidgetExt::fadeSceneObject(const Ref<SceneObject>& object, float alpha)
{
    if (object)
        fadeSceneObject(object->componentsInChildren<Widget>(), alpha);
}

void WidgetExt::fadeSceneObject(const List<Ref<Widget>>& widgets, float alpha)
{
    // Every widget gets the same alpha, so differences between them are lost. Empty entries are
    // skipped, and an alpha of 1.2 counts as 1.
    for (const Ref<Widget>& widget : widgets) {
        if (widget)
            widget->setAlpha(clamp01(alpha));
    }
}

WidgetExt::AlphaMap WidgetExt::getAlphaValueMapForSceneObject(const Ref<SceneObject>& object)
{
    return WidgetAlphas::record(object);
}

void WidgetExt::restoreAlphaValuesToSceneObjectFromMap(
    const Ref<SceneObject>& object, const AlphaMap& alphaMap, float multiplier)
{
    WidgetAlphas::restore(object, alphaMap, multiplier);
}

Routine WidgetExt::restoreAlphaValuesToSceneObjectFromMapOverTime(
    Ref<SceneObject> object, AlphaMap alphaMap, float duration)
{
    return WidgetAlphas::restoreOverTime(std::move(object), std::move(alphaMap), duration);
}

void WidgetExt::resetUIImageButton(const Ref<ImageButton>& button)
{
    // A button that has never been shown has not yet taken its normal picture from its sprite.
    if (button->target && !button->normalSprite.empty())
        button->target->setSpriteName(button->normalSprite);
}

void WidgetExt::checkParents(const Ref<Transform>& parent)
{
    for (const Ref<Widget>& widget : parent->componentsInChildren<Widget>())
        widget->parentHasChanged();
}

} // namespace casino
