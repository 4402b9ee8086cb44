#include "standin/core/World.h"

#include "standin/core/Refusal.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

constexpr int journalLength = 500;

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
    return *machine;
}

void World::overrideTables(const DataNode& overlay)
{
    machines.clear();
    content.overrideTables(overlay);
}

void World::transact(const std::function<void()>& work)
{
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
    List<DataNode>& entries = journal[kind];
    if (entries.count() == journalLength)
        entries.removeAt(0);
    entries.push_back(std::move(entry));
}

} // namespace standin
