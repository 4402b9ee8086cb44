#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/GradientStep.h"
#include "platform/widgets/Label.h"

namespace platform {
class Font;
} // namespace platform

namespace casino {

/// The look of a widget label, which stylers hand to their labels.
class UILabelStyle : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UILabelStyle>& type);

    /// Sets all but the font, whose change must come last.
    void applyColors(Label& label) const;
    void applyFont(Label& label) const;

    Shared<Font> font;
    Color color;
    Label::Effect effect = Label::Effect::None;
    float effectDistanceX = 0;
    float effectDistanceY = 0;
    Color effectColor = Color::black();
    Label::ColorMode colorMode = Label::ColorMode::Solid;
    Color endGradientColor;
    List<GradientStep> gradientSteps;
    std::string notes;
};

} // namespace casino
