/*
 * Draws the experience bar, picks which linked look goes with it, and acts on level-ups. step()
 * runs the current look and then takes any new level left in LevelUpDialog::eventNewLevel, which
 * leads to a passive effect or a dialog. updateXP() works out the fill's width and either sets it
 * at once or tweens to it, and both ways end in finishXpTween(). It needs a current look, so
 * onCreate() chooses one first. Clicks wait in a routine until nothing else is happening.
 */
#include "lobby/overlay/XPUI.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/ToDoList.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/LevelUpBonus.h"
#include "features/levelup/LevelUpDialog.h"
#include "features/levelup/PassiveLevelUpFX.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "lobby/data/GameExperience.h"
#include "lobby/overlay/XPUIState.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/render/Particles.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Anchor.h"
#include "platform/widgets/tweens/AlphaTween.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"

#include <algorithm>
#include <cmath>

namespace casino {

REGISTER_COMPONENT(XPUI, Component);

// Needs a socialMember; getTargetXpBarWidth() checks for one before it calls this.
static int playerLevel()
{
    return SlotsPlayer::instance()->socialMember->experienceLevel;
}

// Logs the reason and gives 0, so a missing piece of data leaves an almost empty bar: updateXP()
// raises the 0 to its narrowest fill.
static float noWidth(const std::string& reason)
{
    logError("XPUI.getTargetXpBarWidth(): " + reason);
    return 0;
}

void XPUI::describe(Description<XPUI>& type)
{
    type.method("xpBarButtonClicked", &XPUI::xpBarButtonClicked)
        .field("xpMeterBG", &XPUI::xpMeterBG)
        .field("uiAnchor", &XPUI::uiAnchor)
        .field("levelLabel", &XPUI::levelLabel)
        .field("xpMeter", &XPUI::xpMeter)
        .field("xpMeterEdgeEmitter", &XPUI::xpMeterEdgeEmitter)
        .field("levelMeterEdgeGlow", &XPUI::levelMeterEdgeGlow)
        .field("passiveLevelUpFXTemplate", &XPUI::passiveLevelUpFXTemplate)
        .field("xpBarButton", &XPUI::xpBarButton)
        .field("linkedStates", &XPUI::linkedStates)
        .field("xpMeterInset", &XPUI::xpMeterInset)
        .field("labelsStart", &XPUI::labelsStart);
}

void XPUI::step()
{
    constexpr int spinsShowingLevelUp = 3;
    if (currentState) {
        currentState->step();
        // The level-up look ends by spins, not by time. After a level-up at spin 100 it stays
        // through spin 103, and at 104 checkEventStates() picks another.
        if (currentState->state == State::LEVEL_UP
            && GameExperience::totalSpinCount - lastLevelUpSpinCount > spinsShowingLevelUp)
            checkEventStates();
    }
    handleLevelUp();
}

void XPUI::updateXP()
{
    constexpr float narrowestFill = 2;
    // Comes before the early return because the labels depend on the bar's size alone and must fit
    // even when there is no xp yet.
    keepLabelsOnTheBar();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // Also guards getTargetXpBarWidth(), which uses currentState without a check.
    if (!player->xp || !currentState)
        return;
    // A tween still running towards the old target would go on writing the width and fight with
    // the one set below.
    Tween::stop(xpMeter->sceneObject());
    // previous is the last target, not the width now drawn, so a tween cut short does not count as
    // a shrinking bar.
    const float previous = std::exchange(newXPMeterWidth, std::max(narrowestFill, getTargetXpBarWidth()));
    const int percent = static_cast<int>(getLevelProgress() * 100);
    // Sets the width without a tween when the whole percent is the same, the bar shrinks, or the
    // level is the highest. Going from 50.4 to 50.9 percent jumps, as both truncate to 50; going
    // to 51.2 glides. The exchange must stay first in the condition, or a short circuit would skip
    // storing the percent.
    if (std::exchange(lastPercent, percent) == percent || newXPMeterWidth < previous || player->isMaxLevel()) {
        CommonTransform::setWidth(xpMeter->transform(), newXPMeterWidth);
        return finishXpTween();
    }
    // The new target is already stored at this point, which matters because a tweenDuration()
    // override may measure the way left with widthToGo().
    Tween::scaleTo(xpMeter->sceneObject(), Axes::x(newXPMeterWidth),
        {.time = tweenDuration(),
            .ease = tweenEaseType(),
            .onUpdate = {this, &XPUI::updateXpTween},
            .onComplete = {this, &XPUI::finishXpTween}});
    xpMeterEdgeEmitter->play();
    // Moves the glow and the emitter to the fill's present end before the glow is made visible, so
    // it does not flash at its old place.
    updateXpTween();
    levelMeterEdgeGlow->setAlpha(1);
}

void XPUI::finishXpTween()
{
    xpMeterEdgeEmitter->stop();
    AlphaTween::begin(levelMeterEdgeGlow->sceneObject(), edgeFadeDuration(), 0);
    // Looks with a meter of their own do not follow the tween; they jump to the target here. They
    // get the plain target, without the minimum that updateXP() applies.
    for (const Ref<XPUIState>& state : linkedStates) {
        if (state->xpMeter)
            CommonTransform::setWidth(state->xpMeter->transform(), getTargetXpBarWidth());
    }
}

// The order sets the priority: multiplier, top level, bonus, then default. LEVEL_UP is not among
// the choices, so calling this is also how that look ends.
void XPUI::checkEventStates()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (player->shouldAwardXPMultiplier)
        setState(State::XP_MULTIPLIER);
    else if (player->isMaxLevel())
        setState(State::MAX_LEVEL);
    else
        setState(LevelUpBonus::isBonusActive() ? State::LEVEL_UP_BONUS : State::DEFAULT);
}

