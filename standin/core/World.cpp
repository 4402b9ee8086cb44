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
    , dice(seed)
    , clock(std::move(clock))
{
}

World::~World() = default;

Machine& World::machine(const std::string& key)
{
    if (!content.machines().has(key))
        throw Refusal("Unknown game: " + key, Refusal::notFound);
    std::unique_ptr<Machine>& machine = machines[key];
    if (!machine)
        machine = std::make_unique<Machine>(key, content);
    machinesInUse.remove(key);
    machinesInUse.push_back(key);
    return *machine;
}

void World::overrideTables(const DataNode& overlay)
{
    machines.clear();
    machinesInUse.clear();
    content.overrideTables(overlay);
}

void World::keepClockAhead(int64_t seconds)
{
    DataNode& kept = store.open("clock");
    if (seconds > 0)
        kept["ahead"] = kept.get("ahead").asLong() + seconds;
    advanceClock(kept.get("ahead").asLong());
}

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
        throw;
    }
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
    journalLength = std::max(length, 0);
    for (auto& [kind, entries] : journal) {
        if (entries.count() > journalLength)
            entries.erase(entries.begin(), entries.end() - journalLength);
        entries.shrink_to_fit();
    }
}

} // namespace standin
