/*
 * Runs a two-stage pick bonus whose results come from the outcome, so a tap only chooses where the
 * next result appears. A tapped page goes from pageSelected to revealSinglePick, which adds the
 * pick's credits to the presenter's currentPayout and either readies the next pick or starts
 * revealAllPicks. That coroutine ends the bonus after an end page, or opens the monster stage
 * after the third spell page. There monsterClicked settles the win and a last coroutine shows the
 * other pieces and ends the bonus. canAnimate is the lock shared by taps, idle cues and the
 * repeated voice line, and each stage must release it before the player can act.
 */
#include "games/dead01/dead01Pickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/MobileUIUtil.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(dead01Pickem, ChallengeGame);

namespace {

// Group ids are compared exactly with the pick's groupId; a pick of any other group is treated as
// a plain credits page.
constexpr const char* SPELL_GROUP = "tornado";
constexpr const char* END_GROUP = "shark";
constexpr const char* REVEAL_OTHERS = "reveal_others";
constexpr const char* EMISSION = "_EmisColor";
constexpr int SPELLS_TO_FIND = 3;
constexpr int CUED_PAGES = 14;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float PAGE_ROLLUP_TIME = 0.25f;
constexpr float AMBIENCE_FADE_OUT = 0.3f;
constexpr float INCANTATION_PAUSE = 2;
constexpr float INCANTATION_START = 2.5f;
constexpr float TREE_VO_DELAY = 1.7f;
constexpr float CHAINSAW_DELAY = 0.5f;

// In this and the following tables, entry 0 is the left hand, 1 the face and 2 the right hand.
// monsterAnimators and selectableMonsterPieces must keep the same order, because one index is used
// for all of them.
const std::string PICK_ME[3] = {
    "Dead01_MonsterPick_PickMe_Lf_Hand", "Dead01_MonsterPick_PickMe_face", "Dead01_MonsterPick_PickMe_Rt_Hand"};
const std::string IDLE[3] = {
    "Dead01_MonsterPick_Idle_Lf_Hand", "Dead01_MonsterPick_Idle_face", "Dead01_MonsterPick_Idle_Rt_Hand"};
const std::string STILL[3] = {
    "Dead01_MonsterPick_Still_Lf_Hand", "Dead01_MonsterPick_Still_face", "Dead01_MonsterPick_Still_Rt_Hand"};
const std::string REVEALED_CREDITS[3] = {"Dead01_MonsterPick_RevealedNumber_Lf_Hand",
    "Dead01_MonsterPick_RevealedNumber_face", "Dead01_MonsterPick_RevealedNumber_Rt_Hand"};
const std::string REVEALED_MULTIPLIER[3] = {"Dead01_MonsterPick_RevealedPage_Lf_Hand",
    "Dead01_MonsterPick_RevealedPage_face", "Dead01_MonsterPick_RevealedPage_Rt_Hand"};
// The intro and outro have one state name for all pieces, repeated three times to fit the array
// that playOnMonsters takes.
const std::string INTRO[3] = {dead01Pickem::MONSTER_INTRO, dead01Pickem::MONSTER_INTRO, dead01Pickem::MONSTER_INTRO};
const std::string OUTRO[3] = {dead01Pickem::MONSTER_OUTRO, dead01Pickem::MONSTER_OUTRO, dead01Pickem::MONSTER_OUTRO};

// A multiplier of 5 gives "5x".
std::string multiplierText(int64_t multiplier)
{
    return formatText("{0}x", multiplier);
}

} // namespace

