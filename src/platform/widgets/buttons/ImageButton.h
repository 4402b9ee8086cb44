#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {

class Sprite;

/// Swaps a sprite's picture as it is hovered, pressed and switched off. A state without a picture of its own shows the
/// normal one, darkened when pressed and greyed when off.
class ImageButton : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ImageButton>& type);

    /// The state of its touch area.
    bool isClickable() const;
    void setClickable(bool clickable);

    /// A button is switched with setClickable(); the component's own flag would leave it taking clicks.
    bool isEnabled() const = delete;
    void setEnabled(bool) = delete;

    /// Shows the picture of the present state, as is needed after changing the names.
    void updateImage();
    void OnPress(bool isPressed);
    void OnHover(bool isOver);

    /// The first sprite on or under its object unless set.
    Ref<Sprite> target;
    /// The target's own picture unless set.
    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    /// Keeps the sprite's size when it changes to a picture of another size.
    bool overrideMakePixelPerfect = false;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void show(const std::string& spriteName, float shade);

    bool m_isPressed = false;
    std::optional<Color> m_unshadedColor;
};

} // namespace platform
