#pragma once

#include "bonus/modular/WheelGameModule.h"

namespace casino {

class LabelWrapperComponent;
class ModularChallengeGameOutcomeEntry;

/// Writes a label on each slice of the wheel from the round's pay table when the round is set up.
class WheelGamePopulateLabelsOnInitModule : public WheelGameModule {
public:
    static void describe(Description<WheelGamePopulateLabelsOnInitModule>& type);

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool needsToExecuteOnNumberOfWheelSlicesChanged(int newSize) override { return true; }
    void executeOnNumberOfWheelSlicesChanged(int newSize) override;
    void populatePanelLabels();
    virtual void populateLabel(Ref<LabelWrapperComponent> label, Shared<ModularChallengeGameOutcomeEntry> entry) = 0;

    /// One for each slice, in the order of the pay table; gaps are allowed.
    List<Ref<LabelWrapperComponent>> wheelLabels;
    bool makeLabelFontSizesEqual = true;
};

/// Writes each slice's credits, one digit a line.
class WheelGamePopulateLabelsWithCreditsOnInitModule : public WheelGamePopulateLabelsOnInitModule {
public:
    static void describe(Description<WheelGamePopulateLabelsWithCreditsOnInitModule>& type) {}

    void populateLabel(Ref<LabelWrapperComponent> label, Shared<ModularChallengeGameOutcomeEntry> entry) override;
};

} // namespace casino
