#pragma once

#include "standin/StandIn.h"
#include "standin/core/Prelude.h"
#include "tests/support/QuietTables.h"

#include <gtest/gtest.h>

namespace platform {

inline void PrintTo(const DataNode& node, std::ostream* out)
{
    *out << node.toText();
}

} // namespace platform

namespace standin {

/// Talks to a stand-in over HTTP as the game would, but with nothing of the game.
class WireClient {
public:
    struct Reply {
        /// The body as JSON, inflated if need be; null when it is none.
        DataNode json() const;

        /// 0 when the connection broke.
        int status = 0;
        std::string body;
        /// By name as sent.
        DataNode headers = DataNode::object();
    };

    explicit WireClient(int port)
        : port(port)
    {
    }

    Reply get(const std::string& path) const;
    Reply post(const std::string& path, const std::string& body, const std::string& authorization = {}) const;
    /// Signs the form, unless it has an "h" already.
    Reply postForm(const std::string& path, DataNode form) const;
    /// Gives the gateway's envelope.
    DataNode callService(const std::string& path, const DataNode& body) const;

    /// Registers the device if that is still to do, and gives the login data. Its sort orders go on from the first
    /// that the login names, as the game's do.
    DataNode logIn();
    DataNode loginForm() const;
    /// Numbers the actions as the game does.
    DataNode batchForm(DataNode actions);
    /// Sends one action in a batch of its own and gives the reply.
    DataNode act(const std::string& type, DataNode properties = DataNode::object());

    int port;
    std::string password = "device-password";
    std::string qid;
    std::string userId;
    std::string token;
    std::string accessKey;

private:
    int64_t nextSortOrder = 1;
};

/// The first event of the type in a batch reply, or a null node.
DataNode eventOf(const DataNode& reply, std::string_view type);

/// A server with a fixed seed and clock that keeps its accounts in memory, and a client of it. Its tables are the
/// quiet ones, with the live features off.
class StandInTest : public testing::Test {
public:
    static constexpr int64_t startTime = 1'800'000'000;

    static std::string programFolder();
    /// Every player of it is a tester, so that the tests may choose outcomes as the developer panel does.
    static Options options();

protected:
    StandInTest() { server.overrideTables(casino::quietTables()); }

    /// How many events of this type wait in the record of the player of that id.
    int eventsWaitingOf(const std::string& type, const std::string& qid) const;

    StandIn server{options()};
    WireClient client{server.port()};
};

} // namespace standin
