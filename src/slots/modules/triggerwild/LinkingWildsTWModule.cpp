/*
 * Plays the linking mutations of a stop one after another. With exactly two triggers, their rows
 * form a text key that selects a link animation from a map built once in onCreate, and that
 * animation is awaited before the listed cells change. The cells then mutate in turn, and the
 * link-symbol animations they started are awaited together. Missing set-up costs only the
 * animation: a warning is logged and the cells still change.
 */
#include "slots/modules/triggerwild/LinkingWildsTWModule.h"

#include "core/Common.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(LinkingWildsTWModule, SlotModule);

namespace {

constexpr const char* MUTATION_TYPE = "linking_wilds";

} // namespace

void LinkingWildsTWModule::LinkingWildsAnimationInfo::describe(Description<LinkingWildsAnimationInfo>& type)
{
    type.field("leftReelSymbolIndex", &LinkingWildsAnimationInfo::leftReelSymbolIndex)
        .field("rightReelSymbolIndex", &LinkingWildsAnimationInfo::rightReelSymbolIndex)
        .field("linkingAnimations", &LinkingWildsAnimationInfo::linkingAnimations);
}

void LinkingWildsTWModule::describe(Description<LinkingWildsTWModule>& type)
{
    using Module = LinkingWildsTWModule;
    type.field("linkingAnimationInfoList", &Module::linkingAnimationInfoList)
        .field("linkSymbolMutateName", &Module::linkSymbolMutateName)
        .field("DELAY_BETWEEN_SYMBOL_MUTATIONS", &Module::DELAY_BETWEEN_SYMBOL_MUTATIONS)
        .field("WAIT_BEFORE_FINISH_TIME", &Module::WAIT_BEFORE_FINISH_TIME);
}

// The separator keeps pairs apart: rows 1 and 12 give "1_12" while 11 and 2 give "11_2". Order
// matters too, as (0, 2) and (2, 0) are different links.
std::string LinkingWildsTWModule::getLookupKey(int left, int right)
{
    return std::to_string(left) + "_" + std::to_string(right);
}

void LinkingWildsTWModule::onCreate()
{
    SlotModule::onCreate();
    for (const LinkingWildsAnimationInfo& currentInfo : linkingAnimationInfoList) {
        const std::string key = currentInfo.getLookupKey();
        // The first entry for a pair of rows wins; a later duplicate is logged and dropped.
        if (linkingWildsAnimationInfoLookup.contains(key)) {
            logWarning("LinkingWildsTWModule.Awake() - Trying to add currentInfo.getLookupKey() = " + key
                + " more than once!");
            continue;
        }
        linkingWildsAnimationInfoLookup.set(key, currentInfo);
    }
}

bool LinkingWildsTWModule::needsToExecuteOnReelsStoppedCallback()
{
    // executeOnReelsStoppedCallback uses the mutation manager without a null test and relies on
    // this one.
    return reelGame->mutationManager && !reelGame->mutationManager->standardMutations(MUTATION_TYPE).empty();
}

Routine LinkingWildsTWModule::executeOnReelsStoppedCallback()
{
    bool didLinking = false;
    for (const Shared<StandardMutation>& mutation : reelGame->mutationManager->standardMutations(MUTATION_TYPE)) {
        didLinking = true;
        const List<StandardMutation::ReplacementCell>& triggers = mutation->twTriggeredSymbolList;
        // Any other number of triggers draws no link, yet the cells further down still change.
        if (triggers.count() == 2) {
            // The left trigger is the one on the lower reel; on one reel, the second of the list.
            const bool firstIsLeft = triggers[0].reelIndex < triggers[1].reelIndex;
            // With triggers on reels 3 and 1 the second entry is the left one, so its row comes
            // first in the key.
            const StandardMutation::ReplacementCell& left = firstIsLeft ? triggers[0] : triggers[1];
            const StandardMutation::ReplacementCell& right = firstIsLeft ? triggers[1] : triggers[0];
            for (const StandardMutation::ReplacementCell& trigger : triggers) {
                const Shared<SlotSymbol> symbol =
                    ReelHelpers::symbolFromBottom(reelGame, trigger.reelIndex, trigger.symbolIndex);
                if (!symbol)
                    continue;
                // A symbol that already has the wanted server name is left as it is and only
                // animated.
                if (symbol->serverName() != trigger.replaceSymbol)
                    symbol->mutateTo(trigger.replaceSymbol);
                symbol->animateOutcome();
            }
            const std::string key = getLookupKey(left.symbolIndex, right.symbolIndex);
            if (const LinkingWildsAnimationInfo* info = linkingWildsAnimationInfoLookup.find(key)) {
                co_yield StartCoroutine(
                    AnimationListController::playListOfAnimationInformation(info->linkingAnimations, nullptr, true));
            } else {
                logWarning("LinkingWildsTWModule.executeOnReelsStoppedCallback() - Couldn't find animation setup with "
                           "lookupKey: "
                    + key + "!");
            }
        } else if (triggers.empty()) {
            logWarning("LinkingWildsTWModule.executeOnReelsStoppedCallback() - No data detected to be used for the "
                       "linking!");
        } else {
            logWarning("LinkingWildsTWModule.executeOnReelsStoppedCallback() - Linking between more than 2 symbols "
                       "isn't supported yet!  If you need it implment it.");
        }

        // Holds only the animated changes, so they can overlap and still be awaited as a group
        // before the next mutation.
        List<Shared<RuxoCoroutine>> changing;
        const List<StandardMutation::ReplacementCell>& cells = mutation->twMutatedSymbolList;
        for (int i = 0; i < cells.count(); ++i) {
            const Shared<SlotSymbol> target =
                ReelHelpers::symbolFromBottom(reelGame, cells[i].reelIndex, cells[i].symbolIndex);
            if (target && linkSymbolMutateName.empty())
                target->mutateTo(cells[i].replaceSymbol);
            else if (target)
                changing.push_back(StartCoroutine(animateSymbolMutation(target, cells[i].replaceSymbol)));
            // The gap falls between cells, not after the last: three cells make two waits.
            if (i < cells.count() - 1 && DELAY_BETWEEN_SYMBOL_MUTATIONS > 0)
                co_yield RuxoWaitForSeconds(DELAY_BETWEEN_SYMBOL_MUTATIONS);
        }
        if (!changing.empty())
            co_yield StartCoroutine(Common::waitForCoroutinesToEnd(changing));
    }
    // One closing wait, however many mutations were played.
    if (didLinking && WAIT_BEFORE_FINISH_TIME > 0)
        co_yield RuxoWaitForSeconds(WAIT_BEFORE_FINISH_TIME);
}

// Both parameters are taken by value because the routine outlives the call that starts it: its own
// copies must survive each suspension.
Routine LinkingWildsTWModule::animateSymbolMutation(Shared<SlotSymbol> targetSymbol, std::string replaceSymbolName)
{
    // Without info for the link symbol the target goes straight to its final symbol, so the reels
    // end up showing the same result.
    if (!reelGame->findSymbolInfo(linkSymbolMutateName, false)) {
        logWarning(
            "LinkingWildsTWModule.animateSymbolMutation() - Couldn't find symbol info for linkSymbolMutateName = "
            + linkSymbolMutateName + " skipping mutation animation!");
        targetSymbol->mutateTo(replaceSymbolName);
        co_return;
    }
    targetSymbol->mutateTo(linkSymbolMutateName);
    // The link symbol must finish its animation first, since the next mutation replaces it.
    co_yield StartCoroutine(targetSymbol->playAndWaitForAnimateOutcome());
    targetSymbol->mutateTo(replaceSymbolName);
}

} // namespace casino
