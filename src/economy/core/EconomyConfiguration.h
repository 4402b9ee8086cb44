/*
 * Keeps the library's shared settings in one object, reached through GetInstance and changed in
 * place. Initialize supplies the identity that IsInitialized tests, while the plain setters just
 * store their value for later readers. The text getters return references into the object, so a
 * caller that needs a value to outlast a later change has to copy it. The class takes no lock, so
 * callers must keep reads and writes on different threads from overlapping.
 */
#pragma once

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyErrorCode.h"
#include "economy/core/EconomyGameConfigData.h"
#include "platform/base/DateTime.h"

#include <memory>
#include <string>

namespace economy {

// A declaration is enough for the shared pointer held here; code that calls the player must
// include the player's own header.
class EconomyPlayer;

/// The settings that every part of the economy library reads: the game and build, the store, the key of the integrity
/// checks, the service environment, the device described in requests, the player and the service's game config.
class EconomyConfiguration {
public:
    static constexpr const char* LOG_TAG = "ECONOMY_CONFIGURATION";

    // Built on the first call. Bind the result to a reference, since a copy would not see later
    // changes.
    static EconomyConfiguration& GetInstance();

    // Can be called again: it overwrites the identity, the store, the key and the player, but
    // leaves the override URL, the network mode and the test environment, so these may be set
    // beforehand.
    void Initialize(const std::string& gameVersion, int32_t gameId, int32_t gameSkuId,
        PurchaseProcessingMode purchaseProcessingMode, const std::string& clientReceiptKey);
    /// True once the game version and both ids are set.
    bool IsInitialized() const;
    // Reads the device afresh, and so discards what SetDeviceLanguage and SetDeviceLocale stored.
    void SetDeviceInfo();
    /// An absent value keeps the current one.
    void SetDeviceLanguage(const Text& language);
    // Leaves the language alone: storing "fr_FR" does not turn DeviceLanguage into "fr", so a
    // caller that switches both must call both setters.
    void SetDeviceLocale(const Text& locale);
    void SetClientTimeToCurrent();
    bool IsWebPayments() const { return purchaseProcessingMode == PurchaseProcessingMode::WebPayments; }
    /// The platform's default locale: its language code, and its full text such as "en_US".
    static std::string GetApplicationSystemLanguage();
    // Reads the device's own value, so an override kept in DeviceLocale does not show here.
    static std::string GetApplicationSystemLocale();
    /// Forgets the game's identity and transport.
    void OnDestroy();