// The two tap handlers are private and no method of the class calls them, so they are reached
// through the names registered here; renaming one means changing whatever refers to that name.
void dead01Pickem::describe(Description<dead01Pickem>& type)
{
    type.field("screen1", &dead01Pickem::screen1)
        .field("screen2", &dead01Pickem::screen2)
        .field("smoke", &dead01Pickem::smoke)
        .field("endsBonusLabel", &dead01Pickem::endsBonusLabel)
        .field("colliderObjects", &dead01Pickem::colliderObjects)
        .field("pickemAnimationObjects", &dead01Pickem::pickemAnimationObjects)
        .field("pageSprites", &dead01Pickem::pageSprites)
        .field("revealTexts", &dead01Pickem::revealTexts)
        .field("pageRevealTexts", &dead01Pickem::pageRevealTexts)
        .field("monsterForegroundRevealTexts", &dead01Pickem::monsterForegroundRevealTexts)
        .field("monsterForegroundPages", &dead01Pickem::monsterForegroundPages)
        .field("winAmountLabel", &dead01Pickem::winAmountLabel)
        .field("pageCountRemaining", &dead01Pickem::pageCountRemaining)
        .field("revealPageGrayedOut", &dead01Pickem::revealPageGrayedOut)
        .field("monsterAnimators", &dead01Pickem::monsterAnimators)
        .field("vortexAnimator", &dead01Pickem::vortexAnimator)
        .field("selectableMonsterPieces", &dead01Pickem::selectableMonsterPieces)
        .field("monsterRevealTexts", &dead01Pickem::monsterRevealTexts)
        .field("monsterRevealShadowTexts", &dead01Pickem::monsterRevealShadowTexts)
        .field("monsterPageRevealTexts", &dead01Pickem::monsterPageRevealTexts)
        .field("monsterPageRevealShadowTexts", &dead01Pickem::monsterPageRevealShadowTexts)
        .field("monsterMaterials", &dead01Pickem::monsterMaterials)
        .field("revealCreditGrayedOut", &dead01Pickem::revealCreditGrayedOut)
        .method("pageSelected", &dead01Pickem::pageSelected)
        .method("monsterClicked", &dead01Pickem::monsterClicked);
}

