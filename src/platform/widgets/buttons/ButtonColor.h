#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {

/// Tints a widget while its own object is hovered or pressed.
class ButtonColor : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ButtonColor>& type);

    /// The colour at rest: the target's own, unless set.
    Color defaultColor();
    void setDefaultColor(Color color) { m_defaultColor = color; }

    virtual void OnPress(bool isPressed);
    virtual void OnHover(bool isOver);

    /// The object of a widget, rich text or renderer; its own object unless set.
    Ref<SceneObject> tweenTarget;
    /// These multiply the default colour.
    Color hover;
    Color pressed{0.6f, 0.6f, 0.6f, 1};
    float duration = 0.05f;

protected:
    void onStart() override;
    void onDisable() override;

    virtual Color restingTint() { return Color::white(); }
    void tintTo(Color tint, float seconds);

private:
    const Ref<SceneObject>& target();

    std::optional<Color> m_defaultColor;
    Color m_untintedColor;
    Color m_tint;
};

} // namespace platform
