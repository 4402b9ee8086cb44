#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class StandardMutation;

/// Turns whole reels into one symbol, as a rule a wild, once the reels have stopped.
class MultiReelReplacementModule : public SlotModule {
public:
    static void describe(Description<MultiReelReplacementModule>& type);

    enum class PresentOrderEnum { DuringReelSpin, OnReelsStop };

    bool needsToExecutePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return findMutation(); }
    Routine executeOnReelsStoppedCallback() override;

    PresentOrderEnum presentType = PresentOrderEnum::OnReelsStop;

protected:
    Shared<StandardMutation> featureMutation;

private:
    bool findMutation();
    void replaceReels(const List<int>& reels, const std::string& symbolName, const Shared<int>& changing);
};

} // namespace casino
