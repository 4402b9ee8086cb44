#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
class TouchArea;
} // namespace platform

namespace casino {

/// Keeps a capsule-shaped touch area as long as a sprite.
class CapsuleHeightStretcher : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<CapsuleHeightStretcher>& type);

    enum class Dimension { X, Y };

    Ref<TouchArea> capsule;
    Ref<Sprite> targetSprite;
    Dimension spriteDimension = Dimension::X;
    int pixelOffset = 0;

protected:
    void update() override;
};

ENUM_NAMES(CapsuleHeightStretcher::Dimension, X, Y);

} // namespace casino
