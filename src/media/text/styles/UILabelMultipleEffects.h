#pragma once

#include "platform/math/Color.h"
#include "platform/widgets/Label.h"

namespace platform {
struct WidgetGeometry;
} // namespace platform

namespace casino {

/// A label with a second effect, such as a shadow under its outline.
class UILabelMultipleEffects : public Label {
public:
    static void describe(Description<UILabelMultipleEffects>& type);

    void fill(WidgetGeometry& geometry) override;

    Label::Effect effectStyle2 = Label::Effect::None;
    Color effectColor2 = Color::black();
    Vec2 effectDistance2 = Vec2::one();
};

} // namespace casino
