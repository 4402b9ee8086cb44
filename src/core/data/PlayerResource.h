#pragma once

#include "core/Prelude.h"
#include "core/data/PrizeSource.h"
#include "platform/math/Color.h"

#include <functional>

namespace casino {

/// A counter of the player's, such as "credits" or "xp". Each change is logged with its reason and shown on the meters.
class PlayerResource : public Counted {
public:
    static constexpr int MAX_LOG_COUNT = 100;
    static constexpr const char* CREDITS = "credits";
    static constexpr const char* XP = "xp";
    static constexpr const char* SERVER_SYNC_REASON = "server sync";

    struct PlayerResourceLog {
        std::string resourceType;
        float recordTime = 0;
        int64_t transaction = 0;
        /// The amount before the change.
        int64_t amount = -1;
        std::string reason;
        /// Green for a debit that agreed with the server, red for a correction.
        Color color = Color::black();
    };

    explicit PlayerResource(std::string keyName);
    static Shared<PlayerResource> createResource(const std::string& keyName, int64_t amount);

    /// These give the new amount.
    int64_t add(int64_t value, const std::string& reason, bool playCreditsRollupSound = true,
        bool reportToGameCenterManager = true);
    int64_t subtract(int64_t value, const std::string& reason);
    /// Adds credits of a prize that the server booked earlier, which this collect takes off the prizes to collect.
    int64_t collect(int64_t value, PrizeSource source, const std::string& reason, bool playCreditsRollupSound = true,
        bool reportToGameCenterManager = true);
    /// Adds credits that a request to the server claims, counted in the balance that the client expects until the
    /// reply to that request's batch has been read: the one way to show a claimed grant. Nothing is added, and the
    /// request still goes, for a value of 0.
    int64_t addClaimed(int64_t value, int batch, const std::string& reason, bool playCreditsRollupSound = true,
        bool reportToGameCenterManager = true);
    /// The same, queuing the claim's request with the function given first.
    int64_t addClaimed(int64_t value, const std::function<void()>& queueClaim, const std::string& reason,
        bool playCreditsRollupSound = true, bool reportToGameCenterManager = true);

    void syncSocialMember() const;
    void updateUI(bool playCreditsRollupSound = true) const;

    /// Logs a change and gives the amount after it. A debit of credits starts from the server's last balance.
    static int64_t checkResourceChange(
        const std::string& resourceType, int64_t amount, int64_t transaction, const std::string& reason);
    static void logServerCredits(int64_t serverAmount);
    /// Draws the change log in the developer panel.
    static void displayLog(bool isHiRes);
    static void resetStaticClassData();

    std::string keyName;
    int64_t amount = 0;

    static List<PlayerResourceLog> changeLog;
};

} // namespace casino
