/*
 * Runs a pick bonus in which a click on a bone reveals credits or ends the game. The outcome fixes
 * the order of results, so the clicked bone only decides where the next result appears. init
 * fetches the first pick, iconClicked locks input and starts revealChosenIcon, and a credit pick
 * adds to the presenter's payout, fetches the next pick and unlocks input. An ending pick runs
 * revealAllIcons over the bones still closed, with endWithPupParty after it for a win-all. Payouts
 * are summed in unscaled credits and pass through paidFor when they are shown.
 */
#include "games/gen04/DogHouse.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/challenge/PickText.h"
#include "bonus/challenge/WinLabelCounts.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelMultipleEffectsStyle.h"
#include "media/text/styles/UILabelMultipleEffectsStyler.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(DogHouse, ChallengeGame);

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr float HIT_SOUND_DELAY = 1;
constexpr float WAIT_AFTER_CREDITS_HIT = 0.1f;
constexpr float WAIT_BEFORE_REVEALS = 0.5f;
constexpr float WAIT_AFTER_ENDS = 1.5f;
// Waited twice in endWithPupParty, before and after the views swap, so that ending takes 6 seconds
// in total.
constexpr float WAIT_AROUND_INSIDE_VIEW = 3;

constexpr const char* PICK_ME_SOUND = "rollover_sparkly";
constexpr const char* CLIP_PICK_ME = "GEN04_Divaroride_DHB_Bone_Pickme";
constexpr const char* CLIP_REVEAL_CREDIT = "GEN04_Divaroride_DHB_Bone_reveal credit";
constexpr const char* CLIP_REVEAL_ENDS = "GEN04_Divaroride_DHB_Bone_reveal Ends";
constexpr const char* CLIP_REVEAL_WIN_ALL = "GEN04_Divaroride_DHB_Bone_reveal win all";

// Does nothing when the label is null or has no styler component, so callers can pass the result
// of a lookup unchecked.
void restyle(const Ref<Label>& label, const Ref<UILabelMultipleEffectsStyle>& style)
{
    if (const Ref<UILabelMultipleEffectsStyler> styler =
            label ? label->component<UILabelMultipleEffectsStyler>() : nullptr)
        styler->updateStyle(style);
}

} // namespace

void DogHouse::describe(Description<DogHouse>& type)
{
    type.field("winValue", &DogHouse::winValue)
        .field("innerWinValue", &DogHouse::innerWinValue)
        .field("revealedValues", &DogHouse::revealedValues)
        .field("winAllTexts", &DogHouse::winAllTexts)
        .field("endsTexts", &DogHouse::endsTexts)
        .field("winAllIcons", &DogHouse::winAllIcons)
        .field("endsIcons", &DogHouse::endsIcons)
        .field("grayedOutTextStyle", &DogHouse::grayedOutTextStyle)
        .field("grayedOutCreditTextStyle", &DogHouse::grayedOutCreditTextStyle)
        .field("icons", &DogHouse::icons)
        .field("animParent", &DogHouse::animParent)
        .field("outsideHolder", &DogHouse::outsideHolder)
        .field("insideHolder", &DogHouse::insideHolder)
        .method("iconClicked", &DogHouse::iconClicked);
}

