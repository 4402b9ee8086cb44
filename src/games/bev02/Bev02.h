#pragma once

#include "games/bbh01/Bbh01.h"

namespace casino {

/// Locks symbols as its sibling machine does, but counts the respins on its banner, plays no win of the large symbol,
/// and brings its respin music in only once a symbol has locked.
class Bev02 : public Bbh01 {
public:
    static void describe(Description<Bev02>& type);

    static constexpr const char* PREWIN_SOUND = "PrewinBaseBev02";
    static constexpr const char* LOCK_SOUND = "LockSymbolBev02";
    static constexpr const char* RESPIN_MUSIC_KEY = "RespinBev02";
    static constexpr const char* BANNER_STATE = "respin_banner";

    Bev02();

    void reelsStoppedCallback() override;
    Routine changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row) override;
    Routine handleReevaluationReelStop() override;

protected:
    std::pair<std::string, int> forcedMajors() const override { return {"bev02", 726}; }
    Routine reelsStoppedCoroutine() override;
    Routine startRespin() override;
    Routine playBannerWithCount();
};

} // namespace casino
