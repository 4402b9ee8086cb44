/*
 * Runs a choice between three free-spins games, from the click to the start of the chosen one.
 * Setup sorts the offered games into three places and starts the music and the hints; a click
 * locks the choice, shows its reveal and sends it to the server. The reply comes back through
 * enterGame, which plays the transition and then swaps the portal for the free spins. The place
 * number links gameIcons, revealObjects, gameDescriptions and listOfPosibleGames, so these must
 * all keep the same order: left, middle, right.
 */
#include "bonus/portals/BonusGameChoicePortal.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(BonusGameChoicePortal, ChallengeGame);

namespace {

// Seconds that the reveal stays up before the choice is sent.
constexpr float REVEAL_WAIT = 1;
// A local position; only x and y are used by the tween, so the object keeps its own depth.
const Vec3 FLY_TO = {900, -600, 0};
const Vec3 FLY_SCALE = {200, 200, 1};

} // namespace

void BonusGameChoicePortal::describe(Description<BonusGameChoicePortal>& type)
{
    using P = BonusGameChoicePortal;
    type.method("gameSelected", &P::gameSelected)
        .field("gameIcons", &P::gameIcons)
        .field("revealObjects", &P::revealObjects)
        .field("pickMeObjects", &P::pickMeObjects)
        .field("gameDescriptions", &P::gameDescriptions)
        .field("transitionObj", &P::transitionObj)
        .field("gamePanel", &P::gamePanel)
        .field("MIN_TIME_PICKME", &P::MIN_TIME_PICKME)
        .field("MAX_TIME_PICKME", &P::MAX_TIME_PICKME)
        .field("PICK_ME_TIMING", &P::PICK_ME_TIMING)
        .field("TIME_BETWEEN_PICK_ME", &P::TIME_BETWEEN_PICK_ME)
        .field("FLY_TIME", &P::FLY_TIME)
        .field("FLY_TWEEN_TIME", &P::FLY_TWEEN_TIME)
        .field("PORTAL_BONUS_LOOP", &P::PORTAL_BONUS_LOOP)
        .field("PORTAL_REVEAL", &P::PORTAL_REVEAL)
        .field("PORTAL_CHOICE_1_REVEAL", &P::PORTAL_CHOICE_1_REVEAL)
        .field("PORTAL_CHOICE_2_REVEAL", &P::PORTAL_CHOICE_2_REVEAL)
        .field("PORTAL_CHOICE_3_REVEAL", &P::PORTAL_CHOICE_3_REVEAL)
        .field("TRANSITION_SFX", &P::TRANSITION_SFX);
}

void BonusGameChoicePortal::init()
{
    for (const PayTable::BonusGameChoice& choice : BonusGameManager::instance()->possibleBonusGameChoices.gameChoices) {
        // The key tells the place: five spins on the left, seven in the middle, nine otherwise.
        int slot = 2;
        std::string count = "9";
        if (containsText(choice.keyName, "5_spin")) {
            slot = 0;
            count = "5";
        } else if (containsText(choice.keyName, "7_spin")) {
            slot = 1;
            count = "7";
        }
        // Two choices that fall on the same place overwrite each other and the later one stays. A
        // place that no choice falls on keeps an empty name.
        listOfPosibleGames[slot] = choice.keyName;
        if (gameDescriptions.hasIndex(slot) && gameDescriptions[slot])
            gameDescriptions[slot]->setText(Localize::text("{0}_free_spins_with_{1}_wilds", count, choice.extraInfo));
    }
    Audio::switchMusicKey(PORTAL_BONUS_LOOP);
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback(
            [self = Ref<BonusGameChoicePortal>(this)] { return self->pickMeCallback(); }));
    _didInit = true;
}

bool BonusGameChoicePortal::hasNothingToPlay() const
{
    return BonusGameManager::instance()->possibleBonusGameChoices.offersNone();
}

void BonusGameChoicePortal::update()
{
    ChallengeGame::update();
    // The controller is empty until init has run, and hints stop being started as soon as a choice
    // is made.
    if (!selectionComplete && pickMeController)
        pickMeController->update();
}

