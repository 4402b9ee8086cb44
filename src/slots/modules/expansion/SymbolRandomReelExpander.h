#pragma once

#include "slots/engine/expanding/ExpandingReelData.h"
#include "slots/engine/expanding/ReelHeightHoldInfo.h"
#include "slots/games/SlotModule.h"

namespace casino {

class StandardMutation;

/// Makes single reels taller than the rest when the server says so: each plays the animation from its height to
/// the new one and switches to a taller strip, and stays so until it is restored.
class SymbolRandomReelExpander : public SlotModule {
public:
    static void describe(Description<SymbolRandomReelExpander>& type);

    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override { return doReelExpansions(); }
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPreSpin() override;
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnBigWinEnd() override { return true; }
    void executeOnExecuteOnBigWinEnd() override;
    bool needsToGetFeatureAnicipationNameFromModule() override;
    std::string getFeatureAnticipationNameFromModule() override;

    /// A pass that plays the animations before the change, a pause, and a pass that plays the change itself.
    virtual Routine doReelExpansions();
    /// The first visible symbol of the feature reel whose name holds the feature symbol's.
    Shared<SlotSymbol> getFeatureSymbol();
    Routine loopFeatureSymbolAnim(Shared<SlotSymbol> featureSymbol);

    int defaultReelHeight = 3;
    int numberOfReels = 5;
    std::string defaultReelStripFormat = "bb01_reelstrip_bg_";
    List<ReelHeightHoldInfo> reelHeightHoldInfoList;
    std::string expansionMutationKey;
    std::string FEATURE_SYMBOL;
    std::string FEATURE_SOUND_KEY;
    int featureReel = 4;
    float POST_PREEXPANSION_DELAY = 1.0f;
    /// By reel index, from 0.
    List<ExpandingReelData> expandingReelData;
    List<ExpandingReelData> shrinkingReelData;
    bool shouldResetReelsPreSpin = false;
    bool expandPreReelsStoppedSpinning = false;
    bool expandOnReelsStoppedSpinning = false;
    bool shouldOnlyPlayExpansionSoundOnce = false;

protected:
    void onCreate() override;

    Shared<StandardMutation> expansionMutation;
    /// Each tracked reel's visible height, by its index.
    OrderedMap<int, int> currentReelHeights;
    bool stopFeatureSymbolLoop = false;

private:
    Routine expansionPass(bool isPreExpansion);
    void setReelStrip(int reelIndex, const std::string& stripKey, int height);
};

} // namespace casino
