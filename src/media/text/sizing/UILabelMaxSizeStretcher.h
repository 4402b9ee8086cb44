#pragma once

#include "media/text/sizing/StretchDirection.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

/// Limits a widget label's lines to the size of a sprite.
class UILabelMaxSizeStretcher : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UILabelMaxSizeStretcher>& type);

    Ref<Label> label;
    Ref<Sprite> targetSprite;
    StretchDirection direction = StretchDirection::WIDTH;
    Vec2 pixelOffset;

protected:
    void update() override;
};

} // namespace casino
