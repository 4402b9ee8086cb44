#include "platform/animation/Paint.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"

namespace platform {

Paint::Paint(Ref<Component> component)
    : component(std::move(component))
{
}

List<Paint> Paint::within(const Ref<SceneObject>& object)
{
    List<Paint> paints;
    for (const Ref<Component>& component : object->componentsInChildren<Component>(Include::Inactive)) {
        if (component.is<Widget>() || component.is<RichText>() || component.is<Renderer>())
            paints.push_back(Paint(component));
    }
    return paints;
}

Color Paint::color() const
{
    if (const auto widget = component.as<Widget>())
        return widget->color();
    if (const auto text = component.as<RichText>())
        return text->color();
    if (const auto renderer = component.as<Renderer>())
        return renderer->sharedMaterial()->color();
    return Color::white();
}

void Paint::setColor(Color color) const
{
    if (const auto widget = component.as<Widget>())
        widget->setColor(color);
    else if (const auto text = component.as<RichText>())
        text->setColor(color);
    else if (const auto renderer = component.as<Renderer>())
        renderer->material()->setColor(color);
}

} // namespace platform
