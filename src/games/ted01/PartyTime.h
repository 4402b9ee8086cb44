#pragma once

#include "bonus/ChallengeGame.h"

#include <array>

namespace casino {

class PartyTimeFreeSpins;
class PartyTimePickem;
class PickemOutcome;
class PickemPick;

/// Teddy's party: shot glasses picked one at a time hide credits, microphones or the knife. The knife ends the party,
/// three microphones lead into the karaoke free spins on this same screen, and otherwise it ends when the picks do.
class PartyTime : public ChallengeGame {
public:
    static void describe(Description<PartyTime>& type);

    static constexpr float LABEL_SECONDS = 2;

    void init() override;
    void pickemButtonPressed(Ref<SceneObject> button);
    void doPick(Ref<SceneObject> button, Shared<PickemPick> pick);
    void continueAfterPick(Shared<PickemPick> pick);

    const std::array<const char*, 3> bonusGameLabelText{"party_free_spins", "party_time", "free_spins"};

private:
    Routine endGame();
    Routine showFreeSpins();
    Routine cycleBonusGameLabelText();

    Ref<PartyTimePickem> partyTimePickem;
    Ref<PartyTimeFreeSpins> partyTimeFreeSpins;
    Shared<PickemOutcome> pickemOutcome;
    bool isGameEnded = false;
    /// The picks end once, whichever of the knife, the third microphone or the last entry comes first.
    bool hasPickingEnded = false;
};

} // namespace casino
