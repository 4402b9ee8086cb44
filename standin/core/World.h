#pragma once

#include "standin/core/Content.h"
#include "standin/core/Dice.h"
#include "standin/core/Replays.h"
#include "standin/core/Store.h"
#include "standin/core/Testers.h"
#include "standin/slots/PaysBook.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace standin {

class Machine;

/// Everything that one running server knows. Only one request at a time is let in, so nothing here needs a lock but
/// the book of machines' pays, which the thread that prices machines ahead of the players fills as well.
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
    /// since a machine is made again from its record alone, with the pays that it settled on the first time. One
    /// whose pays are worked out for a request is noted as "priced_on_a_request": its client waited for all of it.
    Machine& machine(const std::string& key);
    /// Works out every machine's pays on a thread of its own, in the order in which the machines unlock, so that a
    /// player who opens one finds it priced. One that a player opens before its turn is priced at once, for that
    /// player; one that the thread is pricing at that moment is waited for.
    void priceMachinesAhead();
    /// Whether that thread has worked out every machine's pays.
    bool hasPricedEveryMachine() const { return hasPricedAll; }
    void overrideTables(const DataNode& overlay);

    /// A figure that follows from the content alone, worked out on first use and kept under its name until the tables
    /// change, for a feature whose rules take long to add up.
    double derived(const std::string& name, const std::function<double()>& workOut);

    /// Runs the work and saves what it changed, or undoes that if it throws.
    void transact(const std::function<void()>& work);
    /// The same for a request's work.
    void serve(const std::function<void()>& work);

    /// Keeps the latest entries of each kind, as many as `keepJournal` asked, for tests to look at.
    void note(const std::string& kind, DataNode entry);
    const List<DataNode>& notes(const std::string& kind) { return journal[kind]; }
    void keepJournal(int length);

    Content content;
    Store store;
    /// Kept after the store, once what a request changed is saved.
    Replays replays;
    Dice dice;
    /// What tests have asked of each machine's next spin: "names" and "stops" under the machine's key.
    DataNode steering;
    /// The player who registered or logged in last.
    std::string latestPlayerId;
    /// Whom the operator named testers at the start.
    Testers testers;

private:
    Clock clock;
    int64_t clockOffset = 0;
    void startPricing();
    void stopPricing();

    std::map<std::string, std::unique_ptr<Machine>> machines;
    /// Their keys, the one used last at the end.
    List<std::string> machinesInUse;
    PaysBook paysBook;
    bool isServingARequest = false;
    bool isPricingAhead = false;
    std::atomic<bool> hasPricedAll = false;
    /// Last, so that it stops before what it reads goes.
    std::jthread pricing;
    std::map<std::string, List<DataNode>> journal;
    std::map<std::string, double> derivedFigures;
    int journalLength = 0;
};

} // namespace standin
