/*
 * Runs one scatter pick round, from laying out the pick objects to handing the payout to the
 * presenter. init takes the prizes, builds the icons and only then lets clicks in; until a click,
 * update drives a pick-me animation on a random icon. A click ends that and starts showResults, a
 * coroutine that reveals the picked icon, then the others one at a time, and then runs the
 * optional fade and win animations. The steps share fadeOutAnimations, whose slot i belongs to
 * icon i, and specialWin, which the picked reveal sets and the closing win animation reads. The
 * won prize is already in prizes before the click, so the click decides only where it shows.
 */
#include "bonus/scatter/GenericScatterBonus.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/scatter/ScatterBonusIcon.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(GenericScatterBonus, ChallengeGame);

namespace {

// Looks for the touch area on the icon's object and upwards, since the area that takes the click
// may sit on a parent. An icon with no touch area is left as it is.
void disableCollider(const Ref<ScatterBonusIcon>& icon)
{
    if (const Ref<TouchArea> area = icon->sceneObject()->componentInParents<TouchArea>())
        area->setEnabled(false);
}

/// Writes the amount, and stops the label from shrinking it, so that it keeps the scale that all amounts share.
void writeAtScale(const Ref<Label>& label, const std::string& text, Vec3 scale)
{
    if (!label)
        return;
    label->setText(text);
    label->shrinkToFit = false;
    label->transform()->setLocalScale(scale);
}

// Unlike writeAtScale, this leaves the label's scale and its shrinkToFit setting alone. A missing
// label is skipped, so an icon needs only the labels its art uses.
void writeText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

} // namespace

void ScatterObjectInformation::describe(Description<ScatterObjectInformation>& type)
{
    type.field("scatterObjectName", &ScatterObjectInformation::scatterObjectName)
        .field("scatterObjectRevealAnimationName", &ScatterObjectInformation::scatterObjectRevealAnimationName);
}

void ScatterObjectPanel::describe(Description<ScatterObjectPanel>& type)
{
    type.field("scatterObject", &ScatterObjectPanel::scatterObject)
        .field("creditLabelOffset", &ScatterObjectPanel::creditLabelOffset);
}

