/*
 * Keeps the fixed ends of the movement and the spawn time rather than a running state, so each
 * frame depends on the age alone.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// A text that rises, fades out and removes itself.
class RisingText : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RisingText>& type);

    // Both positions are local to the parent. The fade is the last part of the life and adds
    // nothing to it.
    void init(
        const std::string& text, const Ref<Transform>& parent, Vec3 start, Vec3 end, float life = 1, float fade = 0.5f);

    Ref<RichText> label;

protected:
    void update() override;

private:
    float lifeDuration = 1;
    float fadeDuration = 0.5f;
    float spawnTime = 0;
    bool initialized = false;
    Color defaultLabelColor;
    Vec3 localStartPosition;
    Vec3 localEndPosition;
};

} // namespace casino
