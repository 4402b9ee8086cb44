/*
 * Fills the library's shared settings from the caller's values and the device's facts.
 * Constructing the object sets just the device id; Initialize then stores the game's identity,
 * describes the device and makes a fresh player. Language and locale overrides have to follow
 * Initialize, which reads both from the device again. OnDestroy clears the identity, so
 * IsInitialized turns false, but leaves the device texts, the receipt key and the game config in
 * place.
 */
#include "economy/core/EconomyConfiguration.h"

#include "economy/core/EconomyLog.h"
#include "economy/model/EconomyPlayer.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "sdk/services/DeviceInfo.h"

#include <algorithm>
#include <cmath>

namespace economy {

using namespace platform;

namespace {

constexpr const char* UNKNOWN = "Unknown";

/// The screen's size class as the platform counts it: 1 small, 2 normal, 3 large, 4 extra large, 0 unknown.
std::string screenLayoutSize()
{
    const float dpi = Screen::dpi();
    // Without a density no point size can be worked out, and the divisions below would be by zero.
    if (dpi <= 0)
        return "0";
    // Sizes in density-independent points, at 160 to the inch.
    const float longSide = static_cast<float>(std::max(Screen::width(), Screen::height())) * 160 / dpi;
    const float shortSide = static_cast<float>(std::min(Screen::width(), Screen::height())) * 160 / dpi;
    // Both sides must reach a class, tested from the largest down: 1920 x 1080 at 320 dpi is 960 x
    // 540 points, which misses 720 on the short side and so gives 3.
    if (longSide >= 960 && shortSide >= 720)
        return "4";
    if (longSide >= 640 && shortSide >= 480)
        return "3";
    if (longSide >= 470 && shortSide >= 320)
        return "2";
    return "1";
}

/// The device's offset from UTC, as +01:00.
std::string zoneOffset()
{
    const DateTime now = Time::utcNow();
    const int minutes = static_cast<int>(std::lround((now.toLocalTime() - now).totalMinutes()));
    const int size = std::abs(minutes);
    // The sign is written apart, so hours and minutes come from the absolute value: -210 minutes
    // gives 3 and 30, hence -03:30.
    return formatText("{0}{1:00}:{2:00}", minutes < 0 ? "-" : "+", size / 60, size % 60);
}

} // namespace

EconomyConfiguration& EconomyConfiguration::GetInstance()
{
    static EconomyConfiguration configuration;
    return configuration;
}

EconomyConfiguration::EconomyConfiguration()
{
    // The push registration reads the device id even while the library is never initialised, so it is known from
    // the start; initialising sets the same value again.
    deviceId = sdk::DeviceInfo::DeviceUniqueIdentifier();
}

void EconomyConfiguration::Initialize(const std::string& gameVersion, int32_t gameId, int32_t gameSkuId,
    economy::PurchaseProcessingMode purchaseProcessingMode, const std::string& clientReceiptKey)
{
    this->gameVersion = gameVersion;
    this->gameId = gameId;
    this->gameSkuId = gameSkuId;
    this->purchaseProcessingMode = purchaseProcessingMode;
    this->clientReceiptKey = clientReceiptKey;
    ipAddress.clear();
    SetDeviceInfo();
    // A new object replaces any earlier player, so a pointer kept from before this call still
    // leads to the old one.
    economyPlayer = std::make_shared<economy::EconomyPlayer>();
    economyPlayer->SetLastSyncedCheckpoint(-1);
    economyPlayer->SetCurrentCheckpoint(-1);
}

bool EconomyConfiguration::IsInitialized() const
{
    // For the version, presence is what counts: an empty text passes, while an id of 0 counts as
    // not set.
    return gameVersion && gameId != 0 && gameSkuId != 0;
}

void EconomyConfiguration::SetDeviceInfo()
{
    deviceId = sdk::DeviceInfo::DeviceUniqueIdentifier();
    deviceModel = Device::facts().model;
    deviceOSVersion = Device::facts().operatingSystem;
    deviceLanguage = GetApplicationSystemLanguage();
    deviceLocale = GetApplicationSystemLocale();
    deviceManufacturer = UNKNOWN;
    deviceLayoutSize = UNKNOWN;
    deviceScreenResolution = UNKNOWN;
    deviceScreenDensity = UNKNOWN;
    deviceCarrier = UNKNOWN;
    deviceTimeZoneOffset = zoneOffset();
    // Dates are kept in UTC, so the zone is named by its offset from it.
    deviceTimeZone = deviceTimeZoneOffset == "+00:00" ? "UTC" : "UTC" + deviceTimeZoneOffset;
    EconomyLog::i(LOG_TAG, "STAND ALONE ANDROID");
    deviceOS = "android";
    deviceLayoutSize = screenLayoutSize();
}

void EconomyConfiguration::SetDeviceLanguage(const Text& language)
{
    if (language)
        deviceLanguage = *language;
}

void EconomyConfiguration::SetDeviceLocale(const Text& locale)
{
    if (locale)
        deviceLocale = *locale;
}

void EconomyConfiguration::SetClientTimeToCurrent()
{
    clientTime = Time::utcNow();
}

std::string EconomyConfiguration::GetApplicationSystemLanguage()
{
    const std::string locale = GetApplicationSystemLocale();
    // In "en_US" the underscore is at 2, which gives "en"; without one, find returns npos and the
    // whole text is kept.
    return locale.substr(0, locale.find('_'));
}

std::string EconomyConfiguration::GetApplicationSystemLocale()
{
    return Device::facts().localeCode;
}

void EconomyConfiguration::OnDestroy()
{
    overrideApiUrl.reset();
    networkMode = economy::NetworkMode::Velk;
    gameId = 0;
    gameSkuId = 0;
    gameVersion.reset();
    purchaseProcessingMode = economy::PurchaseProcessingMode::AppleAppStore;
    // The player is told to end but the pointer is kept, so EconomyPlayer() still returns it
    // afterwards.
    if (economyPlayer)
        economyPlayer->OnDestroy();
}

} // namespace economy
