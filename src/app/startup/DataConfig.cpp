/*
 * Copies the client version and the configuration's service ids into the sdk's shared constants,
 * in two steps: the first needs no configuration, the second takes the parsed JSON.
 */
#include "app/Glb.h"
#include "core/data/Data.h"
#include "core/data/DataReaders.h"
#include "core/json/JSON.h"
#include "sdk/logging/CustomLog.h"
#include "sdk/services/QorvexConstants.h"

namespace casino {

void DataReaders::configurationOpening()
{
    sdk::QorvexConstants::GameSkuVersion = Glb::clientVersion();
}

/// The services' settings from the configuration, and whether the on-screen log records.
void DataReaders::configurationRead(const Shared<JSON>& config)
{
    sdk::QorvexConstants::TruvoIOSClientId = config->getInt("TRUVO_IOS");
    sdk::QorvexConstants::TruvoAndroidClientId = config->getInt("TRUVO_ANDROID");
    sdk::QorvexConstants::TruvoKindleClientId = config->getInt("TRUVO_KINDLE");
    sdk::QorvexConstants::UserkeyLabel = config->getString("BUNDLE_ID");
    sdk::QorvexConstants::BundleId = config->getString("BUNDLE_ID");

    // The log may not exist, and then nothing is switched. Either flag alone is enough to turn it
    // on.
    if (const auto log = CustomLog::Log::instance())
        log->setEnabled(Data::debugMode || CustomLog::Log::FORCE_LOG);
}

} // namespace casino