void GenericScatterBonus::describe(Description<GenericScatterBonus>& type)
{
    // onIconClicked is registered beside the fields because buildIcons points each icon's
    // ClickMessage at this object. The quoted names are separate from the C++ identifiers, so
    // renaming a member does not rename its entry here.
    type.method("onIconClicked", &GenericScatterBonus::onIconClicked)
        .field("title", &GenericScatterBonus::title)
        .field("threeScatterObjectPanel", &GenericScatterBonus::threeScatterObjectPanel)
        .field("fourScatterObjectlPanel", &GenericScatterBonus::fourScatterObjectlPanel)
        .field("fiveScatterObjectPanel", &GenericScatterBonus::fiveScatterObjectPanel)
        .field("disabledStyle", &GenericScatterBonus::disabledStyle)
        .field("revealTemplate", &GenericScatterBonus::revealTemplate)
        .field("pickIcon", &GenericScatterBonus::pickIcon)
        .field("specialWinObjectName", &GenericScatterBonus::specialWinObjectName)
        .field("normalWinAnimator", &GenericScatterBonus::normalWinAnimator)
        .field("specialWinAnimator", &GenericScatterBonus::specialWinAnimator)
        .field("NORMAL_WIN_OFF_ANIMATION_NAME", &GenericScatterBonus::NORMAL_WIN_OFF_ANIMATION_NAME)
        .field("NORMAL_WIN_ON_ANIMATION_NAME", &GenericScatterBonus::NORMAL_WIN_ON_ANIMATION_NAME)
        .field("NORMAL_WIN_ANIMATION_LENGTH_OVERRIDE", &GenericScatterBonus::NORMAL_WIN_ANIMATION_LENGTH_OVERRIDE)
        .field("SPECIAL_WIN_ON_ANIMATION_NAME", &GenericScatterBonus::SPECIAL_WIN_ON_ANIMATION_NAME)
        .field("SPECIAL_WIN_ANIMATION_LENGTH_OVERRIDE", &GenericScatterBonus::SPECIAL_WIN_ANIMATION_LENGTH_OVERRIDE)
        .field("SCATTER_WAIT_SECONDS_BEFORE_UNPICKED_REVEAL",
            &GenericScatterBonus::SCATTER_WAIT_SECONDS_BEFORE_UNPICKED_REVEAL)
        .field("PRE_SHOW_REVEALS_WAIT", &GenericScatterBonus::PRE_SHOW_REVEALS_WAIT)
        .field("PRE_FADE_WAIT", &GenericScatterBonus::PRE_FADE_WAIT)
        .field("PRE_END_GAME_WAIT", &GenericScatterBonus::PRE_END_GAME_WAIT)
        .field("playWinAnimationsAfterReveals", &GenericScatterBonus::playWinAnimationsAfterReveals)
        .field("shouldFadeReveals", &GenericScatterBonus::shouldFadeReveals)
        .field("shouldTweenSpecialReveal", &GenericScatterBonus::shouldTweenSpecialReveal)
        .field("specialObjectFinalTweenPosition", &GenericScatterBonus::specialObjectFinalTweenPosition)
        .field("scatterObjectInformationList", &GenericScatterBonus::scatterObjectInformationList)
        .field("PICKME_ANIM_NAME", &GenericScatterBonus::PICKME_ANIM_NAME)
        .field("MIN_TIME_PICKME", &GenericScatterBonus::MIN_TIME_PICKME)
        .field("MAX_TIME_PICKME", &GenericScatterBonus::MAX_TIME_PICKME)
        .field("REVEAL_WAIT_2", &GenericScatterBonus::REVEAL_WAIT_2)
        .field("FADE_OUT_DURATION", &GenericScatterBonus::FADE_OUT_DURATION)
        .field("fadeOutPostfix", &GenericScatterBonus::fadeOutPostfix)
        .field("grayPostfix", &GenericScatterBonus::grayPostfix)
        .field("specialWinLoopingPostfix", &GenericScatterBonus::specialWinLoopingPostfix);
}

const List<ScatterObjectPanel>& GenericScatterBonus::panelFor(int scatterCount) const
{
    return ScatterPrizes::panelFor(
        scatterCount, threeScatterObjectPanel, fourScatterObjectlPanel, fiveScatterObjectPanel);
}

void GenericScatterBonus::init()
{
    // Input stays off until the icons, the prizes and the pick-me controller are all set up, so
    // that no click reaches a half-built bonus. An early return added below must turn it on again.
    WidgetExt::disableAllMouseInput();
    prizes = ScatterPrizes::take();
    for (const ScatterObjectInformation& info : scatterObjectInformationList)
        animationNameDictionary.set(info.scatterObjectName, info.scatterObjectRevealAnimationName);

    // One slot for each scatter, filled by showResults with the state that icon will fade with. A
    // negative count is raised to 0, so -1 gives an empty list and not a huge size.
    fadeOutAnimations = List<std::string>(std::max(prizes.extraInfo, 0));
    buildIcons(panelFor(prizes.extraInfo));
    // iconName holds the name of revealed prize i, not the prize hidden under icon i; showResults
    // looks the names up by reveal index. An empty name leaves the icon's own iconName in place,
    // and the loop stops at the shorter list.
    for (int i = 0; i < prizes.revealedNames.count() && i < currentBonusIcons.count(); ++i) {
        if (!prizes.revealedNames[i].empty())
            currentBonusIcons[i]->iconName = prizes.revealedNames[i];
    }

    // The first icon stands for all of them when the shared text scale is worked out. The result
    // for the first label is passed into the call for the second, so both kinds of label end with
    // one minTextScaleX.
    if (!currentBonusIcons.empty()) {
        const Ref<ScatterBonusIcon>& first = currentBonusIcons.front();
        if (first->winAmountTextStyler)
            minTextScaleX = prizes.commonTextScale(first->winAmountTextStyler->label, minTextScaleX);
        if (first->creditsTextLabelWrapper)
            minTextScaleX = prizes.commonTextScale(first->creditsTextLabelWrapper->widgetLabel(), minTextScaleX);
    }

    _didInit = true;
    pickMeController.emplace(
        MIN_TIME_PICKME, MAX_TIME_PICKME, Delegate<Routine()>(this, &GenericScatterBonus::pickMeCallback));
    WidgetExt::enableAllMouseInput();
    shouldAnimate = true;

    Audio::switchMusicKeyImmediate(Audio::soundMap(SCATTER_BG_KEY));
    if (Audio::canSoundBeMapped(SCATTER_INTRO_VO_KEY))
        playMapped(SCATTER_INTRO_VO_KEY);
}

