#pragma once

#include "media/text/sizing/StretchDirection.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// Stretches a sprite to a rich text, plus a margin and up to a limit.
class UIStretchSdfText : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UIStretchSdfText>& type);

    Ref<Sprite> sprite;
    Ref<RichText> label;
    StretchDirection direction = StretchDirection::BOTH;
    Vec2 pixelOffset{130, 130};
    /// A side of 0 has no limit.
    Vec2 maxSize;

protected:
    void onCreate() override;
    void update() override;

private:
    std::string lastText;
    Vec2 lastpixelOffset;
    Vec2 lastMaxSize;
};

} // namespace casino
