#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Wow04BonusWheel;

/// A pick object of the double wheel.
class WorldOfWheelsChoice : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WorldOfWheelsChoice>& type);

    void OnClick();

    Ref<Wow04BonusWheel> parentToRegisterTo;
    int index = 0;

protected:
    void onStart() override;
};

} // namespace casino
