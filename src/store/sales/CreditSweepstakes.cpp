/*
 * Holds the state of a credit sweepstakes and routes its results to dialogs. init reads the
 * payout, winner count and time range from live data and registers the win and lose events with
 * the server. update watches for the start and activates the carousel slide, while the legal text
 * and its link are built on first request.
 */
#include "store/sales/CreditSweepstakes.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "features/promotions/carousel/CarouselData.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/CreditSweepstakesLoser.h"
#include "store/sales/CreditSweepstakesWinner.h"

namespace casino {

REGISTER_RESET(CreditSweepstakes);

void CreditSweepstakes::init()
{
    const Shared<LiveData>& live = Data::liveData;
    // A missing key counts as 0, so partial live data still gives defined values. A payout value
    // of 5 becomes 5,000,000 credits.
    auto number = [&](std::string_view key) -> int64_t { return live->hasKey(key) ? live->getLong(key) : 0; };
    // The live value is in millions of credits.
    payout = number("COIN_SWEEPSTAKES_PAYOUT_AMOUNT") * 1'000'000;
    winnerCount = static_cast<int>(number("COIN_SWEEPSTAKES_NUMBER_WINNERS"));
    const bool isEnabled = live->hasKey("COIN_SWEEPSTAKES_ENABLED") && live->getBool("COIN_SWEEPSTAKES_ENABLED");
    timeRange = makeShared<GameTimerRange>(static_cast<int>(number("COIN_SWEEPSTAKES_START_TIMESTAMP")),
        static_cast<int>(number("COIN_SWEEPSTAKES_END_TIMESTAMP")), isEnabled);
    Server::registerEventDelegate("coin_sweepstakes_win", &CreditSweepstakes::winEvent, true);
    Server::registerEventDelegate("coin_sweepstakes_lose", &CreditSweepstakes::loseEvent, true);
}

bool CreditSweepstakes::isActive()
{
    return ExperimentWrapper::CreditSweepstakes::isInExperiment() && timeRange && timeRange->isActive();
}

// Acts only when the active state changes, with lastIsActive as the memory, so the slide is
// activated once and not on each call.
void CreditSweepstakes::update()
{
    if (!timeRange || !timeRange->isActive())
        return;
    const bool active = isActive();
    if (active == lastIsActive)
        return;
    // The slide may only surface while the sweepstakes runs, so it is switched on as the sweepstakes begins.
    if (active) {
        if (const Shared<CarouselData> slide = CarouselData::findInactiveByAction(ACTION))
            slide->activate(true);
    }
    lastIsActive = active;
}

void CreditSweepstakes::formatLink()
{
    legalText = Localize::text("coinsw_legal_{0}_{1}", timeRange ? timeRange->startDateFormatted() : "",
        timeRange ? timeRange->endDateFormatted() : "");
    const int start = indexOfText(legalText, LINK_TAG);
    // The closing marker is searched for from the opening one, so an earlier one is ignored. With
    // start 10, a 6-character opening marker and end 40, the link is the 24 characters from 16,
    // without its underline tags.
    const int end = start < 0 ? -1 : indexOfText(legalText, LINK_END_TAG, start);
    // Without the markers there is no link to follow.
    if (end < 0)
        return;
    const int from = start + static_cast<int>(std::string_view(LINK_TAG).size());
    sweepstakesLink = replaceAll(replaceAll(substring(legalText, from, end - from), "</u>", ""), "<u>", "");
}

std::string CreditSweepstakes::getLegalText()
{
    if (legalText.empty())
        formatLink();
    return legalText;
}

// A text without markers leaves the link empty, so each call formats again.
std::string CreditSweepstakes::getSweepstakesLink()
{
    if (sweepstakesLink.empty())
        formatLink();
    return sweepstakesLink;
}

void CreditSweepstakes::winEvent(Shared<JSON> data)
{
    CreditSweepstakesWinner::showDialog(
        data->getLong("coin_sweepstakes_winnings"), data->getInt("coin_sweepstakes_version"));
}

void CreditSweepstakes::loseEvent(Shared<JSON> data)
{
    List<std::string> winners;
    // Only the values of the winners dictionary are passed on; without the key the list is empty.
    if (data->hasKey("coin_sweepstakes_winners"))
        winners = data->getStringStringDict("coin_sweepstakes_winners").values();
    CreditSweepstakesLoser::showDialog(winners);
}

void CreditSweepstakes::resetStaticClassData()
{
    timeRange = nullptr;
    payout = 0;
    lastIsActive = false;
}

} // namespace casino
