/*
 * Tags each credit shown ahead of the server with the number of the request batch that carries it.
 * The queue reports a request queued, the batch sent and the reply read, in that order. Batch
 * numbers only rise until a reset, so one comparison settles everything up to the answered batch.
 * The expected balance is worked out anew from the open entries at each call, and grants are
 * measured against it.
 */
#include "core/data/CreditLedger.h"

#include "core/data/ServerLink.h"
#include "core/data/UncollectedPrizes.h"
#include "platform/base/Reset.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace casino {

REGISTER_RESET(CreditLedger);

void CreditLedger::collect(int64_t credits, PrizeSource source)
{
    if (credits > 0)
        UncollectedPrizes::collect(source, credits);
}

void CreditLedger::book(int64_t credits, PrizeSource source, const std::string& title)
{
    UncollectedPrizes::expect(source, title, credits);
}

void CreditLedger::claim(int64_t credits, const std::string& source)
{
    if (credits == 0)
        return;
    // A request queued since the last reply was read carries it; without one, the next batch does.
    const bool isQueuedRequestOpen = lastQueued != 0 && (lastQueued == gathering || lastQueued == inFlight);
    entries.push_back({credits, source, isQueuedRequestOpen ? lastQueued : gathering});
}

void CreditLedger::claimWith(int batch, int64_t credits, const std::string& source)
{
    // Batch 0, which batchOf gives when nothing was queued, is never above lastAnswered, so it
    // adds no entry.
    if (credits != 0 && batch > lastAnswered)
        entries.push_back({credits, source, batch});
}

int CreditLedger::batchOf(const std::function<void()>& queueRequest)
{
    // The counter is compared rather than lastQueued, which stays the same when a second request
    // joins the same batch.
    const int64_t before = requestsQueued;
    queueRequest();
    return requestsQueued != before ? lastQueued : 0;
}

void CreditLedger::requestQueued()
{
    lastQueued = gathering;
    ++requestsQueued;
}

void CreditLedger::batchSent()
{
    // With batch 3 gathering, 3 is now on its way and later requests join 4.
    inFlight = gathering++;
}

void CreditLedger::batchAnswered(int64_t expectedBefore)
{
    if (inFlight != 0) {
        const int answered = std::exchange(inFlight, 0);
        lastAnswered = std::max(lastAnswered, answered);
        std::erase_if(entries, [&](const Entry& entry) { return entry.batch <= answered; });
    }
    // Read after the answered entries are gone, or they would count twice. With 1000 stated and a
    // claim of 50 open, 1050 was expected; a reply stating 1050 settles the claim, and the balance
    // expected has moved by 0.
    const int64_t expectedNow = expected();
    lastReplyStated = ServerLink::credits();
    lastReplyMoved =
        expectedBefore == -1 || expectedNow == -1 ? std::nullopt : std::optional(expectedNow - expectedBefore);
}

int64_t CreditLedger::expectedOf(int64_t stated)
{
    if (stated == -1)
        return -1;
    int64_t expected = stated - UncollectedPrizes::waitingCredits();
    for (const Entry& entry : entries)
        expected += entry.credits;
    return expected;
}

CreditLedger::Grant CreditLedger::grantOf(int64_t credits, int64_t serverTotal, int64_t shown)
{
    // With 1500 expected and a grant of 100, a shown balance of 1400 takes the 100 and one of 1500
    // takes nothing. One of 1300 takes 200 as a mismatch, unless a check below finds that the
    // total is no fair measure.
    const int64_t expected = expectedOf(serverTotal);
    if (expected == -1 || shown + credits == expected)
        return {credits, false};
    if (shown == expected)
        return {0, false};
    // The reply that stated this total moved it by the grant alone: what the balance shown lacks beyond the grant, an
    // earlier reply paid, and its presentation adds it.
    if (serverTotal == lastReplyStated && lastReplyMoved == credits)
        return {credits, false};
    if (ServerLink::credits() != -1 && ServerLink::credits() != serverTotal)
        return {credits, false};
    return {expected - shown, true};
}

int64_t CreditLedger::expected()
{
    return expectedOf(ServerLink::credits());
}

void CreditLedger::resetStaticClassData()
{
    entries.clear();
    // Numbering starts at 1 because 0 stands for no batch.
    gathering = 1;
    inFlight = 0;
    lastQueued = 0;
    requestsQueued = 0;
    lastAnswered = 0;
    lastReplyMoved.reset();
    lastReplyStated = -1;
}

} // namespace casino
