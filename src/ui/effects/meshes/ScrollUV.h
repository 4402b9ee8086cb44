#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Scrolls the main texture of its object's material for ever.
class ScrollUV : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ScrollUV>& type);

    /// In widths and heights of the texture a second.
    float scrollSpeedU = 0.5f;
    float scrollSpeedV = 0.5f;

protected:
    void update() override;

private:
    Vec2 offset;
};

} // namespace casino
