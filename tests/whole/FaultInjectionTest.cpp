#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "tests/support/WholeGameTest.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace casino {

namespace {

enum class Breakage { Refused, ReplyLost, Status500, Garbage };

std::string nameOf(Breakage breakage)
{
    switch (breakage) {
    case Breakage::Refused:
        return "refused";
    case Breakage::ReplyLost:
        return "reply lost";
    case Breakage::Status500:
        return "status 500";
    default:
        return "garbage";
    }
}

/// The actions that pay the player: the race's prize, the charm, a bonus's or a gift's summary, and a purchase.
const List<std::string> payingActions = {
    "leaderboard_claim_win", "charm_activate", "bonus_game_summary_seen", "accept_purchased_item"};

/// Only what goes to the game server and its back end counts: that is where a visit's requests go.
bool isToServer(const WebRequest& request, const std::string& serverUrl)
{
    return request.url().starts_with(serverUrl) || request.url().starts_with(WebRequest::localServer);
}

class FaultInjectionTest : public WholeGameTest, public testing::WithParamInterface<Breakage> {
public:
    FaultInjectionTest() { server.overrideTables(visitTables()); }
    ~FaultInjectionTest() override { WebRequest::setInterceptor(nullptr); }

    /// Counts the visit's requests, and breaks the one numbered `broken` (from 1) in the given way.
    void watchRequests(int broken, Breakage breakage)
    {
        m_seen = 0;
        // Each visit's journal starts empty.
        server.keepJournal(0);
        server.keepJournal(1000);
        WebRequest::setInterceptor([this, broken, breakage](WebRequest& request) {
            if (!isToServer(request, server.url()) || ++m_seen != broken)
                return;
            m_brokenUrl = request.url();
            breakRequest(request, breakage);
        });
    }

    void breakRequest(WebRequest& request, Breakage breakage)
    {
        std::string path = request.url();
        for (const std::string& host : {server.url(), std::string(WebRequest::localServer)}) {
            if (path.starts_with(host))
                path = path.substr(host.size());
        }
        path = path.substr(0, path.find('?'));
        switch (breakage) {
        case Breakage::Refused:
            request.fail("Couldn't connect to server: Connection refused");
            return;
        case Breakage::ReplyLost:
            server.disturb({.kind = standin::Disturbance::Kind::LoseReply, .path = path});
            return;
        case Breakage::Status500:
            server.disturb({.kind = standin::Disturbance::Kind::Fail, .path = path, .status = 500});
            return;
        case Breakage::Garbage:
            server.disturb({.kind = standin::Disturbance::Kind::Garble, .path = path});
            return;
        }
    }

    /// The visit with nothing broken, to learn how many requests it makes.
    int countRequests()
    {
        watchRequests(0, Breakage::Refused);
        playVisit();
        return m_seen;
    }

    /// Breaks one request of a new player's visit, then plays on as that player would.
    void breakVisitAt(int broken, Breakage breakage)
    {
        SCOPED_TRACE(formatText("request {0} {1}", broken, nameOf(breakage)));
        const int failedBefore = failures();
        useNewDevice();
        watchRequests(broken, breakage);
        std::string thrownOff;
        try {
            playVisit();
        } catch (const Fault& stopped) {
            // The visit was thrown off its road, which is allowed; what matters is that it finds its way back.
            thrownOff = stopped.what();
        }
        server.calm();
        WebRequest::setInterceptor(nullptr);
        SCOPED_TRACE("after breaking " + m_brokenUrl);
        try {
            expectPlayableWithServersBalance();
        } catch (const Fault& fault) {
            ADD_FAILURE() << "No way back to a playable game: " << fault.what();
        }
        // A spin's chance can bring this visit a bonus or a gift more than the whole visit had, so what is checked
        // is that no payment was applied twice: the same action, wherever its batch put it.
        for (const std::string& type : payingActions) {
            std::map<std::string, int> applied;
            for (DataNode action : actionsOfType(type)) {
                action.remove("sort_order");
                ++applied[action.toText()];
            }
            for (const auto& [action, times] : applied)
                EXPECT_EQ(times, 1) << action << " was paid " << times << " times";
        }
        // The long runs take hours; their log says how far they have got.
        std::printf("request %d %s (%s): %s%s\n", broken, nameOf(breakage).c_str(), m_brokenUrl.c_str(),
            failures() > failedBefore ? "no way back" : "played on",
            thrownOff.empty() ? "" : (", off its road: " + thrownOff).c_str());
        std::fflush(stdout);
    }

    /// The failures of this test so far, so that each visit's line says whether that visit failed.
    static int failures()
    {
        const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
        int count = 0;
        for (int part = 0; part < result->total_part_count(); ++part)
            count += result->GetTestPartResult(part).failed() ? 1 : 0;
        return count;
    }

    /// The requests to break: all under `./check fuzz`, else a few chosen by a fixed seed.
    static List<int> requestsToBreak(int total, Breakage breakage)
    {
        List<int> chosen;
        // CASINO_BREAK_REQUEST plays one request of a long run again.
        if (const char* asked = std::getenv("CASINO_BREAK_REQUEST"))
            return {std::atoi(asked)};
        if (isLongRun()) {
            for (int i = 1; i <= total; ++i)
                chosen.push_back(i);
            return chosen;
        }
        std::mt19937 dice(static_cast<unsigned>(breakage) + 11);
        for (int i = 0; i < 3; ++i)
            chosen.push_back(1 + static_cast<int>(dice() % total));
        return chosen;
    }

private:
    int m_seen = 0;
    std::string m_brokenUrl;
};

TEST_P(FaultInjectionTest, BreakingAnyRequestOfAVisitLeavesAPlayableGameWithTheServersBalance)
{
    const int total = countRequests();
    ASSERT_GT(total, 5);
    std::printf("A visit makes %d requests.\n", total);
    // A request that leaves no way back does not end the sweep: each visit is a new player's, and the rest are
    // broken all the same, so that one run names every request that fails.
    for (int broken : requestsToBreak(total, GetParam()))
        breakVisitAt(broken, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Whole, FaultInjectionTest,
    testing::Values(Breakage::Refused, Breakage::ReplyLost, Breakage::Status500, Breakage::Garbage),
    [](const auto& info) { return replaceAll(nameOf(info.param), " ", "_"); });

} // namespace
} // namespace casino
