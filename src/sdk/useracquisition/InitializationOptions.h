#pragma once

#include "platform/base/OrderedMap.h"
#include "sdk/useracquisition/TrackerEnums.h"

#include <memory>
#include <optional>
#include <string>

namespace sdk::useracquisition {

/// What the trackers are started with: the player, the game and each tracker's own settings.
class InitializationOptions {
public:
    /// The attribution tracker's app token and the tokens of the events it may send.
    class AdjustOptions {
    public:
        explicit AdjustOptions(std::string appToken)
            : AppToken(std::move(appToken))
        {
        }

        /// Keeps the first token of an event: a second one is refused with an error.
        void AddEvent(const std::string& eventName, const std::string& eventToken);
        void AddEvent(TrackerEvent trackerEvent, const std::string& eventToken);
        /// For events that are not predefined; a predefined one has its own property.
        void AddCustomEvent(const std::string& eventName, const std::string& eventToken);

        std::optional<std::string> GetEventToken(const std::string& eventName) const;
        std::optional<std::string> GetEventToken(TrackerEvent trackerEvent) const;
        bool HasEventDefinition(const std::string& eventName) const { return events.contains(eventName); }

        std::optional<std::string> AppOpenToken() const { return GetEventToken(TrackerEvent::AppOpen); }
        void setAppOpenToken(const std::string& token) { AddEvent(TrackerEvent::AppOpen, token); }
        std::optional<std::string> RegistrationToken() const { return GetEventToken(TrackerEvent::Registration); }
        void setRegistrationToken(const std::string& token) { AddEvent(TrackerEvent::Registration, token); }
        std::optional<std::string> FTUECompleteToken() const { return GetEventToken(TrackerEvent::FTUEComplete); }
        void setFTUECompleteToken(const std::string& token) { AddEvent(TrackerEvent::FTUEComplete, token); }
        std::optional<std::string> PurchaseToken() const { return GetEventToken(TrackerEvent::Purchase); }
        void setPurchaseToken(const std::string& token) { AddEvent(TrackerEvent::Purchase, token); }
        std::optional<std::string> GameUpdatedToken() const { return GetEventToken(TrackerEvent::GameUpdated); }
        void setGameUpdatedToken(const std::string& token) { AddEvent(TrackerEvent::GameUpdated, token); }
        std::optional<std::string> TutorialCompleteToken() const
        {
            return GetEventToken(TrackerEvent::TutorialComplete);
        }
        void setTutorialCompleteToken(const std::string& token) { AddEvent(TrackerEvent::TutorialComplete, token); }
        std::optional<std::string> LeveledUpToken() const { return GetEventToken(TrackerEvent::LeveledUp); }
        void setLeveledUpToken(const std::string& token) { AddEvent(TrackerEvent::LeveledUp, token); }

        std::shared_ptr<AdjustOptions> DeepClone() const { return std::make_shared<AdjustOptions>(*this); }

        bool EventBufferingEnabled = false;
        std::string AppToken;

    private:
        platform::OrderedMap<std::string, std::string> events;
    };

    InitializationOptions(std::string qid, std::string gameId, TrackerEnvironment environment);
    InitializationOptions(
        std::string qid, std::string gameId, TrackerEnvironment environment, std::string gameBundleVersion);

    bool AdjustEnabled() const { return Adjust != nullptr; }
    std::shared_ptr<InitializationOptions> DeepClone() const;

    /// The device's own id where the platform gives one; nothing here reads it afterwards.
    static std::string GetAndroidID();

    std::string QID;
    std::string GameID;
    TrackerLogLevel LogLevel = TrackerLogLevel::Info;
    TrackerEnvironment Environment;
    std::string AndroidID;
    std::optional<std::string> GameBundleVersion;
    std::shared_ptr<AdjustOptions> Adjust;
};

/// The purchase details handed to the trackers.
struct TransactionInfo {
    TransactionInfo(std::string transactionId, std::string receiptData, std::optional<std::string> receiptSignature,
        std::string productId = {})
        : TransactionId(std::move(transactionId))
        , ReceiptData(std::move(receiptData))
        , ReceiptSignature(receiptSignature.value_or(""))
        , ProductId(std::move(productId))
    {
    }
    TransactionInfo(std::string transactionId, std::string receiptData, std::optional<std::string> receiptSignature,
        std::string itemSku, std::string developerPayload, std::string purchaseToken)
        : TransactionInfo(std::move(transactionId), std::move(receiptData), std::move(receiptSignature))
    {
        ItemSku = std::move(itemSku);
        DeveloperPayload = std::move(developerPayload);
        PurchaseToken = std::move(purchaseToken);
    }
    TransactionInfo(std::string transactionId, std::string receiptData, std::optional<std::string> receiptSignature,
        int64_t itemSku, std::string developerPayload, std::string purchaseToken)
        : TransactionInfo(std::move(transactionId), std::move(receiptData), std::move(receiptSignature),
              std::to_string(itemSku), std::move(developerPayload), std::move(purchaseToken))
    {
    }

    std::string TransactionId;
    std::string ReceiptData;
    std::string ReceiptSignature;
    std::string ProductId;
    std::string ItemSku;
    std::string DeveloperPayload;
    std::string PurchaseToken;
};

} // namespace sdk::useracquisition
