/*
 * Declares the single object through which the game reaches the attribution service. The start-up
 * manager calls Initialize once the named dependencies are met, and the event methods have an
 * effect only while the tracker is running.
 */
#pragma once

#include "core/Prelude.h"
#include "services/startup/InitializationManager.h"

namespace casino {

/// Reports installs, registrations, purchases and updates to the attribution service through the acquisition library.
class UAWrapper : public Counted, public IDependencyInitializer {
public:
    // Names the custom events that Initialize registers, each with its own token.
    static constexpr const char* NEW_DEVICE_ID = "NewDeviceID";
    static constexpr const char* FIRST_TIME_DEPOSIT = "FirstTimeDeposit";

    // The attribution service issues these for the app; they live in the app's settings under these keys.
    static constexpr const char* APP_TOKEN = "attribution_app_token";
    // Changing one of these keys means changing the app's settings with it, since the token is
    // looked up by this text.
    static constexpr const char* FTUE_CALLBACK_TOKEN = "attribution_ftue_token";
    static constexpr const char* PURCHASE_TOKEN = "attribution_purchase_token";
    static constexpr const char* FIRST_TIME_DEPOSIT_TOKEN = "attribution_first_time_deposit_token";
    static constexpr const char* OPEN_TOKEN = "attribution_open_token";
    static constexpr const char* REGISTRATION_TOKEN = "attribution_registration_token";
    static constexpr const char* GAME_UPDATED_TOKEN = "attribution_game_updated_token";
    static constexpr const char* NEW_DEVICE_ID_TOKEN = "attribution_new_device_id_token";

    static Shared<UAWrapper> Instance();

    // Initialize reads the player's session from QdkManager, so that one has to come first.
    List<std::string> GetDependencies() const override { return {"QdkManager", "BasicInfoLoader", "AuthManager"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "UAWrapper"; }
    // Does the actual start; the overload above only stores the manager and then calls this.
    void Initialize();

    void OnRegistration();
    void OnFTUECompleted();
    void OnGameUpdated();
    void PauseHandler(bool isPaused);
    // The two overloads differ in the order of amount and currency, and in how they treat an empty
    // transaction ID.
    void TrackPurchase(float paidAmount, const std::string& paidCurrency, const std::string& transactionId,
        const std::string& receiptId, const std::string& receiptSig);
    void TrackPurchase(const std::string& currencyCode, double revenue, const std::string& transactionIdentifier,
        const std::string& receiptData, const std::string& receiptSignature);

    static void LogSplunkError(const std::string& message, const std::string& caller);
    static void resetStaticClassData();

private:
    // Call only after the tracker has started.
    void TrackNewDeviceID();
    std::string DetermineOsVersion() const;
    std::string DetermineOs() const { return "Android"; }

    // Not owned; stays null until the manager's overload of Initialize has run.
    InitializationManager* initMgr = nullptr;
};

} // namespace casino
