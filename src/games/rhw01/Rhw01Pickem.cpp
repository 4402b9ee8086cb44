/*
 * Runs a two-stage phone bonus in which the inherited pick flow calls back into the overrides
 * here. A count pick goes to the base's pickCountFromTheBack, and a value pick to
 * valuePickThenLeftovers; revealCountObject and revealValueObject supply what a single phone
 * shows. Value phones add credits to the presenter's running payout or draw a racer from
 * characterList, a shuffled list that init fills and that must still hold racers when one is
 * drawn. A picked phone that empties the list leads on to awardJackpot.
 */
#include "games/rhw01/Rhw01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/collections/CommonDataStructures.h"
#include "core/text/CommonText.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(Rhw01Pickem, PickCountJackpotPickem);

// Both arrays are indexed by RhwCharacterEnum, so their entries must stay in enum order: Tazzie is
// 2 and takes the third animation and the third voice clip.
const std::string Rhw01Pickem::CHARACTER_ANIM_NAMES[3] = {SMALL_CELLPHONE_REVEAL_RENNIKA_ANIM_NAME,
    SMALL_CELLPHONE_REVEAL_DESSALINE_ANIM_NAME, SMALL_CELLPHONE_REVEAL_TAZZIE_ANIM_NAME};
const std::string Rhw01Pickem::CHARACTER_REVEAL_VO_CLIPS[3] = {"M3Redezer", "DSDontHateMeHateMe", "M2Redezer"};

namespace {

constexpr float MUSIC_FADE_OUT = 2;
constexpr Color GRAYED_CHARACTER{0.5f, 0.5f, 0.5f, 1};

void playOn(const Ref<Animator>& animator, const std::string& state)
{
    // An animator left unassigned skips its animation, while the caller's sounds and waits go on
    // as usual.
    if (animator)
        animator->play(state);
}

} // namespace

void Rhw01Pickem::describe(Description<Rhw01Pickem>& type)
{
    type.field("pickCountLabel", &Rhw01Pickem::pickCountLabel)
        .field("jackpotAmountLabel", &Rhw01Pickem::jackpotAmountLabel)
        .field("grayedOutStyle", &Rhw01Pickem::grayedOutStyle)
        .field("sparkleParticleTrail", &Rhw01Pickem::sparkleParticleTrail)
        .field("iconList", &Rhw01Pickem::iconList);
}

void Rhw01Pickem::init()
{
    PickCountJackpotPickem::init();
    Audio::play(FIRST_STAGE_INTRO_VO);
    Audio::switchMusicKeyImmediate(Audio::soundMap(FIRST_STAGE_MUSIC_KEY), MUSIC_FADE_OUT);
    pickCountList = shuffledCounts();
    // The list is refilled on each init, then shuffled, so the phones show the racers in a random
    // order. The group of a pick says only that a racer was found, and this list decides which
    // one.
    characterList = {Rennika, Dessaline, Tazzie};
    CommonDataStructures::shuffleList(characterList);
}

Routine Rhw01Pickem::countPickMeAnimCallback()
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    // With no phone to invite, the routine ends at once, without sound or wait.
    if (!pick)
        co_return;
    playOn(pick->animator, BIG_CELLPHONE_PICKME_ANIM_NAME);
    Audio::play(PHONE_PICK_ME_SOUND);
    co_yield RuxoWaitForSeconds(BIG_CELLPHONE_PICKME_ANIM_LENGTH);
}

Routine Rhw01Pickem::valuesPickMeAnimCallback()
{
    return pickMeOnRandom(SMALL_CELLPHONE_PICKME_ANIM_NAME, PHONE_PICK_ME_SOUND, SMALL_CELLPHONE_PICKME_ANIM_LENGTH);
}

Routine Rhw01Pickem::countButtonPressedCoroutine(Ref<SceneObject> button)
{
    // The button leaves the selectable list before the first wait, so it is no longer on offer
    // while the reveal plays.
    removeButtonFromSelectableList(button);
    Audio::play(REVEAL_NUM_PCIKS_SOUND);
    co_yield StartCoroutine(pickCountFromTheBack(button, JACKPOT_GROUP, jackpotAmountLabel, pickCountLabel));
}