// Prepares the waits, music, hint timer and first pick. Without a pick'em outcome it sets
// gameEnded before telling the presenter, so update and iconClicked already ignore input from then
// on.
void DogHouse::init()
{
    revealWait = makeShared<SkippableWait>();
    winCounts = makeShared<WinLabelCounts>();
    Audio::switchMusicKeyImmediate(DOGHOUSE_BONUS_LOOP, MUSIC_FADE_OUT);
    pickMeController.emplace(
        MIN_TIME_PICKME, MAX_TIME_PICKME, CoroutineRepeater::CoroutineCallback(this, &DogHouse::pickMeCallback));
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    if (!pickemOutcome) {
        logError("DogHouse - init - the bonus has no pick'em outcome, so it ends.");
        gameEnded = true;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // Fetched one pick ahead: the first click reveals this entry, and each credit pick loads the
    // one after it. A null here is handled by revealChosenIcon at the next click.
    currentPick = pickemOutcome->getNextEntry();
}

void DogHouse::update()
{
    ChallengeGame::update();
    // The hint timer is updated only while a pick is awaited, so no new hint is triggered during a
    // reveal or after the end.
    if (!gameEnded && canTouch && pickMeController)
        pickMeController->update();
}

void DogHouse::iconClicked(const Ref<SceneObject>& icon)
{
    // A pick counts only while the game waits for one.
    if (!canTouch || gameEnded)
        return;
    // Locked before the coroutine starts, so a second click in the same frame is turned away by
    // the test above.
    canTouch = false;
    const int index = icons.indexOf(icon);
    // This class never switches the collider back on, so a chosen bone stays unclickable for the
    // rest of the bonus.
    CommonSceneObject::setObjectCollidersEnabled(icon, false);
    StartCoroutine(revealChosenIcon(index, icon));
}

// Picks one random bone and wiggles it if it is still closed, waiting for the clip's length when
// the player has that clip. A draw that lands on an open bone shows nothing, but still takes the
// closing pause.
Routine DogHouse::pickMeCallback()
{
    if (icons.empty())
        co_return;
    const int index = Random::range(0, icons.count());
    if (isClosed(index)) {
        Audio::play(PICK_ME_SOUND);
        playClip(index, CLIP_PICK_ME);
        const Ref<ClipPlayer> player = at(animParent, index) ? animParent[index]->component<ClipPlayer>() : nullptr;
        if (const Shared<const AnimationClip> clip = player ? player->clip(CLIP_PICK_ME) : nullptr)
            co_yield RuxoWaitForSeconds(clip->length);
    }
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_PICK_ME);
}

// Plays out one pick. Input is unlocked again only at the end of the credit path; the missing-pick
// and ending paths leave canTouch false and set gameEnded.
Routine DogHouse::revealChosenIcon(int index, Ref<SceneObject>)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!currentPick) {
        logError("DogHouse - revealChosenIcon - the outcome has no pick left, so the bonus ends.");
        gameEnded = true;
        presenter->gameEnded();
        co_return;
    }
    if (currentPick->isGameOver || currentPick->isCollectAll) {
        gameEnded = true;
        for (const Ref<SceneObject>& icon : icons)
            CommonSceneObject::setObjectCollidersEnabled(icon, false);
        if (currentPick->isCollectAll) {
            Audio::play(WIN_ALL_HIT, 1, 0, HIT_SOUND_DELAY);
            playClip(index, CLIP_REVEAL_WIN_ALL);
            // Awaited, so the hidden prizes are already in currentPayout when endWithPupParty
            // writes the total.
            co_yield StartCoroutine(revealAllIcons(true));
            co_yield StartCoroutine(endWithPupParty());
        } else {
            Audio::play(END_HIT, 1, 0, HIT_SOUND_DELAY);
            playClip(index, CLIP_REVEAL_ENDS);
            co_yield StartCoroutine(revealAllIcons(false));
        }
        co_return;
    }

    const int64_t credits = PickText::credits(currentPick->pick);
    setCredits(index, credits);
    playClip(index, CLIP_REVEAL_CREDIT);
    // The payout grows first, and the count then works back to its start. With 300 won and a pick
    // of 50, currentPayout becomes 350 and the label counts from paidFor(300) to paidFor(350).
    presenter->currentPayout += credits;
    currentPick = pickemOutcome->getNextEntry();
    Audio::play(CREDITS_HIT);
    co_yield RuxoWaitForSeconds(WAIT_AFTER_CREDITS_HIT);
    co_yield StartCoroutine(winCounts->count(winValue, BonusGamePresenter::paidFor(presenter->currentPayout - credits),
        BonusGamePresenter::paidFor(presenter->currentPayout)));
    canTouch = true;
}

