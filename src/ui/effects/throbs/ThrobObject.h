/*
 * Declares a component that stores two scales at creation and mixes between them on each update.
 */
#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Swings its object's scale for ever.
class ThrobObject : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ThrobObject>& type);

    // Multiplies scale per axis, so 1 leaves that axis to scale alone.
    Vec3 axisFactor = Vec3::one();
    float scale = 1;
    float speed = 1;

protected:
    void onCreate() override;
    void update() override;

private:
    Vec3 originalScale;
    Vec3 throbbedScale;
};

} // namespace casino
