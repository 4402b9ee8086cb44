#pragma once

#include "games/bbh01/Bbh01.h"
#include "slots/games/variants/StickyRespinFreeSpins.h"

namespace casino {

/// The free spins of the bayou machine, which lock the large symbol of the middle reels as its base game does, count
/// the respins in the free-spin title and its outline, and end on a summary voice.
class Bbh01FreeSpins : public StickyRespinFreeSpins {
public:
    static void describe(Description<Bbh01FreeSpins>& type);

    static constexpr const char* SYMBOL_LOCK_SOUND = Bbh01::SYMBOL_LOCK_SOUND;
    static constexpr const char* FREE_SPIN_SUMMARY_VO = "FreespinSummaryVOBBH01";
    static constexpr const char* SYMBOL_MAJOR_INIT_SOUND = Bbh01::SYMBOL_MAJOR_INIT_SOUND;
    static constexpr const char* RESPIN_MUSIC = Bbh01::RESPIN_MUSIC;

    Bbh01FreeSpins();

    Routine prespin() override;
    void reelsStoppedCallback() override;
    void gameEnded() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    Routine startNextReevaluationSpinEumerator() override;
    Routine handleReevaluationReelStop() override;

    /// The title and its outline always say the same.
    void changeFreeSpinTextMessage(const std::string& message);
    const std::string& musicToReturnTo() const { return baseMusicKey; }

    Ref<Label> freespinTextOutline;

protected:
    void onRespinSymbolAnimFinished(Shared<SlotSymbol> sender);
    Routine doRespinFeature();

    std::string baseMusicKey;
};

} // namespace casino
