#include "sdk/services/QorvexConstants.h"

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
    VelkUrl = SeaTradingUrl = StorageUrl = GuildsUrlV2 = DnsPollingHost = PushNotifSenderId = "";
    clientId = ClientId::Unknown;
}

} // namespace sdk
