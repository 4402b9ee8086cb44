#include "services/support/HelpShift.h"

#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "economy/core/EconomyConfiguration.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/SupportDesk.h"
#include "platform/net/ExternalLinks.h"
#include "sdk/json/Json.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/Packages.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/tracking/TrackPackage.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"
#include "services/native/QorvexEngineCallbacks.h"
#include "services/startup/InitializationManager.h"
#include "ui/MobileUIUtil.h"

#include <charconv>

namespace casino {

namespace {

using Payload = QorvexEngineCallbacks::Payload;

SupportDesk& desk()
{
    return SupportDesk::current();
}

platform::DataNode nodeOf(const sdk::JsonObject& object)
{
    return platform::DataNode::parse(sdk::Json::Serialize(object));
}

Delegate<void(const Payload&)> pushHandler()
{
    return Delegate<void(const Payload&)>(HelpShift::Instance(), &HelpShift::HelpShift_OnPushNotificationReceived)
        .held();
}

std::string textOf(const sdk::JsonValue& value)
{
    if (const std::string* text = value.as<std::string>())
        return *text;
    return value.isNull() ? std::string() : sdk::Json::Serialize(value);
}

bool isEmptyValue(const sdk::JsonValue& value)
{
    const std::string* text = value.as<std::string>();
    return value.isNull() || (text && text->empty());
}

std::optional<int> externalSendId(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 2147483647;
}

} // namespace

Shared<HelpShift> HelpShift::Instance()
{
    static const Shared<HelpShift> instance = [] {
        instanceMade = true;
        return makeShared<HelpShift>();
    }();
    return instance;
}

void HelpShift::addPushHandler()
{
    QorvexEngineCallbacks::OnPushNotificationReceived.remove(pushHandler());
    QorvexEngineCallbacks::OnPushNotificationReceived.add(pushHandler());
}

void HelpShift::removePushHandler()
{
    if (instanceMade)
        QorvexEngineCallbacks::OnPushNotificationReceived.remove(pushHandler());
}

void HelpShift::Initialize(InitializationManager& mgr)
{
    logInfo("HelpShift> getting the support desk");
    const Shared<JSON> config = Data::configJSON();
    const auto setting = [&config](const char* key) { return config ? config->getString(key) : std::string(); };
    logInfo("HelpShift> installing the support desk");
    desk().install(setting("support_api_key"), setting("support_domain"), setting("support_app_id"),
        nodeOf(generateConfigFor_install()));
    hasSdk = true;
    addPushHandler();
    mgr.InitializationComplete(this);
}

void HelpShift::login()
{
    if (!hasSdk)
        return logError(
            "Cannot log user into HelpShift because helpshiftSdk is null (initialization probably failed.)");
    const Shared<PlayerIdentity> player = PlayerIdentity::instance();
    if (!player)
        return logError("Cannot log user into HelpShift because SlotPlayer.instance is null.");
    if (!player->socialMember)
        return logError("Cannot log user into HelpShift because SlotsPlayer.instance.socialMember is null.");
    try {
        const std::string name = PlayerIdentity::getPlayerName();
        logInfo("HelpShift> logging the player in");
        desk().logIn({player->socialMember->qId, name == "Guest Player" ? std::string() : name, {}});
        loggedIn = true;
        // The player may have logged out and in again, which took the push handler away.
        addPushHandler();
        if (desk().hasCampaigns) {
            logInfo("HelpShift> adding the player's properties to the campaigns");
            desk().addCampaignProperties(nodeOf(collectCustomMetaData()));
        }
    } catch (...) {
        loggedIn = false;
        throw;
    }
}

void HelpShift::logout()
{
    if (hasSdk && loggedIn) {
        logInfo("HelpShift> logging the player out");
        desk().logOut();
        desk().clearBreadcrumbs();
        loggedIn = false;
    }
    removePushHandler();
}

void HelpShift::onApplicationQuit()
{
    logInfo("HelpShift> onApplicationQuit()");
    if (hasSdk)
        desk().quit();
    removePushHandler();
    hasSdk = false;
}

void HelpShift::showFAQ()
{
    const bool isCrappy = MobileUIUtil::isCrappyDevice();
    const bool isEditor = Device::isDevelopmentHost();
    if (!isCrappy && !isEditor && hasSdk && loggedIn) {
        logInfo("HelpShift> showFAQs");
        return desk().show(SupportDesk::View::Questions, nodeOf(generateConfigFor_showInbox()));
    }
    logInfo(formatText("HelpShift> -> isCrappyDevice = {0} isEditor = {1} helpshiftSdk == null ? {2} isLoggedIn = {3}",
        isCrappy, isEditor, !hasSdk, loggedIn));
    ExternalLinks::open(AppSettings::HELP_LINK_SUPPORT);
}

void HelpShift::showInbox()
{
    const bool isCrappy = MobileUIUtil::isCrappyDevice();
    const bool isEditor = Device::isDevelopmentHost();
    if (!isCrappy && !isEditor && loggedIn) {
        if (!desk().hasCampaigns)
            return logInfo("HelpShift> the campaigns inbox is not available");
        logInfo("HelpShift> showInbox");
        return desk().show(SupportDesk::View::Inbox, nodeOf(generateConfigFor_showFAQs()));
    }
    logInfo(formatText(
        "HelpShift> showInbox isCrappyDevice = {0} isEditor = {1} isLoggedIn = {2}", isCrappy, isEditor, loggedIn));
    ExternalLinks::open(AppSettings::HELP_LINK_SUPPORT);
}

void HelpShift::leaveBreadcrumb(const std::string& breadcrumb)
{
    if (hasSdk && loggedIn)
        desk().leaveBreadcrumb(breadcrumb);
}

void HelpShift::registerForNotifications(const std::string& deviceToken)
{
    if (!hasSdk || !loggedIn)
        return;
    logInfo("HelpShift> registering the device for the desk's pushes");
    desk().registerDeviceToken(deviceToken);
}

void HelpShift::HelpShift_OnPushNotificationReceived(const Payload& payload)
{
    const sdk::JsonObject received = payload.value_or(sdk::JsonObject());
    const sdk::JsonValue* originValue = received.find("origin");
    const std::string origin = originValue ? textOf(*originValue) : "[Origin Key Missing]";
    logInfo("PN> HelpShift_OnPushNotificationReceivedn() origin: " + origin);
    logInfo(formatText("PN> [Android] HelpShift_OnPushNotificationReceivedn() helpshiftSdk is null? {0} isLoggedIn {1}",
        !hasSdk, loggedIn));

    if (hasSdk && loggedIn && origin == "helpshift") {
        logInfo(formatText("PN> HelpShift> HelpShift_OnPushNotificationReceived({0})", sdk::Json::Serialize(received)));
        return desk().handlePush(nodeOf(received));
    }

    OrderedMap<std::string, std::string> copy;
    for (const auto& [key, value] : received) {
        if (Data::debugMode) {
            logInfo(value.as<std::string>()
                    ? formatText(
                          "PN> HelpShift_OnPushNotificationReceived Payload Key:Value = {0}:{1}", key, textOf(value))
                    : formatText(
                          "PN> HelpShift_OnPushNotificationReceived Payload Key:Value = {0}:[Non-String Object]", key));
        }
        const std::string lowerKey = toLower(key);
        if (value.isNull() || copy.contains(lowerKey)) {
            logError(formatText("PN> Push Notification from {0} contains the key {1} multiple times!!!", origin, key));
            continue;
        }
        copy.set(lowerKey, textOf(value));
    }
    const auto get = [&copy](const char* key) -> std::optional<std::string> {
        const std::string* value = copy.find(key);
        return value ? std::optional(*value) : std::nullopt;
    };

    const std::optional<std::string> sendKey = get("sendkey");
    if (sendKey) {
        std::optional<sdk::Taxonomy> taxonomy;
        if (copy.contains("overridekingdom")) {
            taxonomy = sdk::Taxonomy{get("overridekingdom"), get("overridephylum"), get("overrideclass"),
                get("overridefamily"), get("overridegenus")};
        } else if (copy.contains("overridekey1")) {
            taxonomy = sdk::Taxonomy{get("overridekey1"), get("overridekey2"), get("overridekey3"), get("overridekey4"),
                get("overridekey5")};
        }
        const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
        const std::optional<sdk::Snid> ownSnid = session ? std::optional(session->Snid) : std::nullopt;
        const std::optional<sdk::Qid> ownQid = session ? std::optional(session->Qid) : std::nullopt;
        const std::shared_ptr<sdk::ITrackService> track = sdk::Packages::Track->Service();
        if (taxonomy) {
            const std::optional<sdk::Snid> fromSnid = enumFromName<sdk::Snid>(get("overridefromsn").value_or(""));
            const std::string fromQidText = get("overridefromqid").value_or("");
            const std::optional<sdk::Qid> fromQid =
                fromQidText.empty() ? std::nullopt : std::optional(sdk::Qid(fromQidText));
            const std::optional<int> sendId =
                copy.contains("overrideexternalsendid") ? externalSendId(*get("overrideexternalsendid")) : std::nullopt;
            track->LogMessageClick(sendKey, get("overridechannel"), taxonomy->Kingdom, taxonomy->Phylum,
                taxonomy->Class, taxonomy->Family, taxonomy->Genus, get("clicktype1"), get("clicktype2"),
                get("clicktype3"), taxonomy, sendId, fromSnid, fromQid, ownSnid, ownQid);
            if (Data::debugMode)
                logInfo("PN> Push Notification LogMessageClick called with sendkey " + sendKey.value_or("Empty"));
        } else {
            track->LogMessageClickSendKey(
                sendKey, get("clicktype1"), get("clicktype2"), get("clicktype3"), ownSnid, ownQid);
            if (Data::debugMode)
                logInfo(
                    "PN> Push Notification LogMessageClickSendKey called with sendkey " + sendKey.value_or("Empty"));
        }
    } else if (Data::debugMode) {
        logWarning("PN> Push Notification Received that did NOT have a sendKey! origin = " + origin);
    }

    const std::string rewardKey = get("rewardkey").value_or("");
    if (!rewardKey.empty()) {
        if (Data::debugMode)
            logInfo("PN> Push Notification validateReward with rewardkey " + rewardKey);
        validateReward(rewardKey);
    }
}

HelpShift::Config HelpShift::generateConfigFor_install()
{
    Config config = {{"enableInAppNotification", "yes"}, {"enableDefaultFallbackLanguage", "yes"},
        {"disableEntryExitAnimations", "no"}};
    addMetaData(config, collectCustomMetaData(), collectCustomTagData());
    return config;
}

HelpShift::Config HelpShift::conversationConfig(bool withSearch)
{
    Config config = {{"enableContactUs", "after_viewing_faqs"}, {"gotoConversationAfterContactUs", "no"},
        {"presentFullScreenOniPad", "no"}, {"requireEmail", "yes"}, {"hideNameAndEmail", "no"},
        {"enableFullPrivacy", "no"}};
    if (withSearch)
        config.set("showSearchOnNewConversation", "no");
    config.set("showConversationResolutionQuestion", "yes");
    addMetaData(config, collectCustomMetaData(), collectCustomTagData());
    return config;
}

HelpShift::Config HelpShift::generateConfigFor_showFAQs()
{
    return conversationConfig(false);
}

HelpShift::Config HelpShift::generateConfigFor_showInbox()
{
    return conversationConfig(true);
}

HelpShift::Config HelpShift::generateConfigFor_login()
{
    return conversationConfig(true);
}

sdk::JsonObject HelpShift::collectCustomMetaData()
{
    sdk::JsonObject metadata = {{"deviceUniqueIdentifier", sdk::DeviceInfo::DeviceUniqueIdentifier()},
        {"deviceName", Device::facts().name}, {"deviceType", Device::facts().type}};
    if (const Shared<PlayerIdentity> player = PlayerIdentity::instance()) {
        metadata.set("vipSpendTier", player->vipSpendTier);
        metadata.set("spent200OrMore", player->spent200OrMore);
        metadata.set("vipStatus", player->vipStatus);
        metadata.set("playedInTheLast30Days", player->playedInTheLast30Days);
        metadata.set("secondsSinceLastPlayed", player->secondsSinceLastPlayed);
        if (player->credits)
            metadata.set("credits", player->credits->amount);
        metadata.set("country", player->country);
        metadata.set("isPayerMobile", player->isPayerMobile);
        if (player->xp)
            metadata.set("xp", player->xp->amount);
        metadata.set("xpMultiplier", player->xpMultiplier);
        if (const Shared<SocialMember>& member = player->socialMember) {
            metadata.set("isMaxLevel", player->isMaxLevel());
            metadata.set("qID", member->qId);
            metadata.set("socialMember.id", member->id);
            metadata.set("vipLevel", member->vipLevel);
            metadata.set("isFemale", member->isFemale);
            metadata.set("experienceLevel", member->experienceLevel);
            metadata.set("fullName", member->fullName());
        }
    }
    metadata.set("IpAddress", economy::EconomyConfiguration::GetInstance().IpAddress());

    sdk::JsonObject kept;
    for (const auto& [key, value] : metadata) {
        if (isEmptyValue(value))
            logInfo(formatText("\tRemoving {0} from HelpShift meta data because it is null.", key));
        else
            kept.set(key, value);
    }
    return kept;
}

sdk::JsonList HelpShift::collectCustomTagData()
{
    sdk::JsonList tags = {"android"};
    switch (SkuResources::currentSku) {
    case SkuId::JXT:
        tags.push_back("jax_trelle");
        break;
    case SkuId::MVL:
        tags.push_back("mari_velle");
        break;
    default:
        tags.push_back("sku_unknown");
        break;
    }
    if (!Device::facts().operatingSystem.empty())
        tags.push_back(Device::facts().operatingSystem);
    if (!Localize::language().empty())
        tags.push_back(Localize::language());
    return tags;
}

void HelpShift::addMetaData(Config& config, sdk::JsonObject metadata, sdk::JsonList tags)
{
    metadata.set("hs-tags", std::move(tags));
    config.set("hs-custom-metadata", std::move(metadata));
}

} // namespace casino
