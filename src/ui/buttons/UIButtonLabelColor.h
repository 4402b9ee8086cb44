#pragma once

#include "platform/math/Color.h"
#include "platform/widgets/buttons/ButtonColor.h"

namespace casino {

/// A press effect that also changes the colour of a label's outline or shadow.
class UIButtonLabelColor : public ButtonColor {
public:
    static void describe(Description<UIButtonLabelColor>& type);

    void OnPress(bool isPressed) override;
    void OnHover(bool isOver) override;

    Color effectHover{0.6f, 1, 0.2f, 1};
    Color effectPressed = Color::grey();

protected:
    void onStart() override;

private:
    void tweenEffectTo(Color color);

    Color mEffectColor;
};

} // namespace casino
