#pragma once

#include "platform/base/DataNode.h"
#include "standin/Disturbance.h"
#include "standin/core/Testers.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace standin {

class Player;

struct Options {
    /// The folder that holds server/, text/ and machines/.
    std::string contentFolder;
    /// Where accounts are kept. When empty they last only as long as the server.
    std::string dataFolder;
    /// 0 takes any free port.
    int port = 0;
    /// Without one, every run is different.
    std::optional<uint64_t> seed;
    /// Seconds since 1970, read on the server's threads. Without one, the machine's clock.
    std::function<int64_t()> clock;
    /// Moves the server's clock this many seconds ahead of `clock`. With a data folder the move is kept there and
    /// added to at each start, so that the accounts' time never runs back.
    int64_t clockAhead = 0;
    /// How many of the latest entries of each kind `received` gives back. Only tests read them, so the program
    /// keeps none.
    int journalLength = 0;
    /// Who may choose outcomes and use the developer's actions: no one unless named here.
    Testers testers;
};

/// The local game server and service back end, which listen on 127.0.0.1 for as long as this object lives.
/// Its members may be called from any thread; all but the addresses are there for tests.
class StandIn {
public:
    using DataNode = platform::DataNode;
    using Names = platform::List<std::string>;

    /// Reads a length of time as "8d", "36h", "90m" or plain seconds, for an option that moves the clock.
    static std::optional<int64_t> secondsIn(const std::string& text);

    /// Throws a Fault when the content is damaged or the port is taken.
    explicit StandIn(Options options);
    ~StandIn();

    int port() const;
    /// Such as "http://127.0.0.1:4000". Basic data is at /basic_data and the service back end under /gateway/.
    std::string url() const;

    void seed(uint64_t seed);
    int64_t now() const;
    void advanceClock(int64_t seconds);
    /// Changes what content/server/ says, as in `{"live_data": {"UNLOCK_ALL_GAMES": true}}`. The section "machines"
    /// changes or adds machine records.
    void overrideTables(const DataNode& overlay);

    /// Works out every machine's pays from now on, on a thread of its own, so that the first player to open a
    /// machine does not wait for it, as the program does. Tests leave it out, since they open few machines each.
    void priceMachinesAhead();
    /// Whether that thread has worked out every machine's pays, which it keeps for good.
    bool hasPricedEveryMachine() const;
    /// Makes the machine now, with its pays worked out, as that thread would have ahead of its player: for a test that
    /// is about to open it, so that the request for its data file does not wait, silent, while its features are
    /// played for their prices.
    void prepareMachine(const std::string& key);

    Names machineKeys() const;
    /// The names of the machine's features and bonuses, however deep they lie.
    Names forceables(const std::string& machine) const;
    /// Makes the machine's next spin bring a feature or bonus, by its name or type, or a plain "win", "big_win" or
    /// "loss". Calls add up, and that spin brings nothing else by chance.
    void force(const std::string& machine, const std::string& name);
    void forceStops(const std::string& machine, const platform::List<int>& stops);

    /// The signature, in Base64, that the device's store is handed for a purchase record.
    std::string storeSignature(const std::string& record) const;
    /// Without trust the payments back ends take no receipt as signed by the store.
    void trustStore(bool trusted);

    void disturb(Disturbance disturbance);
    /// Ends all disturbances, and lets slowed requests go on.
    void calm();

    // Without an id these mean the player who registered or logged in last. They throw a Fault when there is none.
    int64_t credits(const std::string& playerId = {}) const;
    void setCredits(int64_t credits, const std::string& playerId = {});
    /// Sends the player an event with the next batch reply.
    void raise(const std::string& type, DataNode event, const std::string& playerId = {});
    /// Reads or changes anything of an account, or through it of the world.
    void withPlayer(const std::function<void(Player&)>& work, const std::string& playerId = {}) const;

    /// The latest of what the server has seen of one kind: "action", "refusal", "track", "log", "client_error" or
    /// "client_event".
    platform::List<DataNode> received(const std::string& kind) const;
    /// Keeps that many entries of each kind from now on, the latest of those kept so far among them.
    void keepJournal(int length);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace standin
