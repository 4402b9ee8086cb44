#pragma once

#include "platform/math/Color.h"
#include "platform/render/Drawable.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/PanelLink.h"
#include "platform/widgets/Pivot.h"

namespace platform {

class Material;
struct WidgetGeometry;

/// The base of sprites, textures and labels. A widget's size is its transform's local scale.
class Widget : public casino::RuxoCoroutineBehaviour, public Drawable {
public:
    static void describe(Description<Widget>& type);

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    float alpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }

    /// Empty for plain alpha blending.
    const Shared<Material>& material() const { return m_material; }
    void setMaterial(Shared<Material> material) { m_material = std::move(material); }

    /// The x and y of the local scale.
    Vec2 size() const;
    void setSize(Vec2 size);
    /// What it covers before that scale: 1 by 1, except for a label.
    virtual Vec2 relativeSize() { return Vec2::one(); }
    /// The same as a rectangle around the pivot.
    Rect localRect() { return rectAround(pivot, relativeSize()); }

    /// Gives it its natural size, and a whole position.
    virtual void makePixelPerfect();
    /// Drops whatever it has worked out and kept. Changes of its own fields are noticed without this.
    virtual void markChanged() {}
    /// Has it look for its panel again.
    void parentHasChanged() { m_panel.forget(); }
    /// The nearest on or above its object, if any.
    Ref<Panel> panel() { return m_panel.find(*this); }

    /// Appends the quads to draw, coloured with color(). The panels' alpha is applied afterwards.
    virtual void fill(WidgetGeometry& geometry) = 0;
    void draw(DrawList& list) override;

    Pivot pivot = Pivot::Center;
    /// Among widgets at the same z, the deeper one is drawn on top.
    int depth = 0;

protected:
    void onParentChanged() override { parentHasChanged(); }
    virtual Shared<Material> drawingMaterial() { return m_material; }

private:
    Color m_color;
    Shared<Material> m_material;
    PanelLink m_panel;
};

} // namespace platform