// Opens the bones left closed, paying their credits when winAll is true and showing them as missed
// otherwise. It ends the bonus itself only in the second case.
Routine DogHouse::revealAllIcons(bool winAll)
{
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEALS);
    List<Shared<PickemPick>> reveals;
    int64_t hiddenCredits = 0;
    // The outcome is drained before any bone opens, because the win-all count needs the full sum
    // at its start. Reveals of 100, 200 and an end give 300, as ending entries add nothing.
    while (const Shared<PickemPick> reveal = pickemOutcome->getNextReveal()) {
        if (!reveal->isGameOver && !reveal->isCollectAll)
            hiddenCredits += PickText::credits(reveal->pick);
        reveals.push_back(reveal);
    }
    if (winAll) {
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += hiddenCredits;
        // The bones open while the win counts up.
        StartCoroutine(winCounts->count(
            winValue, BonusGamePresenter::paidFor(before), BonusGamePresenter::paidFor(presenter->currentPayout)));
    }

    int next = 0;
    for (int index = 0; index < icons.count(); ++index) {
        // next moves on only when a closed bone takes a reveal. If bone 1 is already open, bone 0
        // gets reveal 0 and bone 2 gets reveal 1. When reveals run out, the remaining bones stay
        // closed.
        if (!isClosed(index) || next >= reveals.count())
            continue;
        revealOne(index, reveals[next++], winAll);
        // Once the player is skipping, the loop no longer suspends, so the remaining bones open
        // together in one frame.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(EndReveal::step(revealWait, REVEAL_ICON, TIME_BETWEEN_REVEALS));
    }
    // The caller goes on to endWithPupParty, which reports the end; reporting it here too would
    // end the bonus twice.
    if (winAll)
        co_return;
    co_yield RuxoWaitForSeconds(WAIT_AFTER_ENDS);
    BonusGamePresenter::instance()->gameEnded();
}

Routine DogHouse::endWithPupParty()
{
    co_yield RuxoWaitForSeconds(WAIT_AROUND_INSIDE_VIEW);
    // The inside view is switched on before the outside one goes off, with no wait between, so no
    // frame falls between the two.
    if (insideHolder)
        insideHolder->setActive(true);
    if (innerWinValue)
        innerWinValue->setText(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout)));
    if (outsideHolder)
        outsideHolder->setActive(false);
    Audio::switchMusicKeyImmediate(PUP_PARTY, MUSIC_FADE_OUT);
    co_yield RuxoWaitForSeconds(WAIT_AROUND_INSIDE_VIEW);
    BonusGamePresenter::instance()->gameEnded();
}

// Shows one unpicked result. Under a win-all the credits are paid, so they keep their normal
// style; otherwise they are greyed as missed. An end is greyed in both cases.
void DogHouse::revealOne(int index, const Shared<PickemPick>& reveal, bool winAll)
{
    if (reveal->isCollectAll) {
        playClip(index, CLIP_REVEAL_WIN_ALL);
        if (!winAll) {
            EndReveal::greyOut(at(winAllIcons, index));
            restyle(at(winAllTexts, index), grayedOutTextStyle);
        }
    } else if (reveal->isGameOver) {
        playClip(index, CLIP_REVEAL_ENDS);
        EndReveal::greyOut(at(endsIcons, index));
        restyle(at(endsTexts, index), grayedOutTextStyle);
    } else {
        setCredits(index, PickText::credits(reveal->pick));
        if (!winAll)
            restyle(at(revealedValues, index), grayedOutCreditTextStyle);
        playClip(index, CLIP_REVEAL_CREDIT);
    }
}

// A bone counts as closed only while its sprite's alpha is exactly 1, so even a slight fade makes
// it open. A bone without a sprite is never closed and is passed over by hints and reveals.
bool DogHouse::isClosed(int index) const
{
    const Ref<Sprite> sprite = boneSprite(index);
    return sprite && sprite->alpha() == 1;
}

Ref<Sprite> DogHouse::boneSprite(int index) const
{
    const Ref<SceneObject> icon = at(icons, index);
    // Inactive children are searched as well, so a bone whose sprite object is switched off is
    // still found.
    return icon ? icon->componentInChildren<Sprite>(Include::Inactive) : nullptr;
}

void DogHouse::playClip(int index, const std::string& clip)
{
    const Ref<SceneObject> parent = at(animParent, index);
    if (const Ref<ClipPlayer> player = parent ? parent->component<ClipPlayer>() : nullptr)
        player->play(clip);
}

void DogHouse::setCredits(int index, int64_t credits)
{
    // The bones hold credits of the smallest bet; the yard shows what they pay at the player's.
    if (const Ref<Label> label = at(revealedValues, index))
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
}

} // namespace casino
