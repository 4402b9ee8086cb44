#pragma once

#include "media/text/styles/UILabelStyle.h"
#include "platform/math/Color.h"
#include "platform/widgets/Label.h"

namespace casino {

/// The look of a label with two effects.
class UILabelMultipleEffectsStyle : public UILabelStyle {
public:
    static void describe(Description<UILabelMultipleEffectsStyle>& type);

    Label::Effect effect2 = Label::Effect::None;
    float effectDistanceX2 = 0;
    float effectDistanceY2 = 0;
    Color effectColor2 = Color::black();
};

} // namespace casino