// Instantiates one pickIcon under each panel entry's scatterObject, in panel order. That order
// matters later, because an icon's position in currentBonusIcons is also its slot in
// fadeOutAnimations.
void GenericScatterBonus::buildIcons(const List<ScatterObjectPanel>& panel)
{
    for (int i = 0; i < panel.count(); ++i) {
        const Ref<SceneObject> made = instantiate(pickIcon, panel[i].scatterObject->transform());
        made->transform()->setLocalPosition(Vec3::zero());
        made->transform()->setLocalScale(Vec3::one());
        // Inactive children are included so that a click message on a hidden part of the icon also
        // reports to this object.
        for (const Ref<ClickMessage>& message : made->componentsInChildren<ClickMessage>(Include::Inactive))
            message->target = sceneObject();
        const Ref<ScatterBonusIcon> icon = made->componentInChildren<ScatterBonusIcon>(Include::Inactive);
        // Glow objects are numbered from 1 while the panel counts from 0, so the icon at i = 0
        // turns on the path ending in 1. A glow that isn't found is skipped.
        if (!icon->PATH_TO_GLOW.empty()) {
            if (const Ref<SceneObject> glow = icon->sceneObject()->find(icon->PATH_TO_GLOW + std::to_string(i + 1)))
                glow->setActive(true);
        }
        if (icon->creditsTextLabelWrapper) {
            const Ref<Transform> label = icon->creditsTextLabelWrapper->sceneObject()->transform();
            // The offset is added to the position the icon template gives the label, so a zero
            // offset keeps the template's layout.
            label->setLocalPosition(label->localPosition() + panel[i].creditLabelOffset);
        }
        currentBonusIcons.push_back(icon);
    }
}

void GenericScatterBonus::update()
{
    // The base class updates on every frame, even after a click has stopped the pick-me
    // animations.
    ChallengeGame::update();
    if (shouldAnimate && _didInit && pickMeController)
        pickMeController->update();
}

Routine GenericScatterBonus::pickMeCallback()
{
    // Without this check an empty list would be indexed below.
    if (currentBonusIcons.empty())
        co_return;
    const Ref<ScatterBonusIcon> icon = currentBonusIcons[Random::range(0, currentBonusIcons.count())];
    co_yield nextFrame;
    if (icon->iconAnimator)
        icon->iconAnimator->play(PICKME_ANIM_NAME);
    playMapped(SCATTER_PICKME_KEY);
}

// Clearing shouldAnimate first stops update from driving the pick-me controller, so it starts no
// new pick-me animation over the reveals.
void GenericScatterBonus::onIconClicked(Ref<SceneObject> clicked)
{
    shouldAnimate = false;
    StartCoroutine(showResults(clicked));
}

