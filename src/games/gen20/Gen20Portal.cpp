/*
 * Lets the player pick one of three banners and has the server start the game behind it. init
 * files the offered games by slot, and the index of a banner in pickItems is the slot it stands
 * for. A click closes the input and starts one chain: reveal, greying, request to the server, then
 * enterGame on the reply, the transition and the start of the free spins. The portal's summary id
 * is kept in a field to last across that reply.
 */
#include "games/gen20/Gen20Portal.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/portals/BonusGameChoicePortal.h"
#include "core/json/JSON.h"
#include "games/gen20/Gen20PortalPick.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Gen20Portal, ChallengeGame);

namespace {

constexpr float WAIT_BEFORE_CHOOSING = 1;

// A missing animator or an empty state name is skipped, so a template may leave either unset.
void play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator && !state.empty())
        animator->play(state);
}

} // namespace

void Gen20Portal::describe(Description<Gen20Portal>& type)
{
    using P = Gen20Portal;
    type.method("gameSelected", &P::gameSelected)
        .field("pickItems", &P::pickItems)
        .field("transitionAnimator", &P::transitionAnimator)
        .field("transitionAnim", &P::transitionAnim)
        .field("transitionAnimLength", &P::transitionAnimLength)
        .field("transitionSoundDelay", &P::transitionSoundDelay);
}

bool Gen20Portal::hasNothingToPlay() const
{
    // Asks the manager's list and not the slots, so the answer doesn't depend on init having run.
    return BonusGameManager::instance()->possibleBonusGameChoices.offersNone();
}

void Gen20Portal::init()
{
    for (const PayTable::BonusGameChoice& choice : BonusGameManager::instance()->possibleBonusGameChoices.gameChoices) {
        // The castle's five spins stand last and the archers' nine first.
        int slot = 0;
        // A key containing "7_spin" lands in slot 1, and one with neither text stays in slot 0.
        // The template must list pickItems in this same order. Two keys for one slot leave the
        // later one, and a slot with no key stays empty.
        if (containsText(choice.keyName, "5_spin"))
            slot = 2;
        else if (containsText(choice.keyName, "7_spin"))
            slot = 1;
        listOfPosibleGames[slot] = choice.keyName;
    }
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback([self = Ref<Gen20Portal>(this)] { return self->pickMeAnimCallback(); }));
    // Set last, because update runs the pick-me controller only once this is true.
    _didInit = true;
}

void Gen20Portal::update()
{
    ChallengeGame::update();
    if (inputEnabled && _didInit && pickMeController)
        pickMeController->update();
}

Routine Gen20Portal::pickMeAnimCallback()
{
    if (pickItems.empty())
        co_return;
    // The empty list is turned away above because no index would be valid for it.
    const Ref<Gen20PortalPick> pick = pickItems[Random::range(0, pickItems.count())];
    if (!pick)
        co_return;
    Audio::play(Audio::soundMap(pick->pickMeSound));
    play(pick->animator, pick->pickMeAnimName);
    co_yield RuxoWaitForSeconds(pick->pickMeAnimLength);
}

void Gen20Portal::gameSelected(Ref<SceneObject> obj)
{
    if (!inputEnabled)
        return;
    // Closed before the coroutine starts, so a second click can't send a second choice. It also
    // stops the pick-me animations in update, and this class doesn't open it again.
    inputEnabled = false;
    StartCoroutine(gameSelectedCoroutine(obj));
}

Routine Gen20Portal::gameSelectedCoroutine(Ref<SceneObject> obj)
{
    const Ref<Gen20PortalPick> picked = obj ? obj->component<Gen20PortalPick>() : nullptr;
    const int slot = pickItems.indexOf(picked);
    if (picked) {
        play(picked->animator, picked->revealAnimName);
        Audio::play(Audio::soundMap(REVEAL_PICK_SOUND_KEY));
        Audio::play(Audio::soundMap(REVEAL_BONUS_VO_SOUND_KEY));
        co_yield RuxoWaitForSeconds(picked->revealAnimLength);
    }
    // The others turn grey one after another, each waiting its own length: two banners at the
    // default 0.183 take about 0.37 seconds.
    for (int i = 0; i < pickItems.count(); ++i) {
        const Ref<Gen20PortalPick> other = pickItems[i];
        if (!other || other == picked)
            continue;
        play(other->animator, other->revealGreyAnimName);
        co_yield RuxoWaitForSeconds(other->revealGreyAnimLength);
    }
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_CHOOSING);

    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // Slot 1 gives the "7_spin" key; a slot outside 0 to 2 gives an empty name instead of reading
    // past the array.
    const std::string chosen = slot >= 0 && slot < 3 ? listOfPosibleGames[slot] : "";
    SlotResourceMap::freeSpinType = slot;
    manager->summaryScreenGameName = chosen;
    portalSummaryID = BonusGamePresenter::NextBonusGameIdentifier();
    const std::string gameKey = GameState::gameKey();
    // The routine ends with this request; enterGame carries on when the reply comes.
    SlotAction::chooseBonusGame(gameKey, gameKey, chosen, manager->possibleBonusGameChoices.keyName,
        static_cast<int>(SlotBaseGame::instance()->multiplier()), {this, &Gen20Portal::enterGame});
}

void Gen20Portal::enterGame(Shared<JSON> data)
{
    StartCoroutine(transitionToBonusGame(data));
}

Routine Gen20Portal::transitionToBonusGame(Shared<JSON> data)
{
    if (transitionAnimator) {
        transitionAnimator->sceneObject()->setActive(true);
        play(transitionAnimator, transitionAnim);
    }
    // The delay runs inside the wait below: by default the sound starts 1 second into the 3
    // seconds. Sound and wait happen even without an animator.
    Audio::playWithDelay(Audio::soundMap(TRANSITION_SOUND_KEY), transitionSoundDelay);
    co_yield RuxoWaitForSeconds(transitionAnimLength);
    BonusGameChoicePortal::startChosenFreeSpins(data, portalSummaryID);
}

} // namespace casino
