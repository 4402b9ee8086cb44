#pragma once

#include "platform/base/EnumNames.h"
#include "sdk/util/TimeUtil.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::analytics {

class AnalyticsService;
class AnalyticsServiceBase;

/// Where the player is, as the performance reports label it.
enum class GamePhase : int32_t {
    InGame = 0,
    InMainMenu = 1,
    InLevelSelection = 2,
    InLoading = 3,
    InDialog = 4,
    InCoreLoop = 5,
    InAppStartLoading = 6,
    InAppResumeLoading = 7,
    InStoreDialog = 8,
    InChatDialog = 9,
    InTradeDialog = 10,
    InLeagueDialog = 11,
    InLeaderboardDialog = 12,
    InMatchmakingDialog = 13,
    InEndOfGameDialog = 14,
    InPvPLoop = 15,
};
ENUM_NAMES(GamePhase, InGame, InMainMenu, InLevelSelection, InLoading, InDialog, InCoreLoop, InAppStartLoading,
    InAppResumeLoading, InStoreDialog, InChatDialog, InTradeDialog, InLeagueDialog, InLeaderboardDialog,
    InMatchmakingDialog, InEndOfGameDialog, InPvPLoop);

/// How a game currency was earned or spent: for free, bought with money, or partly with bought currency.
enum class GameEconomy : int32_t { Free = 0, Paid = 1, MixedSpend = 2 };
ENUM_NAMES(GameEconomy, Free, Paid, MixedSpend);

/// The back end that the analytics reports belong to.
enum class Environment : int32_t { Development = 0, Sandbox = 1, Production = 2 };
ENUM_NAMES(Environment, Development, Sandbox, Production);

/// The handle of a begun recorded event. Ids wrap around, so they order by their signed difference.
struct RecordedEventId {
    static constexpr uint32_t InvalidEventId = 0;
    static constexpr uint32_t FirstValidEventId = 1;

    uint32_t Id = InvalidEventId;

    bool operator==(const RecordedEventId&) const = default;
    bool operator<(const RecordedEventId& other) const { return static_cast<int32_t>(Id - other.Id) < 0; }
    size_t GetHashCode() const { return Id; }
};

/// What the analytics service is built from.
struct AnalyticsSettings {
    AnalyticsSettings(std::string appId, std::string appVersion, bool isOffline, Environment environment, bool trackAll)
        : AppId(std::move(appId))
        , AppVersion(std::move(appVersion))
        , IsOffline(isOffline)
        , Environment(environment)
        , TrackAll(trackAll)
    {
    }

    std::string AppId;
    std::string AppVersion;
    /// Carried along; the service keeps an offline flag of its own.
    bool IsOffline = false;
    analytics::Environment Environment = Environment::Production;
    /// What the sampler answers when no handler decides.
    bool TrackAll = true;
};

/// A purchase as the caller describes it.
struct TransactionInfo {
    TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
        std::optional<std::string> receiptSignature)
        : TransactionId(std::move(transactionId))
        , ReceiptData(std::move(receiptData))
        , ReceiptSignature(std::move(receiptSignature))
    {
    }

    std::optional<std::string> TransactionId;
    std::optional<std::string> ReceiptData;
    std::optional<std::string> ReceiptSignature;
};

/// The slot of automatic tracking. This build tracks nothing on its own, so Create gives none.
class AutoTrack {
public:
    static std::unique_ptr<AutoTrack> Create(AnalyticsService&) { return nullptr; }
    void Dispose() {}
};

/// An observer of the service or the sampler. Handlers are told apart by identity: remove takes the very one added.
template <typename Args>
using Handler = std::shared_ptr<const std::function<void(AnalyticsServiceBase* sender, Args& args)>>;

template <typename Args, typename F>
Handler<Args> makeHandler(F&& function)
{
    return std::make_shared<const std::function<void(AnalyticsServiceBase*, Args&)>>(std::forward<F>(function));
}

/// Handlers in the order they were added; one added twice runs twice.
template <typename Args>
class HandlerList {
public:
    void add(Handler<Args> handler) { handlers.push_back(std::move(handler)); }

    /// Takes out the last occurrence, if any.
    void remove(const Handler<Args>& handler)
    {
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
            if (*it == handler) {
                handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    bool empty() const { return handlers.empty(); }

    /// An exception of a handler stops the rest and reaches the caller.
    void raise(AnalyticsServiceBase* sender, Args& args) const
    {
        const auto running = handlers;
        for (const auto& handler : running)
            (*handler)(sender, args);
    }

private:
    std::vector<Handler<Args>> handlers;
};

} // namespace sdk::analytics
