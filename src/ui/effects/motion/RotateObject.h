#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Turns its object for ever, by degrees a second.
class RotateObject : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<RotateObject>& type);

    Vec3 eulerAngles;
    float speed = 1;

protected:
    void update() override;
};

} // namespace casino
