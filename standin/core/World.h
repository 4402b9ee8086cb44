#pragma once

#include "standin/core/Content.h"
#include "standin/core/Dice.h"
#include "standin/core/Store.h"

#include <functional>
#include <map>
#include <memory>

namespace standin {

class Machine;

/// Everything that one running server knows. Only one request at a time is let in, so nothing here needs a lock.
class World {
public:
    using Clock = std::function<int64_t()>;

    World(const std::string& contentFolder, const std::string& dataFolder, uint64_t seed, Clock clock);
    ~World();

    /// Seconds since 1970.
    int64_t now() const { return clock() + clockOffset; }
    void advanceClock(int64_t seconds) { clockOffset += seconds; }
    /// Moves the clock ahead by the seconds kept in the store, once they are added to. Call it in a transaction.
    void keepClockAhead(int64_t seconds);

    /// Built from its record on first use. Refuses an unknown key. Only the few used last are kept between requests,
    /// since a machine is made again from its record alone.
    Machine& machine(const std::string& key);
    void overrideTables(const DataNode& overlay);

    /// Runs the work and saves what it changed, or undoes that if it throws.
    void transact(const std::function<void()>& work);

    /// Keeps the latest entries of each kind, as many as `keepJournal` asked, for tests to look at.
    void note(const std::string& kind, DataNode entry);
    const List<DataNode>& notes(const std::string& kind) { return journal[kind]; }
    void keepJournal(int length);

    Content content;
    Store store;
    Dice dice;
    /// What tests have asked of each machine's next spin: "names" and "stops" under the machine's key.
    DataNode steering;
    /// The player who registered or logged in last.
    std::string latestPlayerId;

private:
    Clock clock;
    int64_t clockOffset = 0;
    std::map<std::string, std::unique_ptr<Machine>> machines;
    /// Their keys, the one used last at the end.
    List<std::string> machinesInUse;
    std::map<std::string, List<DataNode>> journal;
    int journalLength = 0;
};

} // namespace standin
