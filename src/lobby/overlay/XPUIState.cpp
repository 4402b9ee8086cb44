/*
 * Runs one look of the experience meter: switches its objects on and off, rotates its captions and
 * hands back to the meter once a timed look has run out. After init has created the text timer,
 * setActive prepares or resets the look and step does the timed work. setupLabels chooses the
 * clock that updateTimerLabels prints into the second caption. Fades run as a routine beside step,
 * and isFadingLabels keeps step from overwriting their alphas.
 */
#include "lobby/overlay/XPUIState.h"

#include "app/player/SlotsPlayer.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/LevelUpBonusMotd.h"
#include "features/levelup/LevelUpDialog.h"
#include "features/levelup/XPMultiplierDialog.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(XPUIState, Component);

void XPUIState::describe(Description<XPUIState>& type)
{
    type.field("state", &XPUIState::state)
        .field("xpMeter", &XPUIState::xpMeter)
        .field("levelLabel", &XPUIState::levelLabel)
        .field("xpIcon", &XPUIState::xpIcon)
        .field("xpMeterBG", &XPUIState::xpMeterBG)
        .field("xpFrame", &XPUIState::xpFrame)
        .field("levelUpGlow", &XPUIState::levelUpGlow)
        .field("barLabels", &XPUIState::barLabels)
        .field("alphaDuration", &XPUIState::alphaDuration)
        .field("showDuration", &XPUIState::showDuration);
}

void XPUIState::init()
{
    setupLabels();
    updateTimerLabels();
    setActive(false, nullptr);
    timerTextUpdateTimer = makeShared<GameTimer>(0);
}

void XPUIState::setActive(bool isActive, const Ref<XPUIState>& ignoreSharedObjects)
{
    // With a null look the list is empty and nothing is spared. Otherwise the objects in both
    // looks are skipped, so hiding one look does not switch off what the other still shows.
    const List<Ref<Component>> shared = ignoreSharedObjects ? ignoreSharedObjects->elements() : List<Ref<Component>>();
    for (const Ref<Component>& element : elements()) {
        if (!shared.contains(element))
            SafeSet::componentSceneObjectActive(element, isActive);
    }
    // Captions are not part of elements(), so they are switched here even when the other look has
    // them too. The first starts whole because currentLabelIndex is 0 after a reset.
    for (int i = 0; i < barLabels.count(); ++i) {
        barLabels[i]->sceneObject()->setActive(isActive);
        barLabels[i]->setAlpha(i == 0 ? 1 : 0);
    }
    sceneObject()->setActive(isActive);
    if (isActive)
        return setupLabels();
    currentLabelIndex = 0;
    // Without a swap timer the next step counts as a fresh start: the first caption fades in and
    // none fades out.
    labelSwapTimer = nullptr;
    // Cleared by hand, since a fade cut short may not reach the line that clears it. The fades are
    // tweens on this scene object, so stopping those ends them.
    isFadingLabels = false;
    Tween::stop(sceneObject());
}

void XPUIState::step()
{
    // The rest of the step is skipped once the look has ended, as the meter is now asked to choose
    // again. For a multiplier, the event that it is over goes out first.
    if (!isValid()) {
        if (state == XPUI::State::XP_MULTIPLIER)
            SlotsPlayer::xpMultiplierOffEvent(nullptr);
        return Overlay::instance()->top->xpUI->checkEventStates();
    }
    if (barLabels.count() > 1 && (!labelSwapTimer || labelSwapTimer->isExpired())) {
        // The exchange returns the old index while moving to the next: with two captions at index
        // 0, caption 0 fades out and 1 becomes current. On the first turn the index stays put and
        // -1 means that there is nothing to fade out.
        const int oldLabelIndex =
            labelSwapTimer ? std::exchange(currentLabelIndex, (currentLabelIndex + 1) % barLabels.count()) : -1;
        startRoutine(fadeBetweenLabels(oldLabelIndex));
        // The time runs from the start of the fade. With the defaults that is 4.25 seconds, of
        // which a full swap takes 0.5, leaving 3.75 with the caption whole. A showDuration shorter
        // than alphaDuration would let swaps overlap.
        labelSwapTimer = makeShared<GameTimer>(alphaDuration + showDuration);
    }
    // A fade of the whole overlay, as a bonus's transition makes, gives back the alphas that it found, and a caption
    // caught in its own fade would stay faint for the rest of its turn: once the overlay shows, it shows whole.
    if (barLabels.count() > 1 && !isFadingLabels && Overlay::instance() && !Overlay::instance()->isFaded())
        showCurrentLabelOnly();
    if (timerTextUpdateTimer->isExpired()) {
        updateTimerLabels();
        timerTextUpdateTimer->startTimer(1);
    }
    if (state == XPUI::State::LEVEL_UP && levelUpGlow && Overlay::instance() && !Overlay::instance()->isFaded())
        levelUpGlow->setAlpha(CommonEffects::pulsateBetween(0.25f, 0.75f, 5, 0));
}