void XPUI::setState(State state)
{
    const Ref<XPUIState> next = getXPUIState(state);
    // A look that is not linked leaves the current one in place.
    if (!next)
        return;
    // A look that stays can still have a new clock behind it, as a charm restarted on the server's time at login.
    if (next == currentState)
        return next->refreshLabels();
    if (currentState)
        currentState->setActive(false, next);
    currentState = next;
    next->setActive(true, nullptr);
    // getTargetXpBarWidth() writes the level only to the current look's label, so a look that was
    // hidden during a level-up may hold an old number until it is copied here.
    SafeSet::labelText(next->levelLabel, levelLabel->text());
}

Ref<XPUIState> XPUI::getXPUIState(State state) const
{
    for (const Ref<XPUIState>& linked : linkedStates) {
        if (linked->state == state)
            return linked;
    }
    logError("Accessing a state that has not been set up.");
    return nullptr;
}

// The share of the way from this level's requirement to the next one's. With requirements of 1000
// and 1500, an amount of 1200 gives 200 / 500 = 0.4. Only the top is clamped: 900 would give -0.2,
// which getTargetXpBarWidth() raises to 0.
float XPUI::getLevelProgress(Shared<ExperienceLevelData> currentLevel)
{
    if (!currentLevel)
        currentLevel = ExperienceLevelData::find(playerLevel());
    if (!currentLevel)
        return 0;
    if (currentLevel->level >= ExperienceLevelData::maxLevel)
        return 1;
    const Shared<ExperienceLevelData> next = ExperienceLevelData::find(currentLevel->level + 1);
    if (!next) {
        logError(formatText("XPUI.getTargetXpBarWidth(): newlevel is null for {0}", currentLevel->level + 1));
        return 0;
    }
    const auto gained = static_cast<float>(SlotsPlayer::instance()->xp->amount - currentLevel->requiredXp);
    return std::min(gained / static_cast<float>(next->requiredXp - currentLevel->requiredXp), 1.0f);
}

