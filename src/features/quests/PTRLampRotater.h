#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Swings a lamp of the board to and fro.
class PTRLampRotater : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PTRLampRotater>& type);

    /// The z angle at a time: from minAngle the short way to maxAngle and back, a swing every `speed` seconds.
    static float angleAt(float minAngle, float maxAngle, float speed, float seconds);

    float minAngle = 25;
    float maxAngle = 335;
    float speed = 2.5f;

protected:
    void onStart() override;
    void update() override;

private:
    float startTime = 0;
};

} // namespace casino
