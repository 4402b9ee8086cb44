// How long each step of a machine's stop order waits for the one before.

#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

namespace {

/// Tells which reels land together in one spin.
class Linking {
public:
    // The parameter has been moved from by the time followsStrips is set, so the test must read
    // the member. That also requires linkedReels to be declared before followsStrips.
    Linking(ReelGame& game, List<int> linkedReels)
        : game(game)
        , linkedReels(std::move(linkedReels))
        , followsStrips(this->linkedReels.empty() && game.isGameWithSyncedReels())
    {
    }

    // Reels on different layers never land together. The order of the arguments matters, because
    // only the later reel can begin a new group.
    bool joins(const SlotReel& earlier, const SlotReel& later) const
    {
        if (earlier.layer != later.layer || later.isIndependentCell)
            return false;
        if (followsStrips)
            return leaderOf(earlier) == leaderOf(later);

        // Reel numbers start at 1 and the lists at 0. With reels 0 to 3 linked and groups starting
        // at 0 and 2, reel 3 does not join reel 2, but reel 4 joins reel 3.
        const bool startsGroup =
            game.hasMultipleLinkedReelSets && game.linkedReelStartingReelIndices.contains(later.reelID - 1);
        return !startsGroup && linkedReels.contains(earlier.reelID - 1) && linkedReels.contains(later.reelID - 1);
    }

private:
    // A reel synced to no other leads itself, so reel 2 synced to reel 1 shares leader 1 with it.
    static int leaderOf(const SlotReel& reel) { return reel.reelSyncedTo() > 0 ? reel.reelSyncedTo() : reel.reelID; }

    ReelGame& game;
    List<int> linkedReels;
    bool followsStrips;
};

// Any stopped reel's trigger will do. The raw number counts from 0 and the trigger from 1, so raw
// reel 2 matches a trigger for reel 3.
bool isAnticipatedBy(const AnticipationTriggers& triggers, const SlotReel& reel)
{
    for (const auto& [stoppedReel, trigger] : triggers) {
        if (trigger.valueOr("reel") == reel.getRawReelID() + 1)
            return true;
    }
    return false;
}

} // namespace

// Gives one delay for each step of the stop order. With a reel delay of 300 and an anticipation
// delay of 500, a separate step waits 300, or 800 if anticipated, and a joined one 0.
List<int> SlotOutcome::getReelTiming(const Ref<ReelGame>& reelGame) const
{
    const Linking linking(*reelGame, getLinkedReelsAsArray());
    const AnticipationTriggers triggers = getAnticipationTriggers().value_or(AnticipationTriggers());
    const LayeredAnticipationTriggers layeredTriggers = getReevaluationAnticipationTriggers();

    List<int> timing;
    SlotEngine::Reels previous;
    for (const auto& cells : reelGame->stopOrder) {
        SlotEngine::Reels reels;
        // The first step has nothing to wait for, so it counts as joined.
        bool isJoined = timing.empty();
        bool isAnticipated = false;
        for (const StopInfo& cell : cells) {
            const Shared<SlotReel> reel = reelGame->engine->findReelAt(cell);
            if (!reel)
                continue;
            reels.push_back(reel);
            isJoined |=
                std::ranges::any_of(previous, [&](const auto& earlier) { return linking.joins(*earlier, *reel); });
            // Once any layer has triggers, those of the outcome itself are ignored for all reels.
            isAnticipated |=
                isAnticipatedBy(layeredTriggers.empty() ? triggers : layeredTriggers.valueOr(reel->layer), *reel);
        }

        const SlotGameData& tuning = *reelGame->slotGameData;
        // The minimum of 1 keeps a separate step apart from a joined one even when the reel delay
        // is 0.
        timing.push_back(isJoined ? 0 : std::max(tuning.reelDelay, 1) + (isAnticipated ? tuning.anticipationDelay : 0));
        previous = reels;
    }
    return timing;
}

} // namespace casino
