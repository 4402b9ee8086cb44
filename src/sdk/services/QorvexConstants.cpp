#include "sdk/services/QorvexConstants.h"

#include "sdk/net/ApiGateway.h"
#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

const Teardown teardown(Teardown::Stage::Globals, QorvexConstants::restoreDefaults);
[[maybe_unused]] const bool startsWithDefaults = (QorvexConstants::restoreDefaults(), true);

} // namespace

ClientId QorvexConstants::ClientId()
{
    return clientId == ClientId::Unknown ? ClientId::AndroidPhone : clientId;
}

void QorvexConstants::restoreDefaults()
{
    AppId = GameSkuId = UserkeyLabel = FacebookAppId = BundleId = "none";
    GameSkuVersion = "1.0";
    DeviceName = "iphone";
    LocaleCode = "en_US";
    FbGraphVersion = TruvoClientReceiptKey = "";
    TruvoIOSClientId = TruvoAndroidClientId = TruvoKindleClientId = TruvoWebClientId = 0;
    const std::string gateway = ApiGateway::baseUrl;
    VelkUrl = gateway + "velk";
    SeaTradingUrl = gateway + "trading";
    StorageUrl = gateway + "storage";
    GuildsUrlV2 = gateway + "guilds/v2";
    DnsPollingHost = ApiGateway::host;
    PushNotifSenderId = "local";
    clientId = ClientId::Unknown;
}

} // namespace sdk
