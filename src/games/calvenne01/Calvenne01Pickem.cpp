/*
 * Runs a pick bonus in which each press uncovers one of five pictures, M1 to M5, until one picture
 * has been found often enough to win. The order of pictures comes from the outcome, not from the
 * object pressed: one entry is drawn at start-up and another after each pick that does not end the
 * game. A press blocks input, flies a trail to the picture's next gem slot, counts the gem, and
 * then either reopens input or sets the payout and uncovers the leftovers. Side animations run as
 * routines of their own, so the main sequence does not wait for them.
 */
#include "games/calvenne01/Calvenne01Pickem.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Calvenne01Pickem, PickingGame<PickemOutcome>);

namespace {

constexpr int PICTURES = 5;
constexpr float FLASH_TIME = 0.3f;
constexpr float ICON_ANIMATION_TIME = 1;
constexpr Color GRAYED_PICTURE{0.5f, 0.5f, 0.5f, 1};

// Turns a zero-based index into the picture's name: 0 gives "M1" and 4 gives "M5". Map keys,
// animation states and paytable group codes are all built from this form.
std::string pictureName(int index)
{
    return "M" + std::to_string(index + 1);
}

// Accepts a null animator, so callers can pass on a slot or icon that was not found without
// checking it first.
void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void Calvenne01Pickem::describe(Description<Calvenne01Pickem>& type)
{
    type.field("cameraFlash", &Calvenne01Pickem::cameraFlash)
        .field("gemList", &Calvenne01Pickem::gemList)
        .field("iconList", &Calvenne01Pickem::iconList);
}

void Calvenne01Pickem::init()
{
    PickingGame::init();
    // Drawn one entry ahead: the press handler reads currentPick at once and fetches its successor
    // only when the pick has been shown.
    currentPick = outcome->getNextEntry();
    Audio::switchMusicKeyImmediate(BONUS_BG, 2);
    Audio::play(INTRO_VO);
    for (int i = 0; i < PICTURES; ++i) {
        // Each count doubles as the index of the picture's next free gem slot, so it has to start
        // at zero.
        gemCount[pictureName(i)] = 0;
        allIcons[pictureName(i)] = i;
    }
    for (const PickGameButtonDataList& round : roundButtonList) {
        for (const Ref<Animator>& animator : round.animatorList)
            playOn(animator, "calvenne01_PickingBonus_PickObject_Still");
    }
    for (int i = 0; i < gemList.count(); ++i) {
        for (const Ref<Animator>& gem : gemList[i])
            playOn(gem, JEM_ANIMATION_PREFIX + pictureName(i) + "_Still");
    }
    for (const List<Ref<Animator>>& icons : iconList) {
        for (int j = 0; j < icons.count(); ++j)
            playOn(icons[j], ICON_ANIMATOR_PREFIX + pictureName(j) + ICON_STILL_ANIMATOR_SUFFIX);
    }
    // Each picture's row shows what its full set pays, at the bet that won the bonus.
    for (const Shared<JSON>& group : outcome->paytableGroups) {
        // The code is matched against "group_M1" to "group_M5"; a match at i = 2, "group_M3",
        // fills the third label. Groups with other codes, and rows without a label, are passed
        // over.
        const std::string code = group->getString("group_code");
        for (int i = 0; i < PICTURES; ++i) {
            if (code != "group_" + pictureName(i) || !currentWinAmountTexts.hasIndex(i) || !currentWinAmountTexts[i])
                continue;
            // The listed credits are scaled by both multipliers before conversion: 100 credits
            // with multipliers of 5 and 2 become 1000, which then goes through paidFor.
            const int64_t prize = group->getLong("credits") * GameState::baseWagerMultiplier()
                * GameState::bonusGameMultiplierForLockedWagers();
            currentWinAmountTexts[i]->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(prize)));
        }
    }
    // Set last, because update leaves the cue controller alone until this is true.
    _didInit = true;
}

void Calvenne01Pickem::update()
{
    PickingGame::update();
    if (!hasGameEnded && _didInit && pickMeController)
        pickMeController->update();
    // Counts down on every update, even while input is blocked, and may run below zero; the cue
    // only asks whether it is still above zero.
    pickMeTimer -= Time::delta();
}