// Carries the round from the click to gameEnded. The touch areas go off before the first wait, so
// the other icons can't be picked while the reveals play.
Routine GenericScatterBonus::showResults(Ref<SceneObject> clicked)
{
    ScatterPrizes::markSummarySeen();
    for (const Ref<ScatterBonusIcon>& icon : currentBonusIcons)
        disableCollider(icon);
    playMapped(SCATTER_PICKED_SELECTED_SOUND);

    // The clicked object may be the icon itself or something above it, so both are tested. If
    // nothing matches, picked stays -1: each icon is then revealed grey, and the bonus still ends
    // with the won credits.
    int picked = -1;
    for (int i = 0; i < currentBonusIcons.count(); ++i) {
        const Ref<SceneObject> object = currentBonusIcons[i]->sceneObject();
        if (object == clicked || object->transform()->isWithin(clicked->transform()))
            picked = i;
    }
    const std::string wonState = revealStateOf(prizes.currentWonSymbolName);
    const bool isSpecialTween = prizes.currentWonSymbolName == specialWinObjectName && shouldTweenSpecialReveal;
    if (picked >= 0) {
        // The closing state is stored now and played later by playFadeOutAnimations. With the
        // default postfixes, a reveal state "star" is stored as "star fadeout", or as "star loop"
        // when the special object is to be tweened.
        fadeOutAnimations[picked] = wonState + (isSpecialTween ? specialWinLoopingPostfix : fadeOutPostfix);
        const Ref<ScatterBonusIcon>& icon = currentBonusIcons[picked];
        if (icon->iconAnimator)
            icon->iconAnimator->play(wonState);
        // Started without waiting, so the effects run alongside the credits text and the waits
        // below.
        StartCoroutine(doPickedRevealEffects(prizes.currentWonSymbolName));
        writePickedCredits(icon);
    }

    co_yield RuxoWaitForSeconds(SCATTER_WAIT_SECONDS_BEFORE_UNPICKED_REVEAL);
    if (title)
        title->setActive(false);
    co_yield RuxoWaitForSeconds(PRE_SHOW_REVEALS_WAIT);

    // Clears what an earlier wait left behind. Once the wait is being skipped, the remaining
    // reveals go on without their sound, so that the sounds don't pile up.
    revealWait->reset();
    for (int i = 0; i < currentBonusIcons.count(); ++i) {
        if (i == picked)
            continue;
        const Ref<ScatterBonusIcon> icon = currentBonusIcons[i];
        if (revealTemplate)
            instantiate(revealTemplate, icon->sceneObject()->transform());
        // One index selects both the name and the credits, which keeps each pair together. If it
        // is 1, this icon shows the iconName stored on icon 1 and revealedCredits[1], wherever
        // this icon stands. Credits missing at that index are shown as 0.
        const int revealIndex = prizes.nextRevealIndex();
        if (!revealWait->isSkipping)
            playMapped(SCATTER_REVEAL_UNPICKED_SOUND);
        const std::string name =
            revealIndex < currentBonusIcons.count() ? currentBonusIcons[revealIndex]->iconName : "";
        const std::string grayState = revealStateOf(name) + grayPostfix;
        if (icon->iconAnimator)
            icon->iconAnimator->play(grayState);
        // Both postfixes are kept: "star" becomes "star gray" for the reveal and "star gray
        // fadeout" for the fade. playFadeOutAnimations relies on the grey part to tell these icons
        // from the picked one.
        fadeOutAnimations[i] = grayState + fadeOutPostfix;
        writeRevealedCredits(
            icon, prizes.revealedCredits.hasIndex(revealIndex) ? prizes.revealedCredits[revealIndex] : 0);
        // With the default of 0.1 seconds, five icons with one picked take about 0.4 seconds for
        // the four others, unless the player skips.
        co_yield StartCoroutine(revealWait->wait(REVEAL_WAIT_2));
    }

    if (shouldFadeReveals) {
        co_yield RuxoWaitForSeconds(PRE_FADE_WAIT);
        co_yield StartCoroutine(playFadeOutAnimations());
    }
    // doPickedRevealEffects tests the same flag and plays its win animations only when it is off,
    // so they don't run twice.
    if (playWinAnimationsAfterReveals) {
        if (specialWin)
            co_yield StartCoroutine(playWinAnimation(
                specialWinAnimator, SPECIAL_WIN_ON_ANIMATION_NAME, SPECIAL_WIN_ANIMATION_LENGTH_OVERRIDE));
        else
            co_yield StartCoroutine(playWinAnimation(
                normalWinAnimator, NORMAL_WIN_ON_ANIMATION_NAME, NORMAL_WIN_ANIMATION_LENGTH_OVERRIDE));
    }

    co_yield RuxoWaitForSeconds(PRE_END_GAME_WAIT);
    Audio::switchMusicKeyImmediate(Audio::soundMap(BASEGAME_BG_KEY));
    // The payout is set before gameEnded, so that it is in place when the presenter ends the game.
    BonusGamePresenter::instance()->setPayoutTimesBet(prizes.wonCredits);
    BonusGamePresenter::instance()->gameEnded();
}

