#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class ButtonScale;
class Sprite;
class TouchArea;
} // namespace platform

namespace casino {

/// An authoring aid that gives a button the standard press effects. It does nothing unless it is called.
class AnimatedButton : public Component {
public:
    static void describe(Description<AnimatedButton>& type);

    void setupLinks();
    void setToDefaults();

    bool resetNow = false;
    bool relinkNow = false;
    Ref<ButtonScale> buttonScale;
    Ref<Button> button;
    Ref<TouchArea> spriteCollider;
    Ref<Sprite> sprite;
};

} // namespace casino