// Fetches the first pick ahead of the first tap, so that pageSelected can start a reveal at once.
// _didInit is set only when a pick exists, which keeps update from running the repeater on a bonus
// that has already been ended.
void dead01Pickem::init()
{
    revealWait = makeShared<SkippableWait>();
    pickemRepeater.emplace(
        MIN_TIME_ANIM, MAX_TIME_ANIM, CoroutineRepeater::CoroutineCallback(this, &dead01Pickem::animCallback));
    // A missing challenge outcome, or one that is not a pick'em, leaves this null, and the check
    // on pick below then ends the bonus.
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<PickemOutcome>();
    Audio::switchMusicKeyImmediate(LEVEL1_BG, MUSIC_FADE_OUT);
    Audio::play(INTRO_VO);
    setMonsterColors(Color::grey());
    pick = pickemOutcome ? pickemOutcome->getNextEntry() : nullptr;
    if (!pick) {
        logError("dead01Pickem - init - the bonus has no pick'em outcome, so it ends.");
        canAnimate = false;
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

void dead01Pickem::update()
{
    ChallengeGame::update();
    if (canAnimate && _didInit && pickemRepeater)
        pickemRepeater->update();
    // The counter also stands still while canAnimate is false. The 2.5 seconds set at the third
    // spell page therefore start to run only when the monster goes idle; after that the voice
    // repeats about every 2 seconds until a piece is tapped.
    if (soundCounter > 0 && canAnimate) {
        soundCounter -= Time::delta();
        if (soundCounter < 0) {
            Audio::play(INCANTATION_VO);
            soundCounter = INCANTATION_PAUSE;
        }
    }
}

// One idle cue, run by the repeater. While gameEnded is false it may animate a random page, and a
// draw that hits an already picked page simply gives no cue this time. Once gameEnded is true it
// animates one of the monster's pieces instead.
Routine dead01Pickem::animCallback()
{
    const int page = Random::range(0, CUED_PAGES);
    if (canAnimate && !gameEnded && hasPageBeenSelected.hasIndex(page) && !hasPageBeenSelected[page]) {
        Audio::play(PICKME_SFX);
        playPageClip(page, PICKEM_ANIM);
    }
    if (canAnimate && gameEnded) {
        const int piece = Random::range(0, 3);
        if (const Ref<Animator> animator = at(monsterAnimators, piece))
            animator->play(PICK_ME[piece]);
        // The piece gets half a second for its cue before it is put back to idle.
        co_yield RuxoWaitForSeconds(0.5f);
        if (const Ref<Animator> animator = at(monsterAnimators, piece))
            animator->play(IDLE[piece]);
    } else {
        co_yield RuxoWaitForSeconds(0.5f);
    }
}

// Entry point for a tap on a page. The lock is taken before the coroutine starts, so a second tap
// during a reveal is dropped; revealSinglePick releases it when another pick may follow.
void dead01Pickem::pageSelected(const Ref<SceneObject>& page)
{
    if (!canAnimate)
        return;
    canAnimate = false;
    // No later step turns the collider on again, so a page can be picked only once.
    CommonSceneObject::setObjectCollidersEnabled(page, false);
    const int index = colliderObjects.indexOf(page);
    if (hasPageBeenSelected.hasIndex(index))
        hasPageBeenSelected[index] = true;
    StartCoroutine(revealSinglePick(index));
}

// Shows the prepared pick on the tapped page, whichever page that is. The credits and the
// fourth-branch-free choice of animation depend only on the pick's group, and the next pick is
// fetched before canAnimate is released.
Routine dead01Pickem::revealSinglePick(int arrayIndex)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!pick) {
        logError("dead01Pickem - revealSinglePick - the outcome has no pick left, so the bonus ends.");
        presenter->gameEnded();
        co_return;
    }
    // Paid before the group is looked at, so spell, credits and end pages all add to the win, and
    // rollUpPage can rely on the payout already containing this pick.
    presenter->currentPayout += pick->credits;

    if (pick->groupId == SPELL_GROUP) {
        ++pageFoundCount;
        // Counts down the spell pages still needed: after the second one is found it shows 3 - 2 =
        // 1.
        if (pageCountRemaining)
            pageCountRemaining->setText(toText(SPELLS_TO_FIND - pageFoundCount));
        playPageClip(arrayIndex, REVEAL_SPELL_ANIM);
        showCredits(at(pageRevealTexts, arrayIndex), pick->credits);
        Audio::play(REVEAL_PAGE);
        co_yield RuxoWaitForSeconds(1);
        if (pageFoundCount == 1) {
            Audio::play(PAGE_1_VO);
        } else if (pageFoundCount == 2) {
            Audio::play(PAGE_2_VO);
        } else if (pageFoundCount >= SPELLS_TO_FIND) {
            Audio::play(PAGE_3_VO);
            co_yield RuxoWaitForSeconds(0.5f);
            Audio::play(TREE_TRANSITION);
            Audio::switchMusicKeyImmediate(LEVEL2_BG, MUSIC_FADE_OUT);
            Audio::play(TREE_VO, 1, 0, TREE_VO_DELAY);
            soundCounter = INCANTATION_START;
        }
        // A spell page may carry no credits, and then there is nothing to count up.
        if (pick->credits > 0)
            co_yield StartCoroutine(rollUpPage());
        playPageClip(arrayIndex, REVEAL_SPELL_LOOP_ANIM);
        if (pageFoundCount >= SPELLS_TO_FIND) {
            // The third spell page names the nested bonus game that holds the monster's result. If
            // it cannot be found, monsterOutcome stays null; the monster stage still opens, and
            // the first tap there ends the bonus.
            const Shared<SlotOutcome> monster = SlotOutcome::getBonusGameOutcome(
                BonusGameManager::currentBonusGameOutcome, pick->bonusGame, true, false);
            if (monster)
                monsterOutcome = makeShared<WheelOutcome>(monster, false, 0, false);
            else
                logError("dead01Pickem - revealSinglePick - the third spell page names the monster \"" + pick->bonusGame
                    + "\", which the outcome does not hold.");
            // Returning here leaves canAnimate false, so no page can be tapped during the reveals.
            // beginIdleAnimations releases it later.
            StartCoroutine(revealAllPicks(false));
            co_return;
        }
        // May become null when the outcome has run out; the next tap then ends the bonus in the
        // check at the top.
        pick = pickemOutcome->getNextEntry();
        canAnimate = true;
    } else if (pick->groupId == END_GROUP) {
        gameEnded = true;
        Audio::play(REVEAL_HENRIETTA);
        Audio::play(REVEAL_HENRIETTA_VO);
        // The end page pays its credits too, so it says how much under its word, or the win would rise unexplained.
        if (pick->credits > 0)
            showCredits(at(revealTexts, arrayIndex), pick->credits);
        playPageClip(arrayIndex, REVEAL_END_ANIM);
        co_yield RuxoWaitForSeconds(0.1f);
        co_yield StartCoroutine(rollUpPage());
        // canAnimate is not released on this path, so neither taps nor idle cues return before the
        // bonus ends.
        StartCoroutine(revealAllPicks(true));
    } else {
        Audio::play(REVEAL_CREDIT);
        playPageClip(arrayIndex, REVEAL_CREDIT_ANIM);
        showCredits(at(revealTexts, arrayIndex), pick->credits);
        co_yield RuxoWaitForSeconds(0.1f);
        co_yield StartCoroutine(rollUpPage());
        pick = pickemOutcome->getNextEntry();
        canAnimate = true;
    }
}