// Writes the won amount to whichever labels the icon has. All take the common scale except
// textLabel, which keeps its own.
void GenericScatterBonus::writePickedCredits(const Ref<ScatterBonusIcon>& icon) const
{
    const std::string text = CreditsEconomy::convertCredits(prizes.wonCredits);
    if (icon->winAmountTextStyler)
        writeAtScale(icon->winAmountTextStyler->label, text, commonScale());
    writeAtScale(icon->textShadow, text, commonScale());
    writeAtScale(icon->textOutline, text, commonScale());
    writeText(icon->textLabel, text);
    if (icon->creditsTextLabelWrapper && icon->creditsTextLabelWrapper->widgetLabel()) {
        icon->creditsTextLabelWrapper->labelWrapper()->setText(text);
        icon->creditsTextLabelWrapper->widgetLabel()->transform()->setLocalScale(commonScale());
    }
}

void GenericScatterBonus::writeRevealedCredits(const Ref<ScatterBonusIcon>& icon, int64_t credits) const
{
    const std::string text = CreditsEconomy::convertCredits(credits);
    if (icon->winAmountTextStyler) {
        // The style sets its font back at the label's own size, which a long amount overflows, so the common scale
        // comes after it.
        icon->winAmountTextStyler->updateStyle(disabledStyle);
        writeAtScale(icon->winAmountTextStyler->label, text, commonScale());
    }
    writeText(icon->textGray, text);
    writeAtScale(icon->textShadow, text, commonScale());
    writeAtScale(icon->textOutline, text, commonScale());
    if (icon->creditsTextLabelWrapper && icon->creditsTextLabelWrapper->widgetLabel())
        icon->creditsTextLabelWrapper->labelWrapper()->setText(text);
}

// A length override above 0 plays the state and waits that many seconds; 0 or less, such as the
// default -1, waits for the animation itself. A missing animator or an empty state returns at
// once, so the round goes on without a win animation.
Routine GenericScatterBonus::playWinAnimation(Ref<Animator> animator, std::string state, float lengthOverride)
{
    if (!animator || state.empty())
        co_return;
    if (lengthOverride > 0) {
        animator->play(state);
        co_yield RuxoWaitForSeconds(lengthOverride);
    } else {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, state));
    }
}

