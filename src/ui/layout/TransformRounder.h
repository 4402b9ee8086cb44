#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Marks an object whose transform an editor keeps at round numbers. In the game it switches itself off.
class TransformRounder : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<TransformRounder>& type);

    int scaleRoundingPrecision = 2;

protected:
    void onCreate() override { setEnabled(false); }
};

} // namespace casino
