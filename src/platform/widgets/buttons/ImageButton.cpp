/*
 * Chooses a sprite's picture and shade from the state of the button each time something may have
 * changed it. updateImage() ranks the states, with disabled before pressed and pressed before
 * hovered, and show() applies the result. The unshaded colour is stored only while a shade is on,
 * so at other times the sprite's colour can be changed freely.
 */
#include "platform/widgets/buttons/ImageButton.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiCamera.h"

namespace platform {

namespace {

// Colour factors for states that show the normal picture. Any other picture is shown unshaded.
constexpr float pressedShade = 0.75f;
constexpr float disabledShade = 0.5f;

} // namespace

REGISTER_COMPONENT(ImageButton, casino::RuxoCoroutineBehaviour);

void ImageButton::describe(Description<ImageButton>& type)
{
    type.field("target", &ImageButton::target)
        .field("normalSprite", &ImageButton::normalSprite)
        .field("hoverSprite", &ImageButton::hoverSprite)
        .field("pressedSprite", &ImageButton::pressedSprite)
        .field("disabledSprite", &ImageButton::disabledSprite)
        .field("overrideMakePixelPerfect", &ImageButton::overrideMakePixelPerfect)
        .method("OnPress", &ImageButton::OnPress)
        .method("OnHover", &ImageButton::OnHover);
}

void ImageButton::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    updateImage();
}

void ImageButton::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    // Only the flag is cleared here. The picture follows when onEnable() calls updateImage().
    m_isPressed = false;
}

bool ImageButton::isClickable() const
{
    const Ref<TouchArea> area = component<TouchArea>();
    return area && area->isEnabled();
}

void ImageButton::setClickable(bool clickable)
{
    const Ref<TouchArea> area = component<TouchArea>();
    // Without a touch area the call has no effect, and isClickable() stays false.
    if (!area || area->isEnabled() == clickable)
        return;
    area->setEnabled(clickable);
    updateImage();
}

void ImageButton::OnPress(bool isPressed)
{
    m_isPressed = isPressed;
    updateImage();
}

void ImageButton::OnHover(bool)
{
    updateImage();
}

void ImageButton::updateImage()
{
    if (!target)
        target = componentInChildren<Sprite>(Include::Inactive);
    if (!target)
        return;
    // Has to come before the first show(), which may put another state's picture on the sprite.
    // Read after that, the name would be taken for the normal one.
    if (normalSprite.empty())
        normalSprite = target->spriteName();

    if (const Ref<TouchArea> area = component<TouchArea>(); area && !area->isEnabled())
        show(disabledSprite, disabledShade);
    else if (m_isPressed)
        show(pressedSprite, pressedShade);
    else
        show(UiCamera::isHighlighted(sceneObject()) ? hoverSprite : normalSprite, 1);
}

void ImageButton::show(const std::string& spriteName, float shade)
{
    const std::string& name = spriteName.empty() ? normalSprite : spriteName;
    if (name != target->spriteName()) {
        // The sizes are compared around the change, so pictures of equal natural size leave the
        // sprite's present size alone.
        const Vec2 sizeBefore = target->naturalSize();
        target->setSpriteName(name);
        if (!overrideMakePixelPerfect && target->naturalSize() != sizeBefore)
            target->makePixelPerfect();
    }

    // The alpha is left to whatever is fading the button.
    const bool isShaded = name == normalSprite && shade < 1;
    // Stored once, when shading begins, so that shades do not multiply. A channel of 0.8 goes to
    // 0.6 when pressed and then to 0.4 when disabled, not to 0.3.
    if (isShaded && !m_unshadedColor)
        m_unshadedColor = target->color();
    // Runs once more as a shade ends, with factor 1, to put the stored colour back before it is
    // dropped below.
    if (m_unshadedColor)
        target->setColor((*m_unshadedColor * (isShaded ? shade : 1)).withAlpha(target->alpha()));
    if (!isShaded)
        m_unshadedColor.reset();
}

} // namespace platform