// Counts the win label up by the current pick. The payout already includes it, so the start is
// found by subtraction: with a payout of 500 after a page of 100, the label runs from what 400
// pays to what 500 pays. It must run before pick is replaced.
Routine dead01Pickem::rollUpPage()
{
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(payout - pick->credits),
        BonusGamePresenter::paidFor(payout), winAmountLabel, true, PAGE_ROLLUP_TIME, true, true));
}

// Opens the pages the player left, greyed out, then moves on. The parameter hides the member of
// the same name: true ends the bonus, false opens the monster stage.
Routine dead01Pickem::revealAllPicks(bool gameEnded)
{
    for (const Ref<SceneObject>& page : colliderObjects)
        CommonSceneObject::setObjectCollidersEnabled(page, false);
    co_yield RuxoWaitForSeconds(1);
    for (int i = 0; i < colliderObjects.count(); ++i) {
        if (hasPageBeenSelected.hasIndex(i) && hasPageBeenSelected[i])
            continue;
        EndReveal::greyOut(at(pageSprites, i));
        // Reveals reuse the pick member but do not touch the payout. When the outcome has no more
        // reveals the loop stops, and the remaining pages stay closed.
        pick = pickemOutcome->getNextReveal();
        if (!pick)
            break;
        // Stays null for an end page, which therefore shows neither credits nor the grey text
        // style.
        Ref<Label> text;
        if (pick->groupId == SPELL_GROUP) {
            playPageClip(i, REVEAL_SPELL_ANIM);
            text = at(pageRevealTexts, i);
        } else if (pick->groupId == END_GROUP) {
            playPageClip(i, REVEAL_END_ANIM);
        } else {
            playPageClip(i, REVEAL_CREDIT_ANIM);
            text = at(revealTexts, i);
        }
        if (text) {
            showCredits(text, pick->credits);
            if (const Ref<UILabelStyler> styler = text->component<UILabelStyler>())
                styler->updateStyle(revealPageGrayedOut);
        }
        // Once the player skips, the remaining pages open without any pause between them.
        if (!revealWait->isSkipping)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(1);
    if (gameEnded)
        BonusGamePresenter::instance()->gameEnded();
    else
        beginSecondGameSection();
}

// Swaps the page screen for the monster's. canAnimate is still false here and remains so until the
// intro has had its second.
void dead01Pickem::beginSecondGameSection()
{
    if (!MobileUIUtil::isCrappyDevice())
        setActive(smoke, false);
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->forceShowSecondaryChallengeWings(true);
    // From here on animCallback cues the monster's pieces instead of the pages.
    gameEnded = true;
    if (vortexAnimator)
        vortexAnimator->play();
    setActive(endsBonusLabel, false);
    setActive(screen1, false);
    setActive(screen2, true);
    // The handle is kept so that monsterClicked can fade the ambience out.
    treeAmbianceLoop = Audio::play(MULTIPLIER_AMBIANCE, 1, 0, 0, std::numeric_limits<float>::infinity());
    playOnMonsters(INTRO);
    StartCoroutine(beginIdleAnimations());
}

Routine dead01Pickem::beginIdleAnimations()
{
    co_yield RuxoWaitForSeconds(1);
    playOnMonsters(IDLE);
    canAnimate = true;
}

// Settles the whole second stage with one tap: the payout is changed first, then the label, the
// piece's animation and the closing coroutine follow. canAnimate is never released afterwards, so
// a second piece cannot be tapped.
void dead01Pickem::monsterClicked(const Ref<SceneObject>& monsterPiece)
{
    if (!canAnimate)
        return;
    canAnimate = false;
    CommonSceneObject::setObjectCollidersEnabled(monsterPiece, false);
    const int i = selectableMonsterPieces.indexOf(monsterPiece);
    if (treeAmbianceLoop)
        Audio::stopSound(treeAmbianceLoop, AMBIENCE_FADE_OUT);
    Audio::play(FINAL_VAVUD);
    // All pieces are stilled first; the tapped one is then moved to its revealed state below,
    // while the other two hold still for their own reveal.
    playOnMonsters(STILL);

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    monsterPick = monsterOutcome ? monsterOutcome->getNextEntry() : nullptr;
    // A negative index means the tapped object is not among the selectable pieces; it has to be
    // caught before the fixed tables are indexed with it.
    if (!monsterPick || i < 0) {
        logError("dead01Pickem - monsterClicked - the monster has no result, so the bonus ends.");
        presenter->gameEnded();
        return;
    }
    // Credits take precedence: a result with both credits and a multiplier only adds its credits.
    const bool isCredits = monsterPick->credits != 0;
    if (isCredits) {
        Audio::play(REVEAL_MULTIPLIER);
        const int64_t before = presenter->currentPayout;
        presenter->currentPayout += monsterPick->credits;
        StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(before),
            BonusGamePresenter::paidFor(presenter->currentPayout), winAmountLabel, true, PAGE_ROLLUP_TIME, true, true));
        showCredits(at(monsterRevealTexts, i), monsterPick->credits);
        showCredits(at(monsterRevealShadowTexts, i), monsterPick->credits);
    } else if (monsterPick->multiplier == 0) {
        // Neither credits nor a multiplier: multiplying by it would wipe out the win.
        logError("dead01Pickem - monsterClicked - the monster's result has neither credits nor a multiplier, so the "
                 "win stays as it is.");
    } else {
        Audio::play(FINAL_PICK_VO);
        Audio::play(REVEAL_CHAINSAW, 1, 0, CHAINSAW_DELAY);
        Audio::play(REVEAL_CREDIT);
        const int64_t multiplier = monsterPick->multiplier;
        presenter->currentPayout *= multiplier;
        // The front text and its shadow are separate labels and must receive the same string.
        for (const Ref<Label>& label : {at(monsterPageRevealTexts, i), at(monsterPageRevealShadowTexts, i)}) {
            if (label)
                label->setText(multiplierText(multiplier));
        }
        // Dividing gives back the exact earlier win, since the payout was just multiplied: 300
        // times 5 is 1500, and the label runs from what 300 pays to what 1500 pays.
        StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout / multiplier),
            BonusGamePresenter::paidFor(presenter->currentPayout), winAmountLabel, true, PAGE_ROLLUP_TIME, true, true));
    }
    // The tables have three entries, so selectableMonsterPieces must not hold more than three
    // objects.
    if (const Ref<Animator> animator = at(monsterAnimators, i))
        animator->play(isCredits ? REVEALED_CREDITS[i] : REVEALED_MULTIPLIER[i]);
    StartCoroutine(revealRemainingMonsterPiecesAndEndGame(i));
}

