#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class UILabelMultipleEffects;
class UILabelMultipleEffectsStyle;

/// Gives a label with two effects a style.
class UILabelMultipleEffectsStyler : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UILabelMultipleEffectsStyler>& type);

    /// Without a style, applies the current one.
    void updateStyle(const Ref<UILabelMultipleEffectsStyle>& newStyle = nullptr);

    Ref<UILabelMultipleEffectsStyle> style;
    Ref<UILabelMultipleEffects> label;

protected:
    void onCreate() override;
};

} // namespace casino