    // The return type carries its namespace because, inside the class, the method hides the type
    // of the same name.
    economy::NetworkMode NetworkMode() const { return networkMode; }
    // OnDestroy puts this back to Velk, so another mode has to be set again afterwards.
    void SetNetworkMode(economy::NetworkMode value) { networkMode = value; }
    const Text& GameVersion() const { return gameVersion; }
    const Text& OverrideApiUrl() const { return overrideApiUrl; }
    void SetOverrideApiUrl(Text value) { overrideApiUrl = std::move(value); }
    int32_t GameId() const { return gameId; }
    int32_t GameSkuId() const { return gameSkuId; }
    economy::TestEnvironment TestEnvironment() const { return testEnvironment; }
    // Neither Initialize nor OnDestroy touches this, so the value lasts until it is set again.
    void SetTestEnvironment(economy::TestEnvironment value) { testEnvironment = value; }
    bool IsDeveloperMode() const { return developerMode; }
    void SetDeveloperMode(bool value) { developerMode = value; }
    bool UseCurrentTime() const { return useCurrentTime; }
    // Stores the choice and no more; ClientTime returns the stored time whichever way this is set.
    void SetUseCurrentTime(bool value) { useCurrentTime = value; }
    platform::DateTime ClientTime() const { return clientTime; }
    void SetClientTime(platform::DateTime value) { clientTime = value; }
    int32_t ClientId() const { return clientId; }
    void SetClientId(int32_t value) { clientId = value; }
    const Text& FacebookAppId() const { return facebookAppId; }
    void SetFacebookAppId(Text value) { facebookAppId = std::move(value); }
    economy::PurchaseProcessingMode PurchaseProcessingMode() const { return purchaseProcessingMode; }
    /// Nothing sets it; the customer-support desk shows it.
    const std::string& IpAddress() const { return ipAddress; }
    /// The secret of every signature the library checks or makes. It is never logged.
    const std::string& ClientReceiptKey() const { return clientReceiptKey; }
    const std::string& GooglePlayBase64EncodedPublicKey() const { return googlePlayBase64EncodedPublicKey; }
    void SetGooglePlayBase64EncodedPublicKey(std::string value) { googlePlayBase64EncodedPublicKey = std::move(value); }
    const std::string& DeviceOS() const { return deviceOS; }
    const std::string& DeviceID() const { return deviceId; }
    const std::string& DeviceOSVersion() const { return deviceOSVersion; }
    const std::string& DeviceModel() const { return deviceModel; }
    const std::string& DeviceLanguage() const { return deviceLanguage; }
    const std::string& DeviceLocale() const { return deviceLocale; }
    const std::string& DeviceManufacturer() const { return deviceManufacturer; }
    const std::string& DeviceLayoutSize() const { return deviceLayoutSize; }
    const std::string& DeviceCarrier() const { return deviceCarrier; }
    const std::string& DeviceScreenResolution() const { return deviceScreenResolution; }
    const std::string& DeviceScreenDensity() const { return deviceScreenDensity; }
    const std::string& DeviceTimeZone() const { return deviceTimeZone; }
    const std::string& DeviceTimeZoneOffset() const { return deviceTimeZoneOffset; }
    const Text& PushNotificationToken() const { return pushNotificationToken; }
    void SetPushNotificationToken(Text value) { pushNotificationToken = std::move(value); }
    bool DisableGoods() const { return disableGoods; }
    void SetDisableGoods(bool value) { disableGoods = value; }
    // Null until Initialize or SetEconomyPlayer supplies one. Copy the pointer to keep the player
    // alive across a later Initialize, as the reference follows the replacement.
    const std::shared_ptr<economy::EconomyPlayer>& EconomyPlayer() const { return economyPlayer; }
    void SetEconomyPlayer(std::shared_ptr<economy::EconomyPlayer> value) { economyPlayer = std::move(value); }
    // Until a config is stored this is an empty one, whose flags are off and whose numbers are the
    // defaults.
    const EconomyGameConfigData& GameConfig() const { return gameConfig; }
    void SetGameConfig(EconomyGameConfigData value) { gameConfig = std::move(value); }

private:
    EconomyConfiguration();

    economy::NetworkMode networkMode = economy::NetworkMode::Velk;
    Text gameVersion;
    Text overrideApiUrl;
    // Zero means not set, for this id and the next.
    int32_t gameId = 0;
    int32_t gameSkuId = 0;
    economy::TestEnvironment testEnvironment = economy::TestEnvironment::None;
    bool developerMode = false;
    bool useCurrentTime = true;
    platform::DateTime clientTime;
    int32_t clientId = 1;
    Text facebookAppId;
    economy::PurchaseProcessingMode purchaseProcessingMode = economy::PurchaseProcessingMode::None;
    std::string ipAddress;
    std::string clientReceiptKey;
    std::string googlePlayBase64EncodedPublicKey;
    // The device texts from here to deviceTimeZoneOffset are empty until SetDeviceInfo fills them
    // in, save for deviceId, which the constructor sets.
    std::string deviceOS;
    std::string deviceId;
    std::string deviceOSVersion;
    std::string deviceModel;
    std::string deviceLanguage;
    std::string deviceLocale;
    std::string deviceManufacturer;
    std::string deviceLayoutSize;
    std::string deviceCarrier;
    std::string deviceScreenResolution;
    std::string deviceScreenDensity;
    std::string deviceTimeZone;
    std::string deviceTimeZoneOffset;
    Text pushNotificationToken;
    bool disableGoods = false;
    std::shared_ptr<economy::EconomyPlayer> economyPlayer;
    EconomyGameConfigData gameConfig;
};

} // namespace economy
