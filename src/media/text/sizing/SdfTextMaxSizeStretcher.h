#pragma once

#include "core/Prelude.h"
#include "media/text/sizing/StretchDirection.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// Keeps a rich text's box the size of a sprite.
class SdfTextMaxSizeStretcher : public Component {
public:
    static void describe(Description<SdfTextMaxSizeStretcher>& type);

    Ref<RichText> label;
    Ref<Sprite> targetSprite;
    StretchDirection direction = StretchDirection::WIDTH;
    Vec2 pixelOffset;

protected:
    void update() override;
};

} // namespace casino
