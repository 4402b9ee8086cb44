/*
 * Checks the economy log's own switch, the wider debug output switch above it, and the texts that
 * event kinds are written with. A recorder captures the output so that whole lines can be
 * compared. Both switches are static, so each test puts them back before it ends.
 */
#include "economy/core/EconomyLog.h"
#include "economy/model/EventType.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace economy {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

TEST(EconomyLogTest, WritesNothingUntilTurnedOn)
{
    casino::LogRecorder log;
    EconomyLog::e("TAG", "lost");
    EXPECT_EQ(log.take(), "");

    EconomyLog::EnableLogging();
    EconomyLog::e("TAG", "kept");
    // A warning with an exception ends with the text of its cause.
    EconomyLog::w("TAG", "with cause", std::runtime_error("the cause"));
    EconomyLog::DisableLogging();
    // MatchesRegex has to match the whole text, so its pattern ends in .* to take in the second
    // entry.
    const std::string lines = log.take();
    // The time is the local one, to the millisecond, in the full English form.
    EXPECT_THAT(lines,
        MatchesRegex("[A-Z][a-z]+day, [A-Z][a-z]+ [0-9]+, [0-9]{4} [0-9]+:[0-9]{2}:[0-9]{2}\\.[0-9]{3} "
                     "[AP]M: TAG: kept\n.*"));
    EXPECT_THAT(lines, HasSubstr(": TAG: with cause\n"));
    EXPECT_THAT(lines, EndsWith("the cause\n"));
}

TEST(EconomyLogTest, TurningItOnWhileTheOutputIsOffSaysSo)
{
    casino::LogRecorder log;
    // With the wider output off, enabling still succeeds and is reported as enabled. Only the
    // notice appears, and the warning "hidden" is dropped.
    QorvexEconomyDebug::showDebugMessages = false;
    EconomyLog::EnableLogging();
    EXPECT_TRUE(EconomyLog::IsLoggingEnabled());
    EconomyLog::w("TAG", "hidden");
    EXPECT_EQ(log.take(),
        "Attempted to enable Economy logging when QDK logging is off.  QDK logging must be enabled "
        "for Economy Logs to appear.\n");
    // Restored because the flag is static, and later tests would otherwise find the output off.
    QorvexEconomyDebug::showDebugMessages = true;
    EconomyLog::DisableLogging();
}

TEST(EconomyLogTest, EventKindsHaveTheirTexts)
{
    EXPECT_EQ(EventTypeMethods::GetString(EventType::PaymentInitiateFailed), "payment_initiate_failed");
    EXPECT_EQ(EventTypeMethods::GetString(EventType::HandlePurchaseTimedoutTransiently),
        "handle_purchase_timedout_transiently");
    // 42 matches no event kind, so this covers the fallback text for values outside the
    // enumeration.
    EXPECT_EQ(EventTypeMethods::GetString(static_cast<EventType>(42)), "unknown");
    EXPECT_EQ(EventClassificationMethods::GetString(EventClassification::Unknown), "unknown");
    EXPECT_EQ(EventClassificationMethods::GetString(EventClassification::PurchaseTracking), "purchase_tracking");
}

} // namespace
} // namespace economy