Routine BonusGameChoicePortal::pickMeCallback()
{
    // An empty list would leave no valid index to draw below.
    if (selectionComplete || pickMeObjects.empty())
        co_return;
    const Ref<SceneObject> hint = pickMeObjects[Random::range(0, pickMeObjects.count())];
    hint->setActive(true);
    // A hint that is showing when the player chooses still runs on and is hidden. With the default
    // times one hint takes 3 seconds: 2 shown and 1 of rest.
    co_yield RuxoWaitForSeconds(PICK_ME_TIMING);
    hint->setActive(false);
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_PICK_ME);
}

void BonusGameChoicePortal::gameSelected(Ref<SceneObject> obj)
{
    if (selectionComplete)
        return;
    // Set before the coroutine starts, so a second click, on this or another icon, returns above
    // and only one choice is sent.
    selectionComplete = true;
    StartCoroutine(showReveal(gameIcons.indexOf(obj)));
}

Routine BonusGameChoicePortal::showReveal(int index)
{
    if (revealObjects.hasIndex(index))
        revealObjects[index]->setActive(true);
    Audio::play(PORTAL_REVEAL);
    // Index 0 plays the first sound, 1 the second, and any other value the third.
    Audio::play(index == 0 ? PORTAL_CHOICE_1_REVEAL : index == 1 ? PORTAL_CHOICE_2_REVEAL : PORTAL_CHOICE_3_REVEAL);
    co_yield RuxoWaitForSeconds(REVEAL_WAIT);

    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // An index outside 0 to 2 gives an empty name instead of reading past the array.
    const std::string chosen = index >= 0 && index < 3 ? listOfPosibleGames[index] : "";
    SlotResourceMap::freeSpinType = index;
    manager->summaryScreenGameName = chosen;
    // Kept in a field because it is needed only after the server has replied, when the transition
    // hands it to startChosenFreeSpins.
    portalSummaryID = BonusGamePresenter::NextBonusGameIdentifier();
    const std::string gameKey = GameState::gameKey();
    SlotAction::chooseBonusGame(gameKey, gameKey, chosen, manager->possibleBonusGameChoices.keyName,
        static_cast<int>(SlotBaseGame::instance()->multiplier()), {this, &BonusGameChoicePortal::enterGame});
}

void BonusGameChoicePortal::enterGame(Shared<JSON> data)
{
    // The reply arrives as a plain callback, so the transition, which lasts many frames, needs a
    // coroutine of its own.
    StartCoroutine(transitionToBonusGame(data));
}

Routine BonusGameChoicePortal::transitionToBonusGame(Shared<JSON> data)
{
    if (transitionObj) {
        transitionObj->setActive(true);
        Audio::play(TRANSITION_SFX);
        // The tweens are not waited for. With the defaults they last 2 seconds and the fade below
        // 1.5, so the free spins start while the object is still moving.
        Tween::moveTo(
            transitionObj, Axes::xy(FLY_TO.x, FLY_TO.y), {.time = FLY_TWEEN_TIME, .ease = Ease::Linear, .local = true});
        Tween::scaleTo(transitionObj, FLY_SCALE, {.time = FLY_TWEEN_TIME, .ease = Ease::Linear});
    }
    // Fades the panel in step with the time passed: at 0.75 of 1.5 seconds its alpha is 0.5.
    // Without a panel the loop still holds the start back for FLY_TIME, and a FLY_TIME of 0 skips
    // the loop, so the division never meets a zero.
    for (float elapsed = 0; elapsed < FLY_TIME; elapsed += Time::delta()) {
        if (gamePanel)
            gamePanel->setAlpha(1 - elapsed / FLY_TIME);
        co_yield nextFrame;
    }

    startChosenFreeSpins(data, portalSummaryID);
}

// Static, so it has no access to the portal's fields: the summary identifier must be passed in,
// and an empty one means that there is none to hand back.
void BonusGameChoicePortal::startChosenFreeSpins(const Shared<JSON>& data, const std::string& portalSummaryID)
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // The reply becomes the GIFTING outcome before the portal is ended and before the bonus of
    // that kind is created.
    manager->outcomes.set(BonusGameType::GIFTING, makeShared<FreeSpinsOutcome>(makeShared<SlotOutcome>(data)));
    BonusGamePresenter::instance()->endPortalGame();
    // The spin's summary is the chosen game's: handed back, it is marked seen when that game's summary shows, and
    // the next start tells of no missed bonus.
    if (!portalSummaryID.empty())
        BonusGamePresenter::AddBonusEventIdentifier(portalSummaryID, 0);
    manager->create("gifting");
    manager->show();
}

} // namespace casino
