#pragma once

#include "platform/widgets/buttons/ButtonColor.h"

namespace platform {

/// A colour effect that can also be switched off, which greys it and disables its touch area.
class Button : public ButtonColor {
public:
    static void describe(Description<Button>& type);

    bool isClickable() const;
    void setClickable(bool clickable);

    /// Looks clickable at once, whether or not it is, until its state next changes.
    void showEnabledColor() { tintTo(Color::white(), 0); }

    /// A button is switched with setClickable(); the component's own flag would leave it taking clicks.
    bool isEnabled() const = delete;
    void setEnabled(bool) = delete;

    /// Multiplies the default colour.
    Color disabledColor = Color::grey();

protected:
    void onEnable() override;
    Color restingTint() override;
};

} // namespace platform