Routine Rhw01Pickem::revealCountObject(Ref<SceneObject> button, int count, bool isPick)
{
    co_yield StartCoroutine(revealCountPhone(button, count, isPick));
}

Routine Rhw01Pickem::revealCountPhone(Ref<SceneObject> button, int count, bool isPick)
{
    Audio::play(REVEAL_OTHERS_SOUND);
    removeButtonFromSelectableList(button);
    const int index = getButtonIndex(button);
    if (const Shared<PickGameButtonData> phone = getPickGameButton(index)) {
        const std::string text = Localize::text("{0}_picks", count);
        PickGameButtonData::setLabelText(phone->revealNumberLabel, text);
        PickGameButtonData::setLabelText(phone->revealNumberOutlineLabel, text);
        PickGameButtonData::setLabelText(phone->extraLabel, text);
        // Leftover phones are grayed in two steps: the shared gray style goes on the number and
        // extra labels, then the stage's own gray style, where set, replaces it on the extra
        // label.
        if (!isPick) {
            rhwGrayOutLabels(index, CURRENT_ROUND);
            const Ref<UILabelStyle>& stageStyle = roundButtonList[currentStage].grayedOutStyle;
            const Ref<UILabelStyler> styler =
                phone->extraLabel ? phone->extraLabel->component<UILabelStyler>() : nullptr;
            if (styler && stageStyle)
                styler->style = stageStyle;
        }
        playOn(phone->animator, BIG_CELLPHONE_REVEAL_ANIM_NAME);
    }
    // The wait stands outside the phone check, so a reveal takes 1.65 seconds even when no phone
    // is found for the button.
    co_yield RuxoWaitForSeconds(BIG_CELLPHONE_REVEAL_ANIM_LENGTH);
}

void Rhw01Pickem::rhwGrayOutLabels(int index, int round)
{
    // CURRENT_ROUND is a marker rather than an index and is turned into currentStage here. Any
    // other value is used as the stage itself and must be below the number of rounds, or nothing
    // is grayed.
    const int stage = round == CURRENT_ROUND ? currentStage : round;
    if (stage >= roundButtonList.count() || !grayedOutStyle)
        return;
    const Shared<PickGameButtonData> phone = getPickGameButton(index, stage);
    if (!phone)
        return;
    for (const Ref<Label>& label : {phone->revealNumberLabel, phone->extraLabel}) {
        // A label may be missing or may carry no styler; it is then passed over and the other one
        // is still styled.
        if (const Ref<UILabelStyler> styler = label ? label->component<UILabelStyler>() : nullptr) {
            styler->style = grayedOutStyle;
            styler->updateStyle();
        }
    }
}

Routine Rhw01Pickem::valueButtonPressedCoroutine(Ref<SceneObject> button)
{
    co_yield StartCoroutine(valuePickThenLeftovers(button, pickCountLabel));
    // Checked after the leftovers have been shown. While entries remain, the routine simply ends
    // and the bonus goes on.
    if (pickemOutcome->entryCount() == 0)
        BonusGamePresenter::instance()->gameEnded();
}

Routine Rhw01Pickem::revealValueObject(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick)
{
    co_yield StartCoroutine(revealValuePhone(button, pick, isPick));
}

