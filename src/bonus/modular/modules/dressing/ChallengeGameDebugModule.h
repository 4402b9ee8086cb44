#pragma once

#include "bonus/modular/ChallengeGameModule.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "platform/gui/GuiView.h"

namespace casino {

/// For testers: lists over the screen, while its round runs, what each pick and leftover of the round will show.
class ChallengeGameDebugModule : public ChallengeGameModule, public GuiView {
public:
    static void describe(Description<ChallengeGameDebugModule>& type);

    void executeOnRoundInit(Ref<ModularChallengeGameVariant> roundParent) override;
    bool needsToExecuteOnRoundStart() override { return true; }
    Routine executeOnRoundStart() override;
    bool needsToExecuteOnRoundEnd(bool isEndOfGame) override { return true; }
    Routine executeOnRoundEnd(bool isEndOfGame) override;
    void onGui() override;

    /// What the overlay shows now, line by line; empty when it shows nothing.
    List<std::string> overlayLines() const;

    bool canShowOutcomes = false;
    bool showOutcomes = false;
    Shared<ModularChallengeGameOutcome> parentOutcome;
    ModularChallengeGameOutcome::Entries picks;
    ModularChallengeGameOutcome::Entries leftovers;
};

} // namespace casino
