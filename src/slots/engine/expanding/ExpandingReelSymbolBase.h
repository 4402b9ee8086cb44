#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class ReelGame;

/// One large picture of a symbol that fades in over a block of cells full of it.
class ExpandingReelSymbolBase : public RuxoCoroutineBehaviour {
public:
    struct SupportedSize {
        int cellsWide = 0;
        int cellsHigh = 0;
        std::string sizeKey;
    };

    static void describe(Description<ExpandingReelSymbolBase>& type);

    virtual void init();
    virtual void setSize(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh) = 0;
    virtual List<SupportedSize> getSupportedSizeList() const = 0;
    virtual void setSymbolAlpha(float alpha) = 0;

    void playExpandingSymbolSound(int cellsWide, bool isFreespins) const;
    Routine doShow();
    Routine doHide();

    float fadeTime = 0;
    /// Names a sound of the symbol's own.
    std::string majorName;

protected:
    void onCreate() override;

    static SupportedSize sizeOf(int cellsWide, int cellsHigh);
    static void reportUnknownSize(int cellsWide, int cellsHigh);
};

} // namespace casino
