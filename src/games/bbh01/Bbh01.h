#pragma once

#include "slots/games/variants/StickyRespinBaseGame.h"

namespace casino {

/// The base game of a machine whose two middle reels, filled by one large symbol, lock it for a few respins: the
/// symbol plays its win, a banner announces the respins, and every symbol that locks gets a sheen and its own music.
class Bbh01 : public StickyRespinBaseGame {
public:
    static void describe(Description<Bbh01>& type);

    Bbh01();

    static constexpr const char* SYMBOL_LOCK_SOUND = "LockSymbolBBH01";
    static constexpr const char* SYMBOL_MAJOR_INIT_SOUND = "MajorSymbolInitBBH01";
    static constexpr const char* PREWIN_BASE = "PrewinBaseBBH01";
    static constexpr const char* RESPIN_MUSIC = "RespinBgBBH01";
    static constexpr const char* BANNER_ANIM_NAME = "BBH01_Reel_Reel respins banner";
    static constexpr float RESPIN_MUSIC_FADEOUT = 2;

    void reelsStoppedCallback() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    void startNextReevaluationSpin() override;
    Routine handleReevaluationReelStop() override;
    void touchKey(KeyCode keyCode) override;

    const std::string& musicToReturnTo() const { return baseMusicKey; }

protected:
    /// The game key and the tier of "M1" that its testers' keys ask for; the other majors follow it.
    virtual std::pair<std::string, int> forcedMajors() const { return {"bbh01", 681}; }

    void onCreate() override;
    void onRespinSymbolAnimFinished(Shared<SlotSymbol> sender);
    Routine doRespinFeature();
    virtual Routine startRespin();

    std::string baseMusicKey;
    // What keys 1 to 4 force: the feature reels filled with M1 to M4.
    ForcedOutcomeTable M1;
    ForcedOutcomeTable M2;
    ForcedOutcomeTable M3;
    ForcedOutcomeTable M4;
};

} // namespace casino
