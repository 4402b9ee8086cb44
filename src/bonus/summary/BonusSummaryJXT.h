#pragma once

#include "bonus/summary/BonusSummary.h"

namespace casino {

/// The summary as a sum of three lines.
class BonusSummaryJXT : public BonusSummary {
public:
    static void describe(Description<BonusSummaryJXT>& type);

    void init() override;

    Ref<Transform> totalLabels;
    Ref<SceneObject> baseLine;
    Ref<SceneObject> multiplierLine;

protected:
    Routine showResults() override;
};

} // namespace casino
