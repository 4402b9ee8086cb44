#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// When a reel stops stacked with one of its symbols, shows that reel's banner and turns the reel into one tall symbol.
class StackedSymbolExpandBannerModule : public SlotModule {
public:
    static void describe(Description<StackedSymbolExpandBannerModule>& type);

    struct StackedSymbolData {
        static void describe(Description<StackedSymbolData>& type);

        std::string symbolName;
        std::string mutateSymbolName;
        /// By reel id less one.
        List<Ref<SceneObject>> bannerTemplateByReel;
    };

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return !symbolExpandCoroutines.empty(); }
    Routine executeOnReelsStoppedCallback() override;

    std::string TW_SYMBOL_ARRIVES_SOUND_KEY = "tw_symbol_arrives";
    std::string TW_SYMBOL_LAND_SOUND_KEY = "tw_symbol_land";
    std::string SYMBOL_BANNER_REVEAL_KEY = "tw_symbol_reveal";
    float arivalSoundDelay = 0;
    List<StackedSymbolData> stackedSymbolData;
    float revealAnimationDuration = 0;
    bool shouldHideSymbolsWhileAnimatingReveal = false;

    std::optional<StackedSymbolData> currentSymbolData;
    List<Shared<RuxoCoroutine>> symbolExpandCoroutines;

protected:
    Shared<int> changing = makeShared<int>(0);

    Routine mutateSymbolOnReel(Shared<SlotReel> stoppingReel, Ref<SceneObject> revealObject, std::string mutateSymbol);
};

} // namespace casino
