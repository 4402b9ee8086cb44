/*
 * Runs the jar in the overlay: its coin level, its tooltips and the moments when it brings up the
 * fund offer by itself. RainyDay::processData sets meterPercent, calls refreshMeter to animate the
 * level, and queues checkThresholdCrossing. That check compares the new percentage with
 * oldMeterPercent, the last one it handled, to choose between the offer, a tooltip and nothing.
 * Both percentages are static, so they outlive any one button and are cleared on reset.
 */
#include "store/sales/RainyDayJarOverlayButton.h"

#include "core/Common.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/ToDoList.h"
#include "lobby/overlay/Overlay.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/input/TouchArea.h"
#include "platform/math/Scalar.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/CreditsEconomy.h"
#include "store/HyperEconomyIntroBet.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayBuyDialog.h"
#include "store/sales/RainyDayEvent.h"

namespace casino {

namespace {

/// A highlighted part of a tooltip.
std::string highlighted(const std::string& text)
{
    // The result is rich-text markup, so it has to go to a label that interprets colour tags.
    return formatText("{0}{1}</color>", "<#ffff69>", text);
}

} // namespace

REGISTER_COMPONENT(RainyDayJarOverlayButton, Component);
REGISTER_RESET(RainyDayJarOverlayButton);

void RainyDayJarOverlayButton::describe(Description<RainyDayJarOverlayButton>& type)
{
    type.field("coinMeter", &RainyDayJarOverlayButton::coinMeter)
        .field("coinTop", &RainyDayJarOverlayButton::coinTop)
        .field("tooltip", &RainyDayJarOverlayButton::tooltip)
        .field("tooltipLabel", &RainyDayJarOverlayButton::tooltipLabel)
        .field("eventTooltip", &RainyDayJarOverlayButton::eventTooltip)
        .field("eventTooltipPercentageLabel", &RainyDayJarOverlayButton::eventTooltipPercentageLabel)
        .field("spritesToDarken", &RainyDayJarOverlayButton::spritesToDarken)
        .method("jarClicked", &RainyDayJarOverlayButton::jarClicked)
        .method("tooltipClicked", &RainyDayJarOverlayButton::tooltipClicked);
}

void RainyDayJarOverlayButton::resetStaticClassData()
{
    meterPercent = 0;
    // Zero here marks a fresh session: checkThresholdCrossing treats a full jar after 0 as one
    // that was already full at the start.
    oldMeterPercent = 0;
}

void RainyDayJarOverlayButton::onCreate()
{
    theJar = Held<RainyDayJarOverlayButton>(this);
    const Held<Overlay> overlay = Overlay::instance();
    // The tooltips are set ten units off the shroud's depth, because the shroud is raised together
    // with them. Without a shroud they sit at 0.
    const float z = overlay && overlay->shroud ? overlay->shroud->transform()->localPosition().z - 10 : 0;
    for (const Ref<SceneObject>& tip : {tooltip, eventTooltip}) {
        CommonTransform::setZ(tip->transform(), z);
        tip->setActive(false);
    }
    // Fund data may have arrived before this jar existed, when there was no button to queue the
    // check on. It has to follow the loop above, which would otherwise hide a tooltip that the
    // check has just shown.
    checkThresholdCrossing(nullptr);
    refreshMeter();
}

void RainyDayJarOverlayButton::refreshMeter()
{
    // Ends any animation still running, so two server messages close together do not pull the
    // meter towards different levels.
    Tween::stop(sceneObject(), true);
    const float fill = static_cast<float>(meterPercent) / 100.f;
    // Starts from the level now on screen, not from the old percentage, so an interrupted
    // animation goes on without a jump.
    Tween::value(sceneObject(), coinMeter->fillAmount(), fill,
        Delegate<void(float)>{this, &RainyDayJarOverlayButton::updateMeterTween},
        {.time = METER_TWEEN_TIME, .ease = Ease::Linear});
    // Same time and easing as the fill, so the coin surface stays level with the coins beneath it.
    Tween::moveTo(coinTop->sceneObject(), Axes::y(mix(COIN_TOP_MIN_Y, COIN_TOP_MAX_Y, fill)),
        {.time = METER_TWEEN_TIME, .ease = Ease::Linear, .local = true});
}

void RainyDayJarOverlayButton::updateMeterTween(float fill)
{
    coinMeter->setFillAmount(fill);
    // The jar's neck and base are narrower than its belly.
    float width = COIN_TOP_MAX_WIDTH;
    // The width grows from its minimum at an empty jar to its maximum at JAR_NARROW_AMOUNT, stays
    // there through the middle, and shrinks back to the minimum at a full jar. Halfway through
    // either narrow zone it is halfway between the two. The pieces meet at the zone edges, so the
    // width never jumps.
    if (fill < JAR_NARROW_AMOUNT)
        width = mix(COIN_TOP_MIN_WIDTH, COIN_TOP_MAX_WIDTH, fill / JAR_NARROW_AMOUNT);
    else if (fill > 1 - JAR_NARROW_AMOUNT)
        width = mix(COIN_TOP_MAX_WIDTH, COIN_TOP_MIN_WIDTH, (fill - (1 - JAR_NARROW_AMOUNT)) / JAR_NARROW_AMOUNT);
    CommonTransform::setWidth(coinTop, width);
}

void RainyDayJarOverlayButton::checkThresholdCrossing(Shared<Dict>)
{
    // Removed before any return, so each queued check runs once even when it decides to do
    // nothing.
    ToDoList::removeFunction({this, &RainyDayJarOverlayButton::checkThresholdCrossing});
    // This return leaves oldMeterPercent alone, so a crossing made meanwhile is still noticed by a
    // later check.
    if (!RainyDay::package || HyperEconomyIntroBet::shouldShow())
        return;

    // Going from 80 to 100 opens the offer at once; from 0 to 100 it goes through the cooldown;
    // from 100 to 100 nothing happens, so repeated messages about a full jar do not reopen it.
    if (meterPercent == 100) {
        if (oldMeterPercent >= 1 && oldMeterPercent <= 99)
            RainyDayBuyDialog::showDialog();
        else if (oldMeterPercent == 0)
            openFullJarPrompt();
    } else {
        for (const int threshold : meterThresholds) {
            // The old value must be below the threshold and the new one at or above it. For a
            // threshold of 50, moving from 40 to 50 counts, while 50 to 60 and any fall do not.
            if (oldMeterPercent < threshold && threshold <= meterPercent) {
                showTooltip();
                // A rise past several thresholds at once shows one tooltip.
                break;
            }
        }
    }
    oldMeterPercent = meterPercent;
}

void RainyDayJarOverlayButton::openFullJarPrompt()
{
    // A jar that is full when the session begins asks only once in a while.
    const int now = GameTimer::currentTime();
    const int last = Settings::getInt(LAST_STARTUP_BUY_KEY, 0);
    // The cooldown is set in days and the clock counts seconds, so 2 days become 172,800.
    const int cooldown = ExperimentWrapper::RainyDayPurchaseDialogCooldown::cooldown() * SECONDS_PER_DAY;
    if (!Common::hasWaitedLongEnough(now, last + cooldown))
        return;
    // Stored before the offer opens, so the wait runs from the asking and not from the player's
    // answer. Offers opened by a click or by filling the jar do not restart it.
    Settings::setInt(LAST_STARTUP_BUY_KEY, now);
    Settings::save();
    RainyDayBuyDialog::showDialog();
}

void RainyDayJarOverlayButton::showTooltip()
{
    if (!RainyDay::package) {
        logWarning("There is no rainy day PurchasablePackage");
        return;
    }
    // Neither can be bought, so there is no amount to offer for the price.
    if (!RainyDayEvent::isActive() && !RainyDay::isActive()) {
        logError("Attempting to show tooltip when neither RainyDayFund nor RainyDayEvent are active. ");
        return;
    }
    const std::string percent = highlighted(Localize::text("{0}_percent", CommonText::formatNumber(meterPercent)));
    // Follows the event, the VIP bonus or the plain fund, as the offer itself does, so both name
    // the same amount.
    const std::string credits = highlighted(CreditsEconomy::convertCredits(RainyDay::offeredCredits(), true));
    const std::string price =
        highlighted(Localize::text("{0}_price_exclamation", RainyDay::package->getLocalizedPrice()));
    tooltipLabel->setText(Localize::text("rainy_day_tooltip_no_symbols_{0}_{1}_{2}", percent, credits, price));
    tooltip->setActive(true);
    // A tap on the shroud dismisses the tooltip through the same handler as a tap on the tooltip.
    if (const Held<Overlay> overlay = Overlay::instance())
        overlay->showShroud({this, &RainyDayJarOverlayButton::tooltipClicked});
}

void RainyDayJarOverlayButton::showEventTooltip()
{
    eventTooltipPercentageLabel->setText(
        Localize::textUpper("{0}_percent", CommonText::formatNumber(RainyDayEvent::percentageMore)));
    eventTooltip->setActive(true);
    if (const Held<Overlay> overlay = Overlay::instance())
        overlay->showShroud({this, &RainyDayJarOverlayButton::tooltipClicked});
}

void RainyDayJarOverlayButton::tooltipClicked()
{
    // One handler serves both tooltips, so it hides both without asking which was open.
    tooltip->setActive(false);
    eventTooltip->setActive(false);
    ToDoList::checkForNothingHappening();
}

void RainyDayJarOverlayButton::jarClicked()
{
    // Opens the event's offer instead while the event is active; showDialog makes that choice.
    RainyDayBuyDialog::showDialog();
}

Ref<TouchArea> RainyDayJarOverlayButton::collider()
{
    // Looked up on first use and then kept; a failed lookup is tried again on the next call.
    if (!buttonCollider)
        buttonCollider = component<TouchArea>();
    return buttonCollider;
}

bool RainyDayJarOverlayButton::isJarEnabled()
{
    // A jar without a touch area counts as disabled.
    return collider() && collider()->isEnabled();
}

void RainyDayJarOverlayButton::setJarEnabled(bool enabled)
{
    if (collider())
        collider()->setEnabled(enabled);
    // The sprites change colour even when there is no touch area to switch.
    for (const Ref<Sprite>& sprite : spritesToDarken)
        sprite->setColor(enabled ? Color::white() : Color::grey());
}

} // namespace casino
