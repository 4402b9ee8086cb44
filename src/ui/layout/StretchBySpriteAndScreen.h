#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Makes a sprite as wide as the part of the screen that another sprite leaves free.
class StretchBySpriteAndScreen : public Component {
public:
    static void describe(Description<StretchBySpriteAndScreen>& type);

    Ref<Sprite> stretchSprite;
    Ref<Sprite> offsetSprite;
    int pixelOffset = 0;

protected:
    void update() override;
};

} // namespace casino
