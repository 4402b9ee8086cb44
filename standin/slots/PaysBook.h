#pragma once

#include "standin/slots/MachinePrices.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>

namespace standin {

/// The prices of each machine once they are worked out, shared among threads: its line pays and the shares of its
/// bonuses that its strips were laid for. They follow from its record alone, so a machine that is made again, or on
/// another thread, takes them as they are instead of playing its features afresh.
class PaysBook {
public:
    /// The machine's prices, once another thread that is working them out has done so. Without any, the caller is to
    /// work them out and `settle` them: until then, others who ask wait for it.
    std::optional<MachinePrices> findOrClaim(const std::string& key);
    /// Takes on working out the machine's prices, unless they are known or another thread is at it.
    bool claim(const std::string& key);
    /// Ends a claim, with the prices or with none when the machine could not be made.
    void settle(const std::string& key, const std::optional<MachinePrices>& prices);
    /// Forgets every machine's prices, for content that has changed. No claim may be open.
    void clear();

private:
    std::mutex mutex;
    std::condition_variable settled;
    std::map<std::string, MachinePrices> known;
    std::set<std::string> claimed;
};

/// Thrown out of the making of a machine whose pricing was asked to stop.
struct PricingStopped {};

/// While one lives, pricing a machine's features by playing them on this thread ends between two spins, by throwing
/// `PricingStopped`, once `token` asks for a stop. A thread that has none prices on to the end.
class PricingStop {
public:
    explicit PricingStop(std::stop_token token);
    ~PricingStop();
    PricingStop(const PricingStop&) = delete;
    PricingStop& operator=(const PricingStop&) = delete;

    /// For the loops that play a feature for its price, once a spin.
    static void betweenSpins();
};

} // namespace standin
