/*
 * Fades and clips a drawing style by passing it from a panel to the next one above, until none is
 * left. On the way each multiplies its alpha into the tint, and one that clips narrows the clip to
 * what both share. Creating or destroying a panel raises a shared counter, which tells the
 * remembered links between panels to search again.
 */
#include "platform/widgets/Panel.h"

#include "platform/math/Bounds.h"
#include "platform/math/Scalar.h"
#include "platform/render/DrawList.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widget.h"

#include <algorithm>

namespace platform {

namespace {

int revision = 0;

Rect intersection(Rect a, Rect b)
{
    const Vec2 min{std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin())};
    const Vec2 max{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    // Areas that don't meet give an empty one, not a negative size: x 0..10 and 20..30 give min
    // 20, max 10, raised to 20.
    return Rect::between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

} // namespace

REGISTER_COMPONENT(Panel, casino::RuxoCoroutineBehaviour);

void Panel::describe(Description<Panel>& type)
{
    type.field("alpha", &Panel::m_alpha)
        .field("clipCenter", &Panel::clipCenter)
        .field("clipSize", &Panel::clipSize)
        .method("setAlpha", &Panel::setAlpha);
}

int Panel::populationRevision()
{
    return revision;
}

void Panel::onCreate()
{
    ++revision;
}

void Panel::onDestroy()
{
    ++revision;
}

void Panel::setAlpha(float alpha)
{
    m_alpha = clamp01(alpha);
}

Ref<Panel> Panel::outerPanel()
{
    // Starts at the parent, since a search from its own object would find this panel and applyTo()
    // would never end.
    const Ref<Transform>& parent = transform()->parent();
    return parent ? m_outerPanel.find(*parent) : nullptr;
}

Rect Panel::worldClipRect() const
{
    Bounds box{transform()->toWorld(Vec3::from(clipCenter)), {}};
    // A turned panel clips to the upright box around its four corners.
    for (const Pivot corner : {Pivot::TopLeft, Pivot::TopRight, Pivot::BottomLeft, Pivot::BottomRight})
        box.include(transform()->toWorld(Vec3::from(pointOf(clipRect(), corner))));
    return Rect::between(box.min().xy(), box.max().xy());
}

bool Panel::shows(Vec3 worldPoint)
{
    DrawStyle style;
    applyTo(style);
    return !style.clip || style.clip->contains(worldPoint.xy());
}

void Panel::applyTo(DrawStyle& style)
{
    style.tint.a *= m_alpha;
    if (clips())
        style.clip = style.clip ? intersection(*style.clip, worldClipRect()) : worldClipRect();
    if (const Ref<Panel> outer = outerPanel())
        outer->applyTo(style);
}

List<Ref<Widget>> Panel::widgets()
{
    List<Ref<Widget>> own = componentsInChildren<Widget>();
    std::erase_if(own, [this](const Ref<Widget>& widget) { return widget->panel() != this; });
    return own;
}

} // namespace platform