Routine Rhw01Pickem::revealValuePhone(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick)
{
    removeButtonFromSelectableList(button);
    const int index = getButtonIndex(button);
    const Shared<PickGameButtonData> phone = getPickGameButton(index);
    // The button has already been taken off the selectable list by now, so a missing pick or phone
    // still uses it up.
    if (!pick || !phone)
        co_return;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (pick->groupId != JACKPOT_GROUP) {
        // A picked phone sounds even during a skip; leftovers fall silent once the player skips,
        // so their sounds don't pile up.
        if (isPick)
            Audio::play(PICK_A_PHONE_SOUND);
        else if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS_SOUND);
        PickGameButtonData::setLabelText(
            phone->revealNumberLabel, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
        if (!isPick)
            rhwGrayOutLabels(index, CURRENT_ROUND);
        playOn(phone->animator, SMALL_CELLPHONE_REVEAL_NUM_ANIM_NAME);
        co_yield RuxoWaitForSeconds(SMALL_CELLPHONE_REVEAL_NUM_ANIM_LENGTH);
        if (isPick) {
            // The score is counted up before the payout is raised, because both ends are worked
            // out from the old total. With 500 won so far and a pick of 200, it counts from 500 to
            // 700, and then the payout becomes 700.
            co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pick->credits));
            presenter->currentPayout += pick->credits;
        }
        co_return;
    }

    // A fourth racer has no one left to show; the outcome never holds one.
    if (characterList.empty())
        co_return;
    // Taking the racer off the end of the list means no racer shows twice. Of three, the first
    // draw takes index 2 and the third takes index 0, leaving the list empty.
    const RhwCharacterEnum character = characterList.takeAt(characterList.count() - 1);
    if (!isPick && phone->multipleImageReveals.hasIndex(character) && phone->multipleImageReveals[character])
        phone->multipleImageReveals[character]->setColor(GRAYED_CHARACTER);
    playOn(phone->animator, CHARACTER_ANIM_NAMES[character]);
    // A leftover racer is drawn from the same list but stops here, so it lights no icon and cannot
    // start the jackpot.
    if (!isPick)
        co_return;

    // With the sound muted there is no voice clip to sit through, so the pause drops from 4
    // seconds to 1.
    if (Audio::muteSound()) {
        co_yield RuxoWaitForSeconds(CHARACTER_FOUND_SOUND_OFF_WAIT);
    } else {
        Audio::play(REVEAL_CHARACTER_BUILDUP_SOUND);
        Audio::play(CHARACTER_REVEAL_VO_CLIPS[character]);
        co_yield RuxoWaitForSeconds(CHARACTER_FOUND_VO_WAIT);
    }
    Audio::play(PHONE_PICK_DING_SOUND);
    if (iconList.hasIndex(currentStage) && iconList[currentStage].hasIndex(character))
        playOn(iconList[currentStage][character], TOP_CHARACTER_ICON_ACTIVE_ANIM_NAME);
    Audio::play(PHONE_LIGHT_CHARACTER_SOUND, 1, 0, PHONE_LIGHT_CHARACTER_SOUND_DELAY);
    // The list is empty here once the third racer has been drawn, which is what wins the jackpot.
    if (characterList.empty())
        co_yield StartCoroutine(awardJackpot());
}

Routine Rhw01Pickem::awardJackpot()
{
    const Ref<SceneObject> effect =
        jackpotWinEffects.hasIndex(currentStage) ? jackpotWinEffects[currentStage] : nullptr;
    setActive(effect, true);
    Audio::play(PHONE_CHARACTER_JACKPOT_SOUND);
    if (sparkleParticleTrail && currentWinAmountText) {
        const Vec3 start = sparkleParticleTrail->transform()->position();
        const Vec3 target = currentWinAmountText->sceneObject()->transform()->position();
        sparkleParticleTrail->setActive(true);
        // The trail keeps its own depth: from (0, 0, -5) to a text at (3, 4, 0) it flies to (3, 4,
        // -5).
        Tween::moveTo(
            sparkleParticleTrail, Vec3{target.x, target.y, start.z}, {.time = TIME_MOVE_SPARKLE, .ease = Ease::InQuad});
        // Lasts as long as the tween, so the trail has arrived before it is cleared, hidden and
        // put back at its start for another use.
        co_yield RuxoWaitForSeconds(TIME_MOVE_SPARKLE);
        for (const Ref<Particles>& particles : sparkleParticleTrail->componentsInChildren<Particles>(Include::Inactive))
            particles->clear();
        sparkleParticleTrail->setActive(false);
        sparkleParticleTrail->transform()->setPosition(start);
    }
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // This count-up isn't waited for; it runs while the win effect stays on screen for its 2
    // seconds.
    StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + jackpotAmount));
    presenter->currentPayout += jackpotAmount;
    co_yield RuxoWaitForSeconds(JACKPOT_WIN_EFFECTS_SHOW_TIME);
    setActive(effect, false);
}

} // namespace casino
