#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Wow01BonusWheel;

/// A pick object of the three-pointer wheel.
class WorldOfWheels01Choice : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WorldOfWheels01Choice>& type);

    void OnClick();

    Ref<Wow01BonusWheel> parentToSendClickEventsTo;
    int index = 0;
};

} // namespace casino
