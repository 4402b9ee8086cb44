/*
 * Runs a pick game whose results come from the outcome in a fixed order, so a click chooses which
 * item opens but not what it holds. One pick is in progress at a time: itemClicked locks the items
 * and starts flyToGem, which counts the gem and then either takes the next pick and unlocks the
 * unopened items, or sets the payout and yields to revealAllCoffins, which ends the bonus.
 * currentPick holds the pick that the next click will show, gemCount decides the win, and
 * coffinRevealed tells all routines which items are open.
 */
#include "games/common/GemCollectionPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(GemCollectionPickem, ChallengeGame);

namespace {

constexpr int GEM_KINDS = 5;
constexpr int ITEM_COUNT = 16;
constexpr int M1_TO_WIN = 3;
constexpr int OTHERS_TO_WIN = 2;

std::string gemCode(int number)
{
    return "M" + std::to_string(number);
}

void playClip(const Ref<SceneObject>& object, const std::string& clip)
{
    if (const Ref<ClipPlayer> player = object ? object->component<ClipPlayer>() : nullptr)
        player->play(clip);
}

} // namespace

void GemCollectionPickem::describe(Description<GemCollectionPickem>& type)
{
    type.field("icons", &GemCollectionPickem::icons)
        .field("m1Gems", &GemCollectionPickem::m1Gems)
        .field("m2Gems", &GemCollectionPickem::m2Gems)
        .field("m3Gems", &GemCollectionPickem::m3Gems)
        .field("m4Gems", &GemCollectionPickem::m4Gems)
        .field("m5Gems", &GemCollectionPickem::m5Gems)
        .field("winLabels", &GemCollectionPickem::winLabels)
        .field("sparkleTrail", &GemCollectionPickem::sparkleTrail);
}

