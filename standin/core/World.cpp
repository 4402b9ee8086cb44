/*
 * Holds the server's state and runs work on it as transactions, while a background thread may work
 * out machine prices ahead of need. serve wraps transact, which commits the store and then the
 * replies, or rolls both back if the work throws. Requests and the thread share prices through
 * claims in paysBook. The thread also reads content, so it must be stopped before content changes
 * or is destroyed.
 */
#include "standin/core/World.h"

#include "standin/core/Refusal.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// Machines kept built between requests: a player goes back and forth between a few.
constexpr int keptMachines = 4;

} // namespace

World::World(const std::string& contentFolder, const std::string& dataFolder, uint64_t seed, Clock clock)
    : content(contentFolder)
    , store(dataFolder)
    , replays(dataFolder)
    , dice(seed)
    , clock(std::move(clock))
{
}

World::~World()
{
    stopPricing();
}

Machine& World::machine(const std::string& key)
{
    if (!content.machines().has(key))
        throw Refusal("Unknown game: " + key, Refusal::notFound);
    std::unique_ptr<Machine>& machine = machines[key];
    if (!machine) {
        // No prices means that this call now holds the claim and must settle it on every way out,
        // or whoever waits for this key would go on waiting.
        const std::optional<MachinePrices> prices = paysBook.findOrClaim(key);
        const bool isPricing = !prices;
        try {
            machine = std::make_unique<Machine>(key, content, prices);
        } catch (...) {
            // The lookup above already made an empty entry, which must not outlive the failed
            // build.
            machines.erase(key);
            if (isPricing)
                paysBook.settle(key, std::nullopt);
            throw;
        }
        if (isPricing) {
            paysBook.settle(key, machine->prices());
            if (isServingARequest)
                note("priced_on_a_request", DataNode::object({{"machine", key}}));
        }
    }
    // Moves the key to the end, so that the front is the one unused for longest and goes first.
    machinesInUse.remove(key);
    machinesInUse.push_back(key);
    return *machine;
}

void World::priceMachinesAhead()
{
    if (isPricingAhead)
        return;
    isPricingAhead = true;
    startPricing();
}

void World::overrideTables(const DataNode& overlay)
{
    // The thread reads the content that changes, and what it has priced may price otherwise now.
    stopPricing();
    machines.clear();
    machinesInUse.clear();
    derivedFigures.clear();
    paysBook.clear();
    content.overrideTables(overlay);
    if (isPricingAhead)
        startPricing();
}

double World::derived(const std::string& name, const std::function<double()>& workOut)
{
    if (const auto known = derivedFigures.find(name); known != derivedFigures.end())
        return known->second;
    // The figure is worked out before the entry is made, so if workOut throws, nothing is kept and
    // the next call tries again.
    return derivedFigures[name] = workOut();
}

void World::startPricing()
{
    List<MachineRecord> records;
    for (const auto& [key, record] : content.machines().members())
        records.emplace_back(key, content);
    // Machines that unlock at the same level go by key: (5, "b") comes after (5, "a") and before
    // (10, "a").
    std::ranges::sort(records, {}, [](const auto& record) { return std::pair(record.unlockLevel(), record.key()); });
    List<std::string> keys;
    for (const MachineRecord& record : records)
        keys.push_back(record.key());
    pricing = std::jthread([this, keys = std::move(keys)](const std::stop_token& stopping) {
        const PricingStop stopWhenAsked(stopping);
        for (const std::string& key : keys) {
            if (stopping.stop_requested())
                return;
            if (!paysBook.claim(key))
                continue;
            std::optional<MachinePrices> prices;
            try {
                prices = Machine(key, content).prices();
            } catch (const PricingStopped&) {
                // A player who is waiting for this one prices it on the request's thread.
                paysBook.settle(key, std::nullopt);
                return;
            } catch (const std::exception&) {
                // The player who opens it is told why it cannot be made.
            }
            // A machine that could not be made is settled without prices, and the loop goes on to
            // the next.
            paysBook.settle(key, prices);
        }
        hasPricedAll = true;
    });
}

void World::stopPricing()
{
    if (pricing.joinable()) {
        pricing.request_stop();
        pricing.join();
    }
    // Cleared only after the join, since the thread may still set it while it finishes.
    hasPricedAll = false;
}

void World::keepClockAhead(int64_t seconds)
{
    DataNode& kept = store.open("clock");
    // With 100 kept, a call with 50 stores 150 and moves the clock by 150; a call with 0 stores
    // nothing new and moves it by 100.
    if (seconds > 0)
        kept["ahead"] = kept.get("ahead").asLong() + seconds;
    advanceClock(kept.get("ahead").asLong());
}

// Surplus machines go before the work starts, because the work may hold references to them: with
// six in use, the two unused for longest are dropped.
void World::transact(const std::function<void()>& work)
{
    // Between requests no one holds a machine.
    while (machinesInUse.count() > keptMachines)
        machines.erase(machinesInUse.takeAt(0));
    try {
        work();
        store.commit();
    } catch (...) {
        store.rollBack();
        replays.rollBack();
        throw;
    }
    replays.commit();
}

void World::serve(const std::function<void()>& work)
{
    // Lets machine tell a request's work from a plain transact, whose pricing is not noted. It is
    // reset on both ways out.
    isServingARequest = true;
    try {
        transact(work);
    } catch (...) {
        isServingARequest = false;
        throw;
    }
    isServingARequest = false;
}

void World::note(const std::string& kind, DataNode entry)
{
    if (journalLength == 0)
        return;
    List<DataNode>& entries = journal[kind];
    if (entries.count() == journalLength)
        entries.removeAt(0);
    entries.push_back(std::move(entry));
}

void World::keepJournal(int length)
{
    // A negative length counts as 0, which turns the journal off. Kinds already noted are cut to
    // their latest entries: ten cut to three lose the first seven.
    journalLength = std::max(length, 0);
    for (auto& [kind, entries] : journal) {
        if (entries.count() > journalLength)
            entries.erase(entries.begin(), entries.end() - journalLength);
        entries.shrink_to_fit();
    }
}

} // namespace standin
