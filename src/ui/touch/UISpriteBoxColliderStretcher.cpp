/*
 * Copies the sprite's size to the touch area only when it differs from the size last seen, so
 * nothing is written while the sprite keeps its size.
 */
#include "ui/touch/UISpriteBoxColliderStretcher.h"

#include "platform/input/TouchArea.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(UISpriteBoxColliderStretcher, Component);

void UISpriteBoxColliderStretcher::describe(Description<UISpriteBoxColliderStretcher>& type)
{
    type.field("sprite", &UISpriteBoxColliderStretcher::sprite)
        .field("collider", &UISpriteBoxColliderStretcher::collider);
}

void UISpriteBoxColliderStretcher::update()
{
    // The null checks come first, so lastSize stays untouched until both references are set.
    if (sprite && collider && std::exchange(lastSize, sprite->size()) != sprite->size())
        collider->size = Vec3::from(lastSize);
}

} // namespace casino
