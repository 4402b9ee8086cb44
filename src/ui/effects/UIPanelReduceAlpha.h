#pragma once

#include "ui/effects/colors/Effect.h"

namespace platform {
class Panel;
} // namespace platform

namespace casino {

/// Lowers a panel's alpha frame by frame to a target, once or as a repeating dip.
class UIPanelReduceAlpha : public Effect {
public:
    void initialize(Ref<Panel> targetPanel, float speedOfDecline, float valueToReduceTo, bool oscillateEffect);

    bool isFinished() const override { return !panelToReduce || finished; }

protected:
    void updateEffect() override;

private:
    Ref<Panel> panelToReduce;
    float rateOfChange = 1;
    float targetReduction = 0;
    float originalValue = 1;
    bool oscillate = false;
    bool finished = false;
};

} // namespace casino
