/*
 * Lets one thread price a machine while others wait for its result, and lets a pricing loop be
 * stopped by an exception. Each claim must end in `settle`, even a failed one, or the waiters
 * never wake.
 */
#include "standin/slots/PaysBook.h"

namespace standin {

namespace {

thread_local std::stop_token pricingStopToken;

} // namespace

PricingStop::PricingStop(std::stop_token token)
{
    pricingStopToken = std::move(token);
}

PricingStop::~PricingStop()
{
    // Leaves no token rather than an earlier one, so a thread holds one at a time.
    pricingStopToken = {};
}

void PricingStop::betweenSpins()
{
    if (pricingStopToken.stop_requested())
        throw PricingStopped();
}

std::optional<MachinePrices> PaysBook::findOrClaim(const std::string& key)
{
    std::unique_lock lock(mutex);
    settled.wait(lock, [&] { return !claimed.contains(key); });
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    // After a claim settled without prices, the first waiter to wake claims the key itself.
    claimed.insert(key);
    return std::nullopt;
}

bool PaysBook::claim(const std::string& key)
{
    const std::lock_guard lock(mutex);
    if (known.contains(key) || claimed.contains(key))
        return false;
    claimed.insert(key);
    return true;
}

void PaysBook::settle(const std::string& key, const std::optional<MachinePrices>& prices)
{
    {
        const std::lock_guard lock(mutex);
        claimed.erase(key);
        if (prices)
            known.insert_or_assign(key, *prices);
    }
    settled.notify_all();
}

void PaysBook::clear()
{
    const std::lock_guard lock(mutex);
    known.clear();
}

} // namespace standin