// Plays the states that showResults stored, all in the same frame, then waits once for
// FADE_OUT_DURATION. In this class it is the only starter of the special tween, so
// shouldTweenSpecialReveal moves nothing unless shouldFadeReveals is on too.
Routine GenericScatterBonus::playFadeOutAnimations()
{
    const bool isSpecialTween = prizes.currentWonSymbolName == specialWinObjectName && shouldTweenSpecialReveal;
    for (int i = 0; i < currentBonusIcons.count() && i < fadeOutAnimations.count(); ++i) {
        const Ref<ScatterBonusIcon> icon = currentBonusIcons[i];
        // Only the picked icon's stored state lacks the grey postfix: "star loop" goes to the
        // tween, "star gray fadeout" is played as a fade. A reveal state that itself contained the
        // postfix would be taken for an unpicked one.
        if (isSpecialTween && !containsText(fadeOutAnimations[i], grayPostfix))
            StartCoroutine(doSpecialWinTweenAndLoop(icon));
        else if (icon->iconAnimator)
            icon->iconAnimator->play(fadeOutAnimations[i]);
    }
    co_yield RuxoWaitForSeconds(FADE_OUT_DURATION);
}

// The caller doesn't wait for this routine, so it holds its own Ref to the icon. The move takes
// FADE_OUT_DURATION, the same time the other icons are given to fade, and the looping state starts
// once it is over.
Routine GenericScatterBonus::doSpecialWinTweenAndLoop(Ref<ScatterBonusIcon> icon)
{
    co_yield RuxoTweenYieldInstruction(Tween::moveTo(
        icon->sceneObject(), specialObjectFinalTweenPosition, {.time = FADE_OUT_DURATION, .ease = Ease::Linear}));
    if (icon->iconAnimator)
        icon->iconAnimator->play(revealStateOf(specialWinObjectName) + specialWinLoopingPostfix);
}

// Chooses the sounds and the win animation by prize name. The big win is tied to the literal
// "value1", not to specialWinObjectName, which governs only the tween. A name outside value1 to
// value5 plays nothing.
Routine GenericScatterBonus::doPickedRevealEffects(std::string wonSymbolName)
{
    if (wonSymbolName == "value1") {
        if (!playWinAnimationsAfterReveals) {
            if (specialWinAnimator && !SPECIAL_WIN_ON_ANIMATION_NAME.empty())
                specialWinAnimator->play(SPECIAL_WIN_ON_ANIMATION_NAME);
            if (normalWinAnimator && !NORMAL_WIN_OFF_ANIMATION_NAME.empty())
                normalWinAnimator->play(NORMAL_WIN_OFF_ANIMATION_NAME);
        }
        // Set whether or not the animations play here, because showResults reads it after the
        // reveals to choose between the special and the normal win animation.
        specialWin = true;
        playMapped(SCATTER_REVEAL_VALUE_1_VO);
        playMapped(SCATTER_REVEAL_PICKED_BIG_FLOURISH);
        co_return;
    }
    static const List<std::pair<std::string, const char*>> voices = {{"value2", SCATTER_REVEAL_VALUE_2_VO},
        {"value3", SCATTER_REVEAL_VALUE_3_VO}, {"value4", SCATTER_REVEAL_VALUE_4_VO},
        {"value5", SCATTER_REVEAL_VALUE_5_VO}};
    for (const auto& [name, voice] : voices) {
        if (name == wonSymbolName) {
            playMapped(voice);
            playMapped(SCATTER_REVEAL_PICKED_NORMAL_FLOURISH);
        }
    }
}

// A key that maps to an empty name is passed over in silence, so a game can leave out sounds it
// doesn't have.
void GenericScatterBonus::playMapped(const std::string& soundKey)
{
    if (const std::string mapped = Audio::soundMap(soundKey); !mapped.empty())
        Audio::play(mapped);
}

// A prize missing from scatterObjectInformationList is logged, and its own name then serves as the
// state. The callers append their postfixes to either result, so an unlisted "value3" gives
// "value3 gray" when it wasn't picked.
std::string GenericScatterBonus::revealStateOf(const std::string& prizeName) const
{
    const std::string* state = animationNameDictionary.find(prizeName);
    if (!state)
        logError("The scatter bonus has no reveal for the prize " + prizeName);
    return state ? *state : prizeName;
}

} // namespace casino
