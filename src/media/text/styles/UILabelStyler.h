#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class UILabelStyle;

/// Gives a label a style, which code can swap to grey it out or highlight it.
class UILabelStyler : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UILabelStyler>& type);

    /// Without a style, applies the current one.
    void updateStyle(const Ref<UILabelStyle>& newStyle = nullptr);
    /// Gives a label's styler the style and applies it; a label without a styler keeps its look.
    static void restyle(const Ref<Label>& label, const Ref<UILabelStyle>& newStyle);

    Ref<UILabelStyle> style;
    Ref<Label> label;
    bool dimIfNotFacebook = false;

protected:
    void onCreate() override;
};

} // namespace casino