void XPUI::xpBarButtonClicked()
{
    // The flag lets one routine wait at a time; more clicks are dropped until processClick()
    // clears it. The look is passed as it is now, so the click goes to what the player saw even if
    // the look changes meanwhile.
    if (!std::exchange(isWaitingForClickProcessing, true))
        startRoutine(processClick(currentState));
}

void XPUI::onCreate()
{
    // Read before updateXP() below moves this parent; later the template's position would be lost.
    if (!linkedStates.empty())
        labelsX = linkedStates.front()->transform()->parent()->localPosition().x;
    for (const Ref<XPUIState>& state : linkedStates) {
        for (const Ref<RichText>& label : state->captions()) {
            // Records the template's box before keepLabelsOnTheBar() overwrites it. A box without
            // a height gets 1.4 times the font size, so a 20 point label gets 28.
            if (label)
                labelBoxes.push_back(
                    {label, {label->boxSize.x, label->boxSize.y > 0 ? label->boxSize.y : label->fontSize() * 1.4f}});
        }
        state->init();
    }
    // Setting the default first ensures a look to fall back on if the one checkEventStates() wants
    // is not linked.
    setState(State::DEFAULT);
    checkEventStates();
    // Starts empty, so that the first updateXP() has the bar grow to the player's progress.
    CommonTransform::setWidth(xpMeter->transform(), 0);
    levelMeterEdgeGlow->setAlpha(0);
    updateXP();
}

// A narrow window and the lobby button shorten the bar, which ran "TOP LEVEL" past its end: the labels keep to what
// shows of it, between the star and the end of its fill, and shrink to fit there.
void XPUI::keepLabelsOnTheBar()
{
    if (linkedStates.empty() || !xpMeterBG)
        return;
    const float end = fullMeterWidth();
    // Labels stay where the template puts them until the bar is too short, then move to the middle
    // of what is left. With labelsX 200 and labelsStart 80, an end at 400 keeps 200, while an end
    // at 240 gives 160.
    const float middle = std::min(labelsX, (labelsStart + end) / 2);
    const Ref<Transform> labels = linkedStates.front()->transform()->parent();
    CommonTransform::setX(labels, middle);
    // Twice the distance to the nearer edge, as the labels are centred on middle: 240 and 160 in
    // those two cases. A bar that ends before labelsStart would give a negative width, hence the
    // 0.
    const float room = std::max(0.0f, 2 * std::min(middle - labelsStart, end - middle));
    for (const auto& [label, box] : labelBoxes) {
        if (!label)
            continue;
        // Works from the recorded box, not the current one, so labels widen again when the bar
        // does. A recorded width of 0 takes all the room.
        label->boxSize = {box.x > 0 ? std::min(box.x, room) : room, box.y};
        label->autoSize = true;
        label->wordWrap = false;
        label->forceUpdate();
    }
}

float XPUI::fullMeterWidth() const
{
    return xpMeterBG->localScale().x + xpMeterInset;
}

float XPUI::widthToGo() const
{
    return std::abs(xpMeter->size().x - newXPMeterWidth);
}

// Besides measuring, this writes the level number to the main label and the current look's label,
// so it must not be treated as a plain getter.
float XPUI::getTargetXpBarWidth()
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (!player->socialMember)
        return noWidth("SlotsPlayer.instance.socialMember is null.");
    if (!player->xp)
        return noWidth("SlotsPlayer.instance.xp is null.");
    const Shared<ExperienceLevelData> level = ExperienceLevelData::find(playerLevel());
    if (!level)
        return noWidth(formatText("currentLevel is null for {0}", playerLevel()));
    if (!levelLabel)
        return noWidth("levelLabel is null.");

    levelLabel->setText(CommonText::formatNumber(level->level));
    SafeSet::labelText(currentState->levelLabel, levelLabel->text());
    // At the top level the result is 0, after the labels have been set.
    if (player->isMaxLevel())
        return 0;
    const float progress = getLevelProgress(level);
    // Tolerates up to half a unit below 0 as rounding; anything lower is logged, and the width is
    // still clamped to 0 below.
    if (progress * xpMeterBG->localScale().x < -0.5f)
        logError("Level progress is below 0, which should never happen! Figure out the source of the issue!");
    // Rounded down to whole units: half a level on a background of 300 with an inset of 5 gives
    // 152, not 152.5.
    return std::floor(std::max(progress, 0.0f) * fullMeterWidth());
}

