#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Two trigger symbols on different reels link: both show their symbols and animate, a link chosen by their two rows
/// is drawn between them, and the cells that the server lists change, directly or through a link symbol first.
class LinkingWildsTWModule : public SlotModule {
public:
    static void describe(Description<LinkingWildsTWModule>& type);

    struct LinkingWildsAnimationInfo {
        static void describe(Description<LinkingWildsAnimationInfo>& type);

        std::string getLookupKey() const
        {
            return LinkingWildsTWModule::getLookupKey(leftReelSymbolIndex, rightReelSymbolIndex);
        }

        int leftReelSymbolIndex = 0;
        int rightReelSymbolIndex = 0;
        AnimationListController::AnimationInformationList linkingAnimations;
    };

    static std::string getLookupKey(int left, int right);

    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    Routine animateSymbolMutation(Shared<SlotSymbol> targetSymbol, std::string replaceSymbolName);

    List<LinkingWildsAnimationInfo> linkingAnimationInfoList;
    std::string linkSymbolMutateName;
    float DELAY_BETWEEN_SYMBOL_MUTATIONS = 0;
    float WAIT_BEFORE_FINISH_TIME = 0;

protected:
    void onCreate() override;

    OrderedMap<std::string, LinkingWildsAnimationInfo> linkingWildsAnimationInfoLookup;
};

} // namespace casino
