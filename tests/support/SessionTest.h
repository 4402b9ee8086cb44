#pragma once

#include "server/Server.h"
#include "standin/StandIn.h"
#include "tests/support/SceneTest.h"

namespace casino {

/// An engine beside a running stand-in, for tests that need a session but not the start-up scenes.
class SessionTest : public SceneTest {
public:
    /// The stand-in's tables that a test starts from.
    enum class Tables { Quiet, Live };

    /// With the quiet tables, which keep the live features off; `Tables::Live` is what ./run serves.
    explicit SessionTest(Tables tables = Tables::Quiet);
    ~SessionTest() override;

    /// Runs Server::attemptRequest to its end, with no forced refresh.
    Shared<JSON> request(
        const std::string& url, std::optional<Server::Fields> fields = {}, const std::string& cacheName = {});

    /// Applies the basic and the global data, and logs a new guest in.
    void logIn();

    /// Sends what is queued, and waits until the reply has been handled.
    void exchangeBatch();

    standin::StandIn server;
};

} // namespace casino