// Keeps the last two characters, so "group_M3" gives "M3". A shorter string is returned whole,
// which keeps the subtraction from wrapping around.
std::string Calvenne01Pickem::pictureOf(const PickemPick& pick)
{
    return pick.pick.size() < 2 ? pick.pick : pick.pick.substr(pick.pick.size() - 2);
}

// Looks in the first icon list only, and returns null for an unknown name or a column that the
// list does not have.
Ref<Animator> Calvenne01Pickem::iconOf(const std::string& picture) const
{
    const auto found = allIcons.find(picture);
    if (iconList.empty() || found == allIcons.end() || !iconList.front().hasIndex(found->second))
        return nullptr;
    return iconList.front()[found->second];
}

Routine Calvenne01Pickem::pickMeAnimCallback()
{
    // The exchange clears the flag as it reads it, so only the first cue waits four seconds.
    if (std::exchange(playingIntro, false))
        co_yield RuxoWaitForSeconds(4);
    // Checked after the wait above, since a pick may have started or the game may have ended
    // during it.
    if (hasGameEnded || !inputEnabled || pickMeTimer > 0)
        co_return;
    const int count = getButtonLengthInRound(0);
    if (count == 0)
        co_return;
    // A draw that lands on a picked object lets this turn pass.
    const int index = Random::range(0, count);
    if (isButtonAvailableToSelect(index, 0)) {
        playOn(getAnimatorUsingIndexAndRound(index, 0), PICKME_ANIM);
        Audio::play(PICKME_VO);
    }
    // Also reached when the draw hit an object already picked, so such a turn takes as long as one
    // that shows a cue.
    co_yield RuxoWaitForSeconds(PICKEM_WAIT_TIME);
}

// Plays one pick from flash to gem. Input stays blocked from the first line until the next entry
// is in currentPick, so two presses cannot share an entry or a gem slot. On the winning pick it is
// not reopened here at all.
Routine Calvenne01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    if (cameraFlash)
        cameraFlash->setActive(true);
    Audio::play(CAMERA_FLASH_SOUND);
    co_yield RuxoWaitForSeconds(FLASH_TIME);

    const std::string picture = pictureOf(*currentPick);
    const Shared<PickGameButtonData> pick = getPickGameButtonAndRemoveIt(buttonObj);
    playOn(pick->animator, PICK_OBJECT_REVEAL_PREFIX + picture);

    // The digit gives the row: for "M3", '3' - '1' is 2. A name of any other length gives -1,
    // which matches no row.
    const int row = picture.size() == 2 ? picture[1] - '1' : -1;
    // The count is read before this pick is added, so the first M2 takes slot 0 and the second
    // slot 1. Without a slot there is no trail or gem animation, but the pick still counts.
    const Ref<Animator> slot =
        gemList.hasIndex(row) && gemList[row].hasIndex(gemCount[picture]) ? gemList[row][gemCount[picture]] : nullptr;
    const bool isStar = picture == "M1";
    // M1 and M5 have sounds of their own; the pictures between them share the medium one.
    Audio::play(isStar ? REVEAL_M1 : picture == "M5" ? REVEAL_SMALL : REVEAL_MEDIUM);
    Audio::playWithDelay(REVEAL_HIGHLIGHT, isStar ? INCREASED_HIGHLIGHT_DELAY : REGULAR_HIGHLIGHT_DELAY);
    Audio::playWithDelay(REVEAL_VO, isStar ? INCREASED_REVEAL_VO_DELAY : REGULAR_REVEAL_VO_DELAY);

    if (bonusSparkleTrail && slot) {
        bonusSparkleTrail->transform()->setParent(buttonObj->transform());
        bonusSparkleTrail->transform()->setPosition(buttonObj->transform()->position());
        bonusSparkleTrail->setActive(true);
        // The flight lasts exactly as long as the wait below, so the gem opens when the trail
        // arrives.
        Tween::moveTo(
            bonusSparkleTrail, slot->transform()->position(), {.time = TRAIL_WAIT_TIME, .ease = Ease::Linear});
    }
    co_yield RuxoWaitForSeconds(TRAIL_WAIT_TIME);

    if (bonusSparkleTrail)
        bonusSparkleTrail->setActive(false);
    if (cameraFlash)
        cameraFlash->setActive(false);
    playOn(slot, JEM_ANIMATION_PREFIX + picture + REVEALED_SUFFIX);
    StartCoroutine(beginIdleGemAnimation(slot, picture));
    const int found = ++gemCount[picture];

    // M1 needs three finds and every other picture two. With counts of M1 = 2 and M4 = 1, either
    // an M1 or an M4 ends the game next.
    if (found == (isStar ? 3 : 2)) {
        // Stops the cue controller in update and makes a cue that is still waiting give up when it
        // resumes.
        hasGameEnded = true;
        StartCoroutine(playIconAnimation(iconOf(picture), picture, true));
        if (picture != "M5") {
            Audio::playWithDelay(JACKPOT_CALVENNE, JACKPOT_CALVENNE_DELAY);
            Audio::playWithDelay(JACKPOT_VO, INCREASED_JACKPOT_VO_DELAY);
        } else {
            // M5 skips the jackpot sound, so its voice can start at 0.4 seconds instead of 0.8.
            Audio::playWithDelay(JACKPOT_VO, REGULAR_JACKPOT_VO_DELAY);
        }
        co_yield RuxoWaitForSeconds(REVEAL_DELAY);
        // The full set is the whole prize: what came before it is replaced, not added to.
        BonusGamePresenter::instance()->currentPayout = currentPick->credits;
        StartCoroutine(revealAllPictures());
        co_return;
    }
    StartCoroutine(playIconAnimation(iconOf(picture), picture, false));
    // Holds back the next cue for a second after a pick.
    pickMeTimer = 1;
    currentPick = outcome->getNextEntry();
    inputEnabled = true;
}

