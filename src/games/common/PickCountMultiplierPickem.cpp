/*
 * Carries the bonus from the head pick to the end reveal, while the derived class decides when
 * each step runs. After a tap, headSelected returning true calls for revealHeads, which ends by
 * opening the board through beginSecondScreen. Each item tap then goes through itemSelected, the
 * machine's own sequence and picksUsedUp, and once that returns true revealAllItems opens the rest
 * and ends the bonus. pickMeAllowed is shared by the idle animations and the item taps, so closing
 * it stops both.
 */
#include "games/common/PickCountMultiplierPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(PickCountMultiplierPickem, ChallengeGame);

void PickCountMultiplierPickem::describe(Description<PickCountMultiplierPickem>& type)
{
    type.field("screen1Objects", &PickCountMultiplierPickem::screen1Objects)
        .field("screen2Objects", &PickCountMultiplierPickem::screen2Objects)
        .field("revealNumbers", &PickCountMultiplierPickem::revealNumbers)
        .field("pickAmountLabel", &PickCountMultiplierPickem::pickAmountLabel)
        .field("multiplierLabel", &PickCountMultiplierPickem::multiplierLabel)
        .field("winAmountLabel", &PickCountMultiplierPickem::winAmountLabel)
        .field("multiplierStyle", &PickCountMultiplierPickem::multiplierStyle)
        .field("multiplierShadowStyle", &PickCountMultiplierPickem::multiplierShadowStyle)
        .field("grayedOutMultiplierStyle", &PickCountMultiplierPickem::grayedOutMultiplierStyle)
        .field("grayedOutNumberStyle", &PickCountMultiplierPickem::grayedOutNumberStyle)
        .field("sparkleTrail", &PickCountMultiplierPickem::sparkleTrail)
        .field("sparklePop", &PickCountMultiplierPickem::sparklePop);
}

