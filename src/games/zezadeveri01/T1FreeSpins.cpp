/*
 * Holds each free spin's outcome back from the engine until the wild reels have been shown.
 * startNextFreespin() clears the last spin's effects, then either hands the outcome over at once
 * or starts mutateReels(), which runs mutateReelSequence() for one reel at a time and hands it
 * over at the end. The lists of scene objects and wait times are indexed by reel from 0, and a
 * short list or an empty slot only leaves out its part of the show.
 */
#include "games/zezadeveri01/T1FreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"

namespace casino {

REGISTER_COMPONENT(T1FreeSpins, FreeSpinGame);

void T1FreeSpins::describe(Description<T1FreeSpins>& type)
{
    type.field("expandedWildSymbols", &T1FreeSpins::expandedWildSymbols)
        .field("freespinsZapBorderTemplates", &T1FreeSpins::freespinsZapBorderTemplates)
        .field("handZapWaitTimes", &T1FreeSpins::handZapWaitTimes)
        .field("zezadeveriCharacter", &T1FreeSpins::zezadeveriCharacter);
}

void T1FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (mutationManager)
        mutationManager->isLingering = false;
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        const Ref<SceneObject> root = getReelRootsAt(reel, -1, -1);
        if (expandedWildSymbols.hasIndex(reel) && expandedWildSymbols[reel] && root) {
            // Only x comes from the reel: a banner at (0, 2, -5) over a root at x 3 moves to (3,
            // 2, -5), so its height and depth stay as they were set up.
            const Ref<Transform> banner = expandedWildSymbols[reel]->transform();
            const Vec3 at = banner->position();
            banner->setPosition({root->transform()->position().x, at.y, at.z});
        }
    }
    hideReelEffects();
}

void T1FreeSpins::hideReelEffects()
{
    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        if (expandedWildSymbols.hasIndex(reel) && expandedWildSymbols[reel])
            expandedWildSymbols[reel]->setActive(false);
        if (freespinsZapBorderTemplates.hasIndex(reel) && freespinsZapBorderTemplates[reel])
            freespinsZapBorderTemplates[reel]->setActive(false);
    }
}

void T1FreeSpins::startNextFreespin()
{
    // mutateReelSequence() switches its border off again but leaves the banner showing over the
    // stopped reel, so the banners of the last spin go away here.
    hideReelEffects();
    const bool started = startFreespinWithoutBonuses();
    // A spin with wild reels stops once they are all shown; one without, at once. When the game has ended there is
    // no spin to stop.
    if (started) {
        // spinsComplete is set only further down, so the spin that brings the count to 0 still
        // shows its wild reels.
        if (mutationManager && !mutationManager->mutations.empty() && !spinsComplete)
            StartCoroutine(mutateReels());
        else
            engine->setOutcome(outcome);
    }
    if (numberOfFreespinsRemaining() == 0)
        spinsComplete = true;
}

Routine T1FreeSpins::mutateReels()
{
    // Kept before the first wait, so the engine gets this spin's outcome even if the member
    // changes during the sequence.
    const Shared<SlotOutcome> spinOutcome = outcome;
    const Shared<StandardMutation> mutation = mutationManager->firstStandardMutation();
    if (mutation) {
        for (const int reel : mutation->reels) {
            // Reels count from 0 in this mutation, so 0 to 4 are valid. A bad number is logged and
            // passed over, and the other reels still get their turn.
            if (reel < 0 || reel >= REEL_COUNT) {
                logError(formatText("T1FreeSpins: the mutation names reel {0}, which the game does not have.", reel));
                continue;
            }
            const auto at = [reel](const List<Ref<SceneObject>>& objects) {
                return objects.hasIndex(reel) ? objects[reel] : Ref<SceneObject>();
            };
            co_yield StartCoroutine(mutateReelSequence(at(freespinsZapBorderTemplates), at(expandedWildSymbols), reel));
        }
    }
    // Reached without a standard mutation too, since the spinning reels still need an outcome to
    // stop on.
    engine->setOutcome(spinOutcome);
}

Routine T1FreeSpins::mutateReelSequence(Ref<SceneObject> zapborder, Ref<SceneObject> banner, int index)
{
    const Ref<ClipPlayer> hand = zezadeveriCharacter ? zezadeveriCharacter->component<ClipPlayer>() : nullptr;
    if (hand) {
        // Each reel has its own zap, told apart by the reel's number in its clip's name.
        const std::string number = std::to_string(index + 1);
        // Reel 0 looks for "1" and reel 4 for "5"; the first clip whose name contains the digit is
        // played, so no other clip name may hold it earlier in the list.
        for (const Shared<ClipState>& state : hand->states()) {
            if (containsText(state->name(), number)) {
                hand->play(state->name());
                break;
            }
        }
    }
    Audio::play(ZAP_SOUND);
    co_yield RuxoWaitForSeconds(handZapWaitTimes.hasIndex(index) ? handZapWaitTimes[index] : 0);

    // The border borrows the banner's position, which initFreespins() has lined up with the reel;
    // without a banner it shows where it already is.
    if (zapborder) {
        zapborder->setActive(true);
        if (banner)
            zapborder->transform()->setPosition(banner->transform()->position());
    }
    co_yield RuxoWaitForSeconds(BORDER_WAIT);

    if (banner) {
        banner->setActive(true);
        if (const Ref<ClipPlayer> clips = banner->component<ClipPlayer>())
            clips->play();
    }
    co_yield RuxoWaitForSeconds(BANNER_WAIT);

    if (zapborder)
        zapborder->setActive(false);
    // Keeps the next reel's zap from starting while the hand is still moving. Without a hand the
    // sequence ends here.
    while (hand && hand->isPlaying())
        co_yield RuxoWaitForEndOfFrame();
}

} // namespace casino