// Arguments are taken by value because the routine uses them after its waits, when the caller's
// variables may be gone. With loopForever set the loop has no exit of its own, and the winning
// icon keeps moving during the reveals.
Routine Calvenne01Pickem::playIconAnimation(
    Ref<Animator> selectedGemAnimator, std::string selectedGem, bool loopForever)
{
    do {
        playOn(selectedGemAnimator, ICON_ANIMATOR_PREFIX + selectedGem + ICON_STILL_ANIMATOR_SUFFIX);
        playOn(selectedGemAnimator, ICON_ANIMATOR_PREFIX + selectedGem + ICON_ANIMATOR_SUFFIX);
        co_yield RuxoWaitForSeconds(ICON_ANIMATION_TIME);
    } while (loopForever);
    playOn(selectedGemAnimator, ICON_ANIMATOR_PREFIX + selectedGem + ICON_STILL_ANIMATOR_SUFFIX);
    co_yield nextFrame;
}

Routine Calvenne01Pickem::beginIdleGemAnimation(Ref<Animator> selectedGemAnimator, std::string selectedGem)
{
    co_yield RuxoWaitForSeconds(IDLE_ANIM_DELAY);
    playOn(selectedGemAnimator, JEM_ANIMATION_PREFIX + selectedGem + IDLE2_SUFFIX);
}

// Pairs each remaining reveal of the outcome with the next unpicked object. It ends when the
// reveals run out or when no usable object is left, whichever comes first, and then closes the
// bonus.
Routine Calvenne01Pickem::revealAllPictures()
{
    inputEnabled = false;
    co_yield RuxoWaitForSeconds(IDLE_ANIM_DELAY);
    while (const Shared<PickemPick> reveal = outcome->getNextReveal()) {
        const std::string picture = pictureOf(*reveal);
        const Ref<SceneObject> button = grabNextButtonAndRemoveIt(0);
        const Shared<PickGameButtonData> pick = button ? getPickGameButton(getButtonIndex(button, 0), 0) : nullptr;
        if (!pick || !pick->animator)
            break;
        // The face is tinted before the reveal animation starts, so it already appears grey and
        // stands apart from the player's own picks.
        const Ref<SceneObject> face =
            CommonSceneObject::findChild(pick->animator->sceneObject(), REVEALED_PREFIX + picture, true);
        if (const Ref<Sprite> sprite = face ? face->component<Sprite>() : nullptr)
            sprite->setColor(GRAYED_PICTURE);
        // After a skip the remaining pictures open without a sound each.
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        playOn(pick->animator, PICK_OBJECT_REVEAL_PREFIX + picture);
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(POST_REVEAL_WAIT_TIME);
    Audio::switchMusicKeyImmediate("", 2);
    // Called last: the winning pick has stored its payout by now, and the grey pictures have had
    // their moment on screen.
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