void PickCountMultiplierPickem::init()
{
    revealWait = makeShared<SkippableWait>();
    // The flags are sized from the button lists, so a derived class has to fill headButtons and
    // itemButtons before this runs.
    headsOpen().assign(headButtons.count(), false);
    itemsOpen().assign(itemButtons.count(), false);
    Audio::switchMusicKeyImmediate(names().idleMusic, MUSIC_FADE_OUT);
    Audio::play(names().introVo, 1, 0, INTRO_VO_DELAY);
    possiblePickCounts = pickCounts();
    pickemRepeater.emplace(timings().minTimeAnim, timings().maxTimeAnim,
        CoroutineRepeater::CoroutineCallback(this, &PickCountMultiplierPickem::pickMeCallback));
    wheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    wheelPick = wheelOutcome ? wheelOutcome->getNextEntry() : nullptr;
    // Returning here leaves _didInit false, so headSelected refuses taps and update starts no idle
    // animations after the bonus has ended.
    if (!wheelPick) {
        logError("PickCountMultiplierPickem - init - the bonus has no wheel outcome naming its picks, so it ends.");
        screen1Complete = screen2Complete = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

void PickCountMultiplierPickem::update()
{
    ChallengeGame::update();
    if ((!screen1Complete || !screen2Complete) && pickMeAllowed && _didInit && pickemRepeater)
        pickemRepeater->update();
}

Routine PickCountMultiplierPickem::pickMeCallback()
{
    const float wait = timings().pickMeWait;
    if (!screen1Complete && !headButtons.empty()) {
        const int head = Random::range(0, headButtons.count());
        play(headAnimators, head, names().headPickMe);
        Audio::play(names().pickMeSound);
        co_yield RuxoWaitForSeconds(wait);
        // A head may have been picked during the wait, and a reset would then play over its
        // reveal. The item branch checks its open flag again for the same reason.
        if (!screen1Complete)
            play(headAnimators, head, names().headReset);
    } else if (!screen2Complete && !itemButtons.empty()) {
        const int item = Random::range(0, itemButtons.count());
        if (!itemsOpen()[item]) {
            play(itemAnimators, item, names().itemPickMe);
            Audio::play(names().pickMeSound);
            co_yield RuxoWaitForSeconds(wait);
            if (!itemsOpen()[item])
                play(itemAnimators, item, names().itemReset);
        }
    }
    // Runs after either branch: with a pickMeWait of 1, a played animation takes 2 seconds in all,
    // and a draw that hits an open item takes 1.
    co_yield RuxoWaitForSeconds(wait);
}

bool PickCountMultiplierPickem::headSelected(const Ref<SceneObject>& head)
{
    if (screen1Complete || !_didInit)
        return false;
    const int index = headButtons.indexOf(head);
    if (index < 0)
        return false;
    pickMeAllowed = false;
    // Set before anything is shown, so a second tap on any head is refused from here on.
    screen1Complete = true;
    Audio::play(names().pickSound);
    headsOpen()[index] = true;
    play(headAnimators, index, names().headReveal);

    // The picks come from the wheel entry taken in init, so the tapped head decides only where the
    // count appears.
    const Shared<SlotOutcome> picks =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, wheelPick->bonusGame, true, false);
    pickemOutcome = picks ? makeShared<PickemOutcome>(picks) : nullptr;
    const int count = pickemOutcome ? pickemOutcome->entryCount() : 0;
    // Without picks there is no board to play, so both screens count as complete and false tells
    // the caller not to start revealHeads.
    if (!pickemOutcome || count == 0) {
        logError("PickCountMultiplierPickem - headSelected - the head names no picks, so the bonus ends.");
        screen2Complete = true;
        BonusGamePresenter::instance()->gameEnded();
        return false;
    }
    // With possible counts 3, 5 and 7 and 5 won, 3 and 7 remain for the other two heads. A won
    // count outside the list leaves it whole.
    if (const int won = possiblePickCounts.indexOf(count); won >= 0)
        possiblePickCounts.removeAt(won);
    localPickCount = count;
    showCount(index, count, true);
    // Holds the first item's result before any item is tapped. itemSelected does not move on to
    // the next entry, so the machine's pick sequence has to.
    pickemPick = pickemOutcome->getNextEntry();
    return true;
}

Routine PickCountMultiplierPickem::revealHeads()
{
    co_yield RuxoWaitForSeconds(timings().preHeadRevealWait);
    headsRevealing();
    for (int head = 0; head < headButtons.count(); ++head) {
        // headSelected marked the picked head as open, so only the others are greyed and given a
        // count.
        if (headsOpen()[head])
            continue;
        Audio::play(REVEAL_OTHERS);
        if (const Ref<Sprite> sprite =
                headButtons[head] ? headButtons[head]->componentInChildren<Sprite>(Include::Inactive) : nullptr)
            EndReveal::greyOut(sprite);
        // Counts are handed out from the front; once they run out, the remaining heads open
        // without one.
        if (!possiblePickCounts.empty()) {
            showCount(head, possiblePickCounts.front(), false);
            possiblePickCounts.removeAt(0);
        }
        play(headAnimators, head, names().headRevealNotPicked);
        headsOpen()[head] = true;
        // After a skip the remaining heads open without a pause between them.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(timings().timeBetweenReveals));
    }
    co_yield RuxoWaitForSeconds(timings().postHeadRevealWait);
    beginSecondScreen();
}

void PickCountMultiplierPickem::beginSecondScreen()
{
    Audio::switchMusicKeyImmediate(names().secondMusic, MUSIC_FADE_OUT);
    if (screen1Objects)
        screen1Objects->setActive(false);
    if (screen2Objects)
        screen2Objects->setActive(true);
    // Opens the board: screen1Complete has been true since the head pick, and this flag is what
    // kept item taps out until now.
    pickMeAllowed = true;
    setText(pickAmountLabel, picksLeftText());
}

int PickCountMultiplierPickem::itemSelected(const Ref<SceneObject>& item)
{
    const int index = itemButtons.indexOf(item);
    // The index is tested first, since -1 must not reach the open flags. A tap is also refused
    // with no picks left, on an open item, or while another pick is still playing.
    if (index < 0 || localPickCount <= 0 || itemsOpen()[index] || !pickMeAllowed || !screen1Complete)
        return -1;
    pickMeAllowed = false;
    itemsOpen()[index] = true;
    Audio::play(names().pickSound);
    // Lowered before picksLeftText is asked, so a text built on it says 2 after the first of three
    // picks.
    --localPickCount;
    setText(pickAmountLabel, picksLeftText());
    return index;
}

bool PickCountMultiplierPickem::picksUsedUp()
{
    // Each pick's sequence must end with this call, or the board stays closed. With three picks,
    // the calls find 2, 1 and 0 left, and only the last returns true; screen2Complete keeps a
    // further call from starting the end reveal again.
    if (localPickCount > 0 || screen2Complete) {
        pickMeAllowed = true;
        return false;
    }
    screen2Complete = true;
    return true;
}

Routine PickCountMultiplierPickem::revealAllItems()
{
    co_yield RuxoWaitForSeconds(timings().preItemRevealWait);
    // A tap during the heads' reveal does not hurry this one.
    revealWait->reset();
    for (int index = 0; index < itemButtons.count(); ++index) {
        if (itemsOpen()[index])
            continue;
        itemsOpen()[index] = true;
        // Replaces the last pick's result, so that pick's sequence must be done with pickemPick by
        // now. If no reveal is left, the item is marked open but shows nothing.
        pickemPick = pickemOutcome->getNextReveal();
        if (pickemPick)
            revealUnpicked(index, pickemPick);
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(timings().timeBetweenReveals));
    }
    co_yield RuxoWaitForSeconds(timings().postItemRevealWait);
    // Waited for, so whatever the machine still has to play finishes before the bonus closes.
    co_yield StartCoroutine(beforeTheEnd());
    BonusGamePresenter::instance()->gameEnded();
}

void PickCountMultiplierPickem::play(const List<Ref<Animator>>& animators, int index, const std::string& state)
{
    // An index outside the list gives null, so a head or item without an animator is passed over.
    if (const Ref<Animator> animator = at(animators, index))
        animator->play(state);
}

void PickCountMultiplierPickem::restyle(const Ref<Label>& label, const Ref<UILabelStyle>& style)
{
    // A label without a styler keeps its style.
    if (const Ref<UILabelStyler> styler = label ? label->component<UILabelStyler>() : nullptr)
        styler->updateStyle(style);
}

void PickCountMultiplierPickem::setText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

std::string PickCountMultiplierPickem::plusText(const PickemPick& pick) const
{
    return Localize::text("plus_{0}_X", CommonText::formatNumber(static_cast<int64_t>(pick.multiplier)));
}

std::string PickCountMultiplierPickem::valueText(const PickemPick& pick, int64_t credits) const
{
    // The test looks at the pick's own credits, while the amount shown is the caller's, which may
    // already include the running multiplier. A pick with multiplier 2 and no credits shows its
    // step; one with multiplier 2 and 500 credits shows the amount.
    return pick.multiplier != 0 && pick.credits == 0
        ? plusText(pick)
        : CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits));
}

} // namespace casino