// Shows what the two untouched pieces held, plays the outro and ends the bonus. From tap to end
// this takes about 2 + 2 × 0.5 + 0.3 + 5.5 = 8.8 seconds.
Routine dead01Pickem::revealRemainingMonsterPiecesAndEndGame(int arrayIndex)
{
    co_yield RuxoWaitForSeconds(2);
    // The reference is used across several waits, so monsterPick must keep pointing at the same
    // pick until this coroutine is done.
    const List<Shared<WheelPick>>& results = monsterPick->wins;
    // Walks the results while stepping over the won one. With winIndex 0 the two pieces show
    // results 1 and 2; with winIndex 1 they show 0 and 2; with winIndex 2 they show 0 and 1.
    int result = monsterPick->winIndex == 0 ? 1 : 0;
    for (int k = 0; k < 3; ++k) {
        if (k == arrayIndex)
            continue;
        // Black emission takes the glow from an untouched piece; the tapped piece keeps its grey
        // until all are set back to grey before the outro.
        if (monsterMaterials.hasIndex(k) && monsterMaterials[k])
            monsterMaterials[k]->setColor(EMISSION, Color::black());
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        const Ref<Label> text = at(monsterForegroundRevealTexts, k);
        if (results.hasIndex(result) && text) {
            const Shared<WheelPick>& shown = results[result];
            if (shown->credits != 0) {
                showCredits(text, shown->credits);
            } else {
                text->setText(multiplierText(shown->multiplier));
                setActive(at(monsterForegroundPages, k), true);
            }
            text->sceneObject()->setActive(true);
        }
        if (++result == monsterPick->winIndex)
            ++result;
        co_yield RuxoWaitForSeconds(0.5f);
    }
    co_yield RuxoWaitForSeconds(0.3f);
    // Clears the texts and pages in front of all three pieces, so that none hangs over the outro.
    for (int k = 0; k < 3; ++k) {
        if (const Ref<Label> text = at(monsterForegroundRevealTexts, k))
            text->sceneObject()->setActive(false);
        setActive(at(monsterForegroundPages, k), false);
    }
    setMonsterColors(Color::grey());
    playOnMonsters(OUTRO);
    Audio::play(PICK_TOP_MULTIPLIER);
    co_yield RuxoWaitForSeconds(5.5f);
    Audio::play(SUMMARY_VO);
    BonusGamePresenter::instance()->gameEnded();
}

void dead01Pickem::playPageClip(int index, const std::string& clip)
{
    if (const Ref<ClipPlayer> player = at(pickemAnimationObjects, index))
        player->play(clip);
}

// Only the text is converted. currentPayout stays in the outcome's own units, which is why each
// rollup also passes its amounts through paidFor.
void dead01Pickem::showCredits(const Ref<Label>& label, int64_t credits)
{
    // The pages and the monster hold credits of the smallest bet; the book shows what they pay at the player's.
    if (label)
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true));
}

void dead01Pickem::setMonsterColors(Color color)
{
    for (const Shared<Material>& material : monsterMaterials) {
        if (material)
            material->setColor(EMISSION, color);
    }
}

// Taking the array by reference with its size makes the compiler reject a table that does not have
// exactly three states. A piece without an animator is skipped.
void dead01Pickem::playOnMonsters(const std::string (&states)[3])
{
    for (int k = 0; k < 3; ++k) {
        if (const Ref<Animator> animator = at(monsterAnimators, k))
            animator->play(states[k]);
    }
}

} // namespace casino