void GemCollectionPickem::init()
{
    revealWait = makeShared<SkippableWait>();
    Audio::play(introSound());
    onInit();
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    if (!pickemOutcome) {
        logError("GemCollectionPickem - init - the bonus has no pick'em outcome, so it ends.");
        // With gameEnded set, update leaves the repeater alone and itemClicked returns before it
        // reads a pick, so nothing later touches the null outcome.
        gameEnded = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    currentPick = pickemOutcome->getNextEntry();
    for (int number = 1; number <= GEM_KINDS; ++number) {
        gemCount.set(gemCode(number), 0);
        allIcons.set(gemCode(number), icons.hasIndex(number - 1) ? icons[number - 1] : nullptr);
    }
    // revealAllCoffins searches this map rather than the items for an unopened one, so every index
    // needs its entry from the start.
    for (int index = 0; index < ITEM_COUNT; ++index)
        coffinRevealed.set(index, false);
    for (const Shared<JSON>& group : pickemOutcome->paytableGroups) {
        const std::string code = group->getString("group_code");
        for (int number = 1; number <= GEM_KINDS; ++number) {
            // Groups are matched by code and not by their order in the pay table: "group_M3"
            // matches number 3 and writes winLabels[2]. Groups with other codes are passed over.
            if (code == "group_" + gemCode(number) && winLabels.hasIndex(number - 1) && winLabels[number - 1])
                winLabels[number - 1]->setText(CreditsEconomy::convertCredits(
                    BonusGamePresenter::paidFor(CorePickData::scaledToWager(group->getLong("credits"))), true));
        }
    }
    pickemRepeater.emplace(
        minTime(), maxTime(), CoroutineRepeater::CoroutineCallback(this, &GemCollectionPickem::pickeMeCallback));
    _didInit = true;
}

void GemCollectionPickem::update()
{
    ChallengeGame::update();
    if (!gameEnded && _didInit && pickemRepeater)
        pickemRepeater->update();
}

std::string GemCollectionPickem::gemOf(const PickemPick& pick)
{
    // The length test comes first because size() is unsigned: for a shorter text, size() - 2 would
    // wrap round and substr would throw. "group_M3" gives "M3", and a one-character text comes
    // back whole.
    return pick.pick.size() < 2 ? pick.pick : pick.pick.substr(pick.pick.size() - 2);
}

bool GemCollectionPickem::isWinningCount(const std::string& gem, int count)
{
    // An exact match is enough because flyToGem raises a count by one and tests it each time. A
    // third "M1" wins with 3, while a second "M4" wins with 2.
    return count == (gem == "M1" ? M1_TO_WIN : OTHERS_TO_WIN);
}

Routine GemCollectionPickem::pickeMeCallback()
{
    if (gameEnded || itemAnimators.empty())
        co_return;
    Audio::play(pickMeSound());
    const int index = Random::range(0, itemAnimators.count());
    // The draw covers opened items too. If it hits one, the sound and the wait still run but
    // nothing moves, so an open item keeps its revealed state.
    if (!coffinRevealed.valueOr(index) && itemAnimators[index])
        itemAnimators[index]->play(pickMeState());
    co_yield RuxoWaitForSeconds(WAIT_AFTER_PICKME_ANIM);
}

void GemCollectionPickem::itemClicked(const Ref<SceneObject>& item)
{
    // All items are locked before anything else, so no second click can start another flight that
    // would read the same currentPick and count. flyToGem unlocks the unopened ones once the next
    // pick is in place.
    for (const Ref<SceneObject>& each : items)
        CommonSceneObject::setObjectCollidersEnabled(each, false);
    if (gameEnded)
        return;
    if (!currentPick) {
        logError("GemCollectionPickem - itemClicked - the outcome ran out of picks before a prize was won, so the "
                 "bonus ends.");
        // No payout is set on this path; revealAllCoffins still opens the rest and ends the bonus.
        gameEnded = true;
        StartCoroutine(revealAllCoffins());
        return;
    }
    Audio::play(pickedSound());
    const int index = items.indexOf(item);
    const std::string gem = gemOf(*currentPick);
    // Marked before the flight starts, so the pick-me cue, the unlocking after the flight and the
    // end reveal all pass over this item.
    coffinRevealed.set(index, true);
    if (const Ref<Animator> animator = animatorOf(index))
        animator->play(revealState(gem));
    StartCoroutine(flyToGem(gem, 0, item));
}

Routine GemCollectionPickem::flyToGem(std::string selectedGem, int, Ref<SceneObject> item)
{
    // The count before this gem is also the index of its slot: the first gem of a kind goes to
    // slot 0, the second to slot 1.
    const int before = gemCount.valueOr(selectedGem);
    const Ref<SceneObject> target = slotFor(selectedGem, before);
    playRevealSounds(selectedGem);
    if (sparkleTrail && target) {
        sparkleTrail->transform()->setParent(item->transform());
        sparkleTrail->transform()->setPosition(item->transform()->position());
        sparkleTrail->setActive(true);
        Audio::play(TRAIL_MOVE_SOUND);
        Tween::moveTo(sparkleTrail, target->transform()->position(), {.time = TRAIL_MOVE_TIME});
    }
    // The flight time is waited out even when there is no trail or slot, and the gem is counted
    // all the same.
    co_yield RuxoWaitForSeconds(TRAIL_MOVE_TIME);
    Audio::play(TRAIL_LAND_SOUND);
    if (sparkleTrail)
        sparkleTrail->setActive(false);
    gemLanded(selectedGem);
    playClip(target, gemRevealClip(selectedGem, before));
    StartCoroutine(beginIdleGemAnimation(target, selectedGem));
    // The reveal clip takes the count before this gem and the idle clip the count after it.
    // beginIdleGemAnimation waits before it reads gemCount, so it sees the raised value: a second
    // gem gives 1 to the first clip and 2 to the other.
    gemCount.set(selectedGem, before + 1);

    if (isWinningCount(selectedGem, before + 1)) {
        gameEnded = true;
        glow(selectedGem);
        Audio::play(finalSound());
        if (waitBeforePayout() > 0)
            co_yield RuxoWaitForSeconds(waitBeforePayout());
        // The final find pays its group's prize alone, whatever the earlier finds were worth.
        BonusGamePresenter::instance()->currentPayout = currentPick->credits;
        // The payout has to be stored before this call, since revealAllCoffins reuses currentPick
        // for the items not picked and reports the end of the game itself.
        co_yield StartCoroutine(revealAllCoffins());
        co_return;
    }
    pickDidNotWin(selectedGem);
    // The next pick is taken before the items unlock. It may be null, which itemClicked deals with
    // on the next click.
    currentPick = pickemOutcome->getNextEntry();
    setCollidersOfUnopened(true);
}

Routine GemCollectionPickem::beginIdleGemAnimation(Ref<SceneObject> targetGem, std::string selectedGem)
{
    co_yield RuxoWaitForSeconds(GEM_IDLE_WAIT_TIME);
    playClip(targetGem, gemIdleClip(selectedGem, gemCount.valueOr(selectedGem)));
}

Routine GemCollectionPickem::revealAllCoffins()
{
    for (const Ref<SceneObject>& each : items)
        CommonSceneObject::setObjectCollidersEnabled(each, false);
    co_yield RuxoWaitForSeconds(REVEAL_WAIT_AFTER_COLLIDER_DISABLE);
    // The assignment is the loop's test: the reveals run until the outcome has none left.
    while ((currentPick = pickemOutcome->getNextReveal())) {
        const std::string gem = gemOf(*currentPick);
        int index = 0;
        // Reveals fill the unopened items from the lowest index up: with items 0 and 2 open, the
        // first goes to 1 and the next to 3.
        for (const auto& [item, opened] : coffinRevealed) {
            if (!opened) {
                index = item;
                break;
            }
        }
        coffinRevealed.set(index, true);
        const Ref<Animator> animator = animatorOf(index);
        if (const Ref<SceneObject> shown =
                animator ? CommonSceneObject::findChild(animator->sceneObject(), revealedChild(gem), true) : nullptr) {
            if (!revealWait->isSkipping)
                Audio::play(Audio::soundMap(REVEAL_NOT_CHOSEN));
            EndReveal::greyOut(shown->component<Sprite>());
        }
        if (animator)
            animator->play(revealState(gem));
        // Once the wait is being skipped, the remaining items open without a pause or a sound
        // between them.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(timeBetweenReveals()));
    }
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_SUMMARY_TIME);
    Audio::play(summarySound());
    BonusGamePresenter::instance()->gameEnded();
}

const List<Ref<SceneObject>>& GemCollectionPickem::slotsOf(const std::string& gem) const
{
    if (gem == "M1")
        return m1Gems;
    if (gem == "M2")
        return m2Gems;
    if (gem == "M3")
        return m3Gems;
    // Any gem other than "M1" to "M4" falls to the fifth row.
    return gem == "M4" ? m4Gems : m5Gems;
}

Ref<SceneObject> GemCollectionPickem::slotFor(const std::string& gem, int index) const
{
    const List<Ref<SceneObject>>& slots = slotsOf(gem);
    // A row with too few slots gives null, for which flyToGem leaves out the trail and the clips.
    return slots.hasIndex(index) ? slots[index] : nullptr;
}

Ref<Animator> GemCollectionPickem::animatorOf(int index) const
{
    return itemAnimators.hasIndex(index) ? itemAnimators[index] : nullptr;
}

void GemCollectionPickem::setCollidersOfUnopened(bool enabled)
{
    for (int index = 0; index < items.count(); ++index) {
        if (!coffinRevealed.valueOr(index))
            CommonSceneObject::setObjectCollidersEnabled(items[index], enabled);
    }
}

} // namespace casino
