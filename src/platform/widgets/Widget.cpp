#include "platform/widgets/Widget.h"

#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetGeometry.h"

#include <cmath>

namespace platform {

REGISTER_COMPONENT(Widget, casino::RuxoCoroutineBehaviour);

void Widget::describe(Description<Widget>& type)
{
    type.field("color", &Widget::m_color)
        .field("pivot", &Widget::pivot)
        .field("depth", &Widget::depth)
        .field("material", &Widget::m_material)
        .method("setAlpha", &Widget::setAlpha);
}

Vec2 Widget::size() const
{
    return transform()->localScale().xy();
}

void Widget::setSize(Vec2 size)
{
    transform()->setLocalScale(Vec3::from(size, 1));
}

void Widget::makePixelPerfect()
{
    const Vec3 position = transform()->localPosition();
    transform()->setLocalPosition({std::round(position.x), std::round(position.y), position.z});
}

void Widget::draw(DrawList& list)
{
    DrawStyle style{.toWorld = transform()->localToWorld(), .material = drawingMaterial(), .depth = depth};
    if (const Ref<Panel> owner = panel())
        owner->applyTo(style);
    if (alpha() <= 0 || style.tint.a <= 0)
        return;

    // Kept from widget to widget for its memory alone; it is emptied before a fill that may have failed midway, and
    // after, so as not to hold on to the textures.
    static WidgetGeometry geometry;
    geometry.clear();
    fill(geometry);
    geometry.submit(list, style);
    geometry.clear();
}

} // namespace platform
