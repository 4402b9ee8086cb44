/*
 * Builds the line of " name=value" pairs that accompanies each error record. makeErrorBaseStrings
 * gathers the parts that seldom change and stores them, and getInfoString puts the elapsed time
 * and the game state between them for each record. The stored parts are a snapshot, so a change of
 * player or language shows only after makeErrorBaseStrings has run again.
 */
#include "server/Server.h"

#include "core/data/PlayingState.h"
#include "core/game/AppSettings.h"
#include "economy/core/EconomyManager.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/ServiceSession.h"
#include "server/DataVersions.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/QdkManager.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

/// What stands before and after the two values that change from one log record to the next.
struct ExtraInfo {
    std::string app;
    std::string deviceAndPlayer;
};

// Empty until makeErrorBaseStrings has run, and getInfoString returns an empty text until then.
std::optional<ExtraInfo> errorBaseExtraInfo;

// Blanks separate the pairs, so a value must not contain one: "My Phone" becomes "My_Phone".
std::string asOneWord(const std::string& text)
{
    return replaceAll(text, " ", "_");
}

std::string describeDevice()
{
    const DeviceFacts& device = Device::facts();
    const GraphicsFacts& graphics = device.graphics;
    std::string text = formatText(" platform={0}", device.platformName);
    text += formatText(" os={0}", asOneWord(device.operatingSystem));
    text += formatText(" model={0}", asOneWord(device.model));
    text += formatText(" device={0}", asOneWord(device.name));
    text += formatText(" ram={0}", device.memoryMegabytes);
    text += formatText(" vram={0}", graphics.memoryMegabytes);
    // Seven values under one name, told apart only by their position, so their order has to stay.
    text +=
        formatText(" abilities={0}-{1}-{2}-{3}-{4}-{5}-{6}", device.processorCount, graphics.id, graphics.shaderLevel,
            graphics.renderTargetCount, graphics.hasRenderTextures, graphics.hasImageEffects, graphics.hasShadows);
    return text + formatText(" language={0} ", Localize::language());
}

// An identity is left out when its service has none to give, so the text may be empty.
std::string describeIdentities()
{
    std::string text;
    if (const Shared<SocialMember> member = PlayerIdentity::instance()->socialMember)
        text += formatText(" Ident_Player={0}_{1}", member->id, member->qId);
    if (const sdk::SessionPtr session = QdkManager::Instance()->Qsession()) {
        const auto package = sdk::Packages::UlvassoAnonymous.get();
        // The package or its session may be missing. The entry is then still written, with a
        // default Qid.
        const auto anonymous = package ? package->Channel()->Session() : nullptr;
        text += formatText(" Ident_QDK={0}_{1}", session->Snid, session->Qid);
        text += formatText(" Ident_Anon={0}_{1}", "Anonymous", anonymous ? anonymous->Qid : sdk::Qid());
    }
    if (auto& manager = economy::EconomyManager::GetInstance(); manager.HasInitialized())
        text += formatText(" Ident_TRUVO={0}_{1}\n", manager.GetQid(), manager.GetSnid());
    return text;
}

void forgetExtraInfo()
{
    errorBaseExtraInfo.reset();
}

} // namespace

REGISTER_SHUTDOWN(forgetExtraInfo);

void Server::makeErrorBaseStrings()
{
    errorBaseExtraInfo = {
        formatText(" version={0}", AppSettings::clientVersion()) + " data=" + DataVersions::globalData(),
        describeDevice() + describeIdentities(),
    };
}

std::string Server::getInfoString()
{
    if (!errorBaseExtraInfo)
        return {};
    const int elapsed = static_cast<int>(Time::realTime());
    // The pieces are joined without separators because each begins with its own blank. The elapsed
    // time has lost its fraction, so 12.9 is logged as 12.
    return errorBaseExtraInfo->app + formatText(" elapsed={0} gamestate={1}", elapsed, PlayingState::stateName())
        + errorBaseExtraInfo->deviceAndPlayer;
}

} // namespace casino
