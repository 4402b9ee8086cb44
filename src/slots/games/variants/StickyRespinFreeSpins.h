#pragma once

#include "slots/games/FreeSpinGame.h"
#include "slots/games/variants/StickyRespinGame.h"

namespace casino {

/// Free spins with sticky respins.
class StickyRespinFreeSpins : public StickyRespinGame<FreeSpinGame> {
public:
    static constexpr const char* DEFAULT_BG_MUSIC = "freespin";

    static void describe(Description<StickyRespinFreeSpins>& type);

    Routine prespin() override;

    /// The title of the free spins, which gives way to the respin messages.
    Ref<Label> freespinText;

protected:
    Symbols symbolsOfFeatureReel(int reelIndex) override;
    void playIntroVoice(float delay) override;
    void showFeatureText(const Ref<Label>& label) override;
    void playStartSound() override;
    void showRespinMessage(const std::string& message) override;
    void onRespinsEnded() override;
};

} // namespace casino