// The fill's width doubles as the x of its moving end.
void XPUI::updateXpTween()
{
    CommonTransform::setX(levelMeterEdgeGlow->transform(), xpMeter->size().x);
    CommonTransform::setX(xpMeterEdgeEmitter->transform(), xpMeter->size().x);
}

void XPUI::handleLevelUp()
{
    // Takes the level and clears it in one step, so each message is handled once although this
    // runs every frame.
    const int newLevel = std::exchange(LevelUpDialog::eventNewLevel, 0);
    if (newLevel == 0) {
        if (SelectGameUnlockDialog::readyToShowDialog())
            SelectGameUnlockDialog::showQueuedDialog();
        return;
    }
    // A repeated or late message must not grant its level again, so only a level above the
    // player's goes further.
    if (newLevel <= playerLevel())
        return logWarning(
            formatText("LevelUpDialog - discarding duplicate leveled_up message for level {0}, already at {1}.",
                newLevel, playerLevel()));

    StatsManager::Instance()->LogMileStone("level_up", newLevel);
    if (ExperimentWrapper::LevelUpPassive::isInExperiment())
        return levelUpPassive(newLevel);
    // A dialog still waiting to open is raised to the newer level, so two quick level-ups do not
    // open two dialogs.
    if (LevelUpDialog::isWaitingToOpen())
        return LevelUpDialog::raiseWaitingLevel(newLevel);
    StatsManager::Instance()->LogCount("dialog", "level_up", "", "view");
    LevelUpDialog::showDialog(newLevel);
}

void XPUI::levelUpPassive(int newLevel)
{
    lastLevelUpSpinCount = GameExperience::totalSpinCount;
    // Read once before anything is applied, so the count and the bonuses cover the same span: from
    // 7 to 9 counts 2 level-ups.
    const int oldLevel = playerLevel();
    LevelUpDialog::passiveLevelUps += newLevel - oldLevel;
    LevelUpDialog::applyLevelUp(oldLevel, newLevel, LevelUpDialog::getLevelUpBonuses(oldLevel, newLevel));
    setState(State::LEVEL_UP);
    startRoutine(levelUpPassiveFX());
}

Routine XPUI::levelUpPassiveFX()
{
    constexpr float secondsBetweenFlares = 0.5f;
    // Spaces out the flares of quick level-ups: with one at 10.0 seconds, a routine started at
    // 10.2 waits until 10.5. The time is stored with no yield after the loop, so two waiting
    // routines cannot pass in the same frame.
    while (Time::realTime() - lastLevelUpFlare < secondsBetweenFlares)
        co_yield nextFrame;
    lastLevelUpFlare = Time::realTime();

    if (passiveLevelUpFXTemplate) {
        const Ref<Transform> flare = Widgets::addChild(sceneObject(), passiveLevelUpFXTemplate)->transform();
        flare->setPosition(xpMeter->transform()->position());
        CommonTransform::setZ(flare, flare->localPosition().z - 10);
        // Waits for the flare to finish before the button is considered below.
        co_yield startRoutine(flare->component<PassiveLevelUpFX>()->doEffect());
    }
    if (!ToDoList::isDialogQueued("level_up"))
        xpBarButton->setActive(true);
}

Routine XPUI::processClick(Ref<XPUIState> clicked)
{
    while (!Glb::isNothingHappening())
        co_yield nextFrame;
    // Cleared before click() runs, so a new click can be accepted from here on.
    isWaitingForClickProcessing = false;
    clicked->click();
    // Clicking a special look may use it up, so the choice is made again; the default look has
    // nothing to give way to.
    if (clicked->state != State::DEFAULT)
        checkEventStates();
}

} // namespace casino
