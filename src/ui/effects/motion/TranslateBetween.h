#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Moves its object by one offset and then by another, for ever.
class TranslateBetween : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<TranslateBetween>& type);

protected:
    void onStart() override { StartCoroutine(translateAnimation()); }

private:
    Routine translateAnimation();

    /// Despite their names, these are the two offsets.
    Vec3 eulerAnglesOne;
    Vec3 eulerAnglesTwo;
    float duration = 1;
};

} // namespace casino
