#pragma once

#include "slots/games/FreeSpinGame.h"
#include "slots/games/variants/StickyRespinGame.h"

namespace casino {

class LabelWrapperComponent;

/// Free spins with sticky respins.
class StickyRespinFreeSpins : public StickyRespinGame<FreeSpinGame> {
public:
    static constexpr const char* DEFAULT_BG_MUSIC = "freespin";

    static void describe(Description<StickyRespinFreeSpins>& type);

    Routine prespin() override;
    /// The voice that goes with the symbol on the feature reels.
    std::string symbolToRespinIntroVO();

    /// The title of the free spins, which gives way to the respin messages.
    Ref<Label> freespinText;
    Ref<LabelWrapperComponent> featureWrapperText;
    bool isFeatureTextNumberOnly = false;
    /// Parts of symbol names. The place of one, from 1, goes between the prefix and the postfix.
    List<std::string> respinVoSymbols;
    std::string RESPIN_INIT_VO_PREFIX;
    std::string RESPIN_INIT_VO_POSTFIX;

protected:
    Symbols symbolsOfFeatureReel(int reelIndex) override;
    void playIntroVoice(float delay) override;
    void showFeatureText(const Ref<Label>& label) override;
    void playStartSound() override;
    void showRespinMessage(const std::string& message) override;
    void onRespinsEnded() override;
};

} // namespace casino
