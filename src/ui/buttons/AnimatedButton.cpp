/*
 * Gives a button a fixed press look and touch size by writing constants into its scale, tint and
 * touch components. setupLinks finds those components and setToDefaults writes through them, so
 * the links have to be in place first.
 */
#include "ui/buttons/AnimatedButton.h"

#include "platform/input/TouchArea.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/buttons/ButtonScale.h"

namespace casino {

REGISTER_COMPONENT(AnimatedButton, Component);

namespace {

// Shared by the scale and the tint, so both end together.
constexpr float PRESS_SECONDS = 0.05f;
constexpr float PRESSED_SCALE = 0.95f;
constexpr Color PRESSED_TINT{0.6f, 0.6f, 0.6f, 1};
constexpr float TOUCH_MARGIN = 1.5f;

} // namespace

void AnimatedButton::describe(Description<AnimatedButton>& type)
{
    type.method("setupLinks", &AnimatedButton::setupLinks)
        .method("setToDefaults", &AnimatedButton::setToDefaults)
        .field("resetNow", &AnimatedButton::resetNow)
        .field("relinkNow", &AnimatedButton::relinkNow)
        .field("buttonScale", &AnimatedButton::buttonScale)
        .field("button", &AnimatedButton::button)
        .field("spriteCollider", &AnimatedButton::spriteCollider)
        .field("sprite", &AnimatedButton::sprite);
}

void AnimatedButton::setupLinks()
{
    relinkNow = false;
    buttonScale = component<ButtonScale>();
    button = component<Button>();
    spriteCollider = component<TouchArea>();
    sprite = componentInChildren<Sprite>();
    // Only logged: setToDefaults then works on the button's own object, with a touch area of 1 by
    // 1.
    if (!sprite)
        logError("AnimatedButton -- You have no sprite in the hierarchy, please fix this.");
}

void AnimatedButton::setToDefaults()
{
    resetNow = false;
    // When the sprite sits on a child, that child alone shrinks under a press, and the touch area
    // keeps its size.
    const Ref<SceneObject> face = sprite ? sprite->sceneObject() : sceneObject();
    buttonScale->duration = PRESS_SECONDS;
    buttonScale->pressed = Vec3::one() * PRESSED_SCALE;
    buttonScale->hover = Vec3::one();
    buttonScale->tweenTarget = face->transform();

    button->duration = PRESS_SECONDS;
    button->hover = Color::white();
    button->pressed = PRESSED_TINT;
    button->tweenTarget = face;

    // The area reaches past the picture: a sprite of 200 by 80 gets 300 by 120.
    const Vec2 size = sprite ? sprite->size() * TOUCH_MARGIN : Vec2::one();
    spriteCollider->size = {size.x, size.y, 1};
}

} // namespace casino
