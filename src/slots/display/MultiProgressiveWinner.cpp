/*
 * Swaps a jackpot's ticker labels for a message that alternates between a won-by text and the
 * winner's name, then swaps them back. init prepares both texts and restarts the coroutine;
 * doPresentation runs the sequence and waits for each setText, which in turn waits for its throbs.
 */
#include "slots/display/MultiProgressiveWinner.h"

#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/ProgressiveJackpot.h"
#include "ui/effects/CommonEffects.h"
#include "ui/text/SdfTextExtensionFunctions.h"

namespace casino {

REGISTER_COMPONENT(MultiProgressiveWinner, RuxoCoroutineBehaviour);

void MultiProgressiveWinner::describe(Description<MultiProgressiveWinner>& type)
{
    type.field("background", &MultiProgressiveWinner::background)
        .field("winnerLabel", &MultiProgressiveWinner::winnerLabel)
        .field("tickerLabels", &MultiProgressiveWinner::tickerLabels)
        .field("bakedTextSizer", &MultiProgressiveWinner::bakedTextSizer)
        .field("raysClockwise", &MultiProgressiveWinner::raysClockwise)
        .field("raysCounterClockwise", &MultiProgressiveWinner::raysCounterClockwise);
}

void MultiProgressiveWinner::init(const Shared<ProgressiveJackpot>& jp, const Shared<JSON>& jackpotData)
{
    // Without an fbid the winner gets a generic name, and the name fields are not read.
    if (jackpotData->getString("fbid").empty())
        userName = Localize::textUpper("mobile_user");
    else
        userName = Localize::toUpper(CommonText::firstNameLastInitial(
            jackpotData->getString("first_name"), jackpotData->getString("last_name")));
    wonBy = Localize::textUpper("won_by");

    // A new winner starts the message afresh: two throbs at once would leave the text enlarged.
    StopAllCoroutines();
    Tween::stop(bakedTextSizer);
    bakedTextSizer->transform()->setLocalScale(Vec3::one());
    StartCoroutine(doPresentation());
}

Routine MultiProgressiveWinner::doPresentation()
{
    background->setColor(SdfTextExtensionFunctions::getFaceColor(tickerLabels[0]));
    replaceTicker(true);
    // Two rounds of two texts with two throbs each make eight throbs in all.
    for (int round = 0; round < 2; ++round) {
        co_yield StartCoroutine(setText(wonBy));
        co_yield StartCoroutine(setText(userName));
    }
    co_yield RuxoWaitForSeconds(0.5f);
    // This stays last, since it deactivates the object that the presentation belongs to.
    replaceTicker(false);
}

// The text is taken by value, so that the coroutine's frame keeps its own copy across the waits.
Routine MultiProgressiveWinner::setText(std::string text)
{
    winnerLabel->setText(text);
    for (int throb = 0; throb < 2; ++throb)
        co_yield StartCoroutine(CommonEffects::throb(bakedTextSizer, THROB_SIZE, THROB_DURATION));
}

// The message and the tickers are never switched on together here. The list must hold at least two
// labels.
void MultiProgressiveWinner::replaceTicker(bool isReplaced)
{
    sceneObject()->setActive(isReplaced);
    tickerLabels[0]->sceneObject()->setActive(!isReplaced);
    tickerLabels[1]->sceneObject()->setActive(!isReplaced);
}

} // namespace casino
