#include "core/scene/CommonSceneObject.h"

#include "core/scene/CommonRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/Anchor.h"

namespace casino {

void CommonSceneObject::alphaSceneObject(Object sceneObject, float alpha, const Objects& objectsToIgnore)
{
    alphaSceneObject(sceneObject->componentsInChildren<Renderer>(Include::Inactive), alpha, objectsToIgnore);
}

void CommonSceneObject::alphaSceneObject(
    const List<Ref<Renderer>>& renderers, float alpha, const Objects& objectsToIgnore)
{
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer && !objectsToIgnore.contains(renderer->sceneObject()))
            CommonRenderer::alphaRenderer(renderer, alpha);
    }
}

void CommonSceneObject::alphaUISceneObject(Object sceneObject, float alpha)
{
    alphaUISceneObject(
        sceneObject->componentsInChildren<Widget>(), sceneObject->componentsInChildren<RichText>(), alpha);
}

void CommonSceneObject::alphaUISceneObject(
    const List<Ref<Widget>>& widgets, const List<Ref<RichText>>& labels, float alpha)
{
    for (const Ref<Widget>& widget : widgets) {
        if (widget)
            widget->setAlpha(alpha);
    }
    for (const Ref<RichText>& label : labels) {
        if (label)
            label->setAlpha(alpha);
    }
}

void CommonSceneObject::colorSceneObject(Object sceneObject, Color color, int ignoreMask)
{
    if (!sceneObject)
        return logWarning("ERROR: Common.ColorSceneObject(...) failed because sceneObject is null");
    for (const Ref<Renderer>& renderer : sceneObject->componentsInChildren<Renderer>(Include::Inactive))
        CommonRenderer::colorRenderer(renderer, color, ignoreMask);
}

void CommonSceneObject::colorUISceneObject(Object sceneObject, Color color, bool shouldMultiply)
{
    for (const Ref<Widget>& widget : sceneObject->componentsInChildren<Widget>(Include::Inactive))
        colorUIWidget(widget, shouldMultiply ? widget->color() * color : color);
}

void CommonSceneObject::colorUIWidget(const Ref<Widget>& widget, Color color)
{
    if (widget)
        widget->setColor(color.withAlpha(widget->alpha()));
}

void CommonSceneObject::swapShader(Object sceneObject, std::string_view fromShader, const std::string& toShader)
{
    const Shader* replacement = Shader::find(toShader);
    if (!replacement)
        return logWarning("The desired replacement shader does not exist: " + toShader);

    for (const Ref<Renderer>& renderer : sceneObject->componentsInChildren<Renderer>(Include::Inactive)) {
        for (const Shared<Material>& material : renderer->materials()) {
            if (material && material->shader()->name == fromShader)
                material->setShader(replacement);
        }
    }
}

CommonSceneObject::AnchorMap CommonSceneObject::getUIAnchorEnabledMapForSceneObject(Object sceneObject)
{
    AnchorMap map;
    for (const Ref<Anchor>& anchor : sceneObject->componentsInChildren<Anchor>(Include::Inactive))
        map[anchor] = anchor->isEnabled();
    return map;
}

void CommonSceneObject::disableUIAnchorsForSceneObject(Object sceneObject)
{
    for (const Ref<Anchor>& anchor : sceneObject->componentsInChildren<Anchor>(Include::Inactive))
        anchor->setEnabled(false);
}

void CommonSceneObject::restoreUIAnchorActiveMapToSceneObject(Object sceneObject, const AnchorMap& anchorEnabledMap)
{
    for (const Ref<Anchor>& anchor : sceneObject->componentsInChildren<Anchor>(Include::Inactive)) {
        if (const bool* wasEnabled = anchorEnabledMap.find(anchor))
            anchor->setEnabled(*wasEnabled);
    }
}

} // namespace casino