void XPUIState::click() const
{
    if (state == XPUI::State::LEVEL_UP)
        LevelUpDialog::showDialog(0);
    else if (state == XPUI::State::LEVEL_UP_BONUS)
        LevelUpBonusMotd::showDialog();
    else if (state == XPUI::State::XP_MULTIPLIER)
        XPMultiplierDialog::showDialog();
}

void XPUIState::hideBarLabels()
{
    for (const Ref<RichText>& label : barLabels)
        label->setAlpha(0);
}

List<Ref<Component>> XPUIState::elements() const
{
    return {xpMeter, levelLabel, xpIcon, xpMeterBG, xpFrame, levelUpGlow};
}

// Only the multiplier and the bonus can run out; a look in another state stays valid until the
// meter changes it.
bool XPUIState::isValid() const
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (state == XPUI::State::XP_MULTIPLIER)
        return player->shouldAwardXPMultiplier && player->xpMultiplierTimer && !player->xpMultiplierTimer->isExpired();
    return state != XPUI::State::LEVEL_UP_BONUS || LevelUpBonus::isBonusActive();
}

void XPUIState::refreshLabels()
{
    setupLabels();
    updateTimerLabels();
}

void XPUIState::setupLabels()
{
    // Cleared first, so that a look without a clock, or whose bonus has ended, does not go on
    // printing an old one.
    countdown = nullptr;
    if (state == XPUI::State::LEVEL_UP_BONUS && hasTwoLabels("LevelUpBonus") && LevelUpBonus::isBonusActive()) {
        barLabels[0]->setText(Localize::textUpper(LevelUpBonus::patternKey() + "_level_bonus"));
        countdown = LevelUpBonus::timeRange->endTimer;
    } else if (state == XPUI::State::XP_MULTIPLIER && hasTwoLabels("XPMultiplier")) {
        barLabels[0]->setText(XPMultiplierDialog::getMultiplierString(SlotsPlayer::instance()->xpMultiplier, false));
        // This holds the timer the player has now. If the player gets another, the caption follows
        // it only after setupLabels has run again.
        countdown = SlotsPlayer::instance()->xpMultiplierTimer;
    }
}

bool XPUIState::hasTwoLabels(const std::string& setup) const
{
    if (barLabels.count() != 2)
        logError("XPUIState -- " + setup + " setup has the wrong number of labels");
    return barLabels.count() == 2;
}

void XPUIState::updateTimerLabels()
{
    // A countdown is set only after hasTwoLabels has passed, so the second caption exists here.
    if (countdown)
        barLabels[1]->setText(countdown->timeRemainingFormatted());
}

Routine XPUIState::fadeBetweenLabels(int oldLabelIndex)
{
    isFadingLabels = true;
    if (oldLabelIndex >= 0) {
        Tween::value(
            sceneObject(), 1.0f, 0.0f, {barLabels[oldLabelIndex], &RichText::setAlpha}, {.time = alphaDuration});
        // Waiting out the first fade keeps the two captions from showing over each other.
        co_yield WaitSeconds{alphaDuration};
    }
    Tween::value(
        sceneObject(), 0.0f, 1.0f, {barLabels[currentLabelIndex], &RichText::setAlpha}, {.time = alphaDuration});
    co_yield WaitSeconds{alphaDuration};
    isFadingLabels = false;
}

void XPUIState::showCurrentLabelOnly()
{
    for (int i = 0; i < barLabels.count(); ++i)
        barLabels[i]->setAlpha(i == currentLabelIndex ? 1 : 0);
}

} // namespace casino
