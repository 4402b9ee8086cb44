#pragma once

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/modules/wheel/WheelGameProgressiveSymbolSlicesModule.h"

namespace casino {

class LabelWrapperComponent;

/// A panel for each slice that leads into another bonus: shows its progressive amount, plays an intro at the round's
/// start, and at its end fades the panels not won and lifts the one that was.
class WheelGameProgressivePanelsModule : public WheelGameModule {
public:
    static void describe(Description<WheelGameProgressivePanelsModule>& type);

    using SymbolMapping = WheelGameProgressiveSymbolSlicesModule::SymbolMapping;

    bool needsToExecuteOnRoundInit() override { return true; }
    void executeOnRoundInit(Ref<ModularChallengeGameVariant> round) override;
    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return true; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;

    void populatePanelLabels();
    Routine animatePanels(std::string animationName, bool yieldOnEach, bool ignoreSelected);
    Routine animateSelectedPanel();

    List<Ref<LabelWrapperComponent>> panelLabels;
    List<SymbolMapping> panelMappings;
    std::string ANIMATION_INTRO_NAME = "intro";
    std::string ANIMATION_OUTRO_NAME = "fade";
    std::string ANIMATION_SELECTED_NAME = "moveUp";
    bool playIntroInSquence = false;
    bool playOutroInSquence = false;
    ModularChallengeGameOutcome::Entries fullWheelEntryList;
    ModularChallengeGameOutcome::Entries filteredProgressiveList;
};

} // namespace casino
