/*
 * Takes the game from a good login to the lobby. finishLoadingOrFail() drives finishLoading() step
 * by step and turns a fault into the failed-loading prompt. finishLoading() sets up the overlay,
 * waits in turn for the lobby data, the purchases and the buffs, and between the waits fills the
 * offers, the lobby and the features, largely from Data::login. The lobby is loaded last, followed
 * by the dialogs about uncollected prizes and a changed environment. Because time passes during
 * the waits, the session is checked again after the one for purchases.
 */
#include "app/Glb.h"
#include "app/lifecycle/ResolutionChangeHandler.h"
#include "app/player/SlotsPlayer.h"
#include "app/startup/GameLoader.h"
#include "app/startup/StartupPrompts.h"
#include "app/startup/StartupRoutines.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/UncollectedPrizes.h"
#include "core/json/JSON.h"
#include "dialogs/GenericDialog.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/friends/FacebookMember.h"
#include "features/levelup/ExperienceLevelData.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "features/levelup/LevelUpDialogJXT.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/promotions/MOTDDialogData.h"
#include "features/promotions/MOTDFramework.h"
#include "features/promotions/carousel/CarouselData.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/NetworkAction.h"
#include "server/actions/PlayerAction.h"
#include "services/AppsManager.h"
#include "services/GameCenterManager.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationManager.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"
#include "store/NewEconomyManager.h"
#include "store/buffs/Buff.h"
#include "store/buffs/BuffDef.h"
#include "store/buffs/ModifyXpMultiplierBuff.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/BuyPagePerk.h"
#include "store/sales/RainyDay.h"
#include "store/vip/VIPLevel.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

// Together these two bound a wait: 80 polls of 0.25 seconds make about 20 seconds.
constexpr float pollSeconds = 0.25f;
constexpr int mostPolls = 80;
constexpr const char* previousUrlKey = "previousDataUrl";
constexpr const char* previousVersionKey = "previousAppVersion";

// Ends when the condition holds or the polls run out, without saying which, so a caller that cares
// must test the condition again. It is tested before the first pause, so one that already holds
// costs no wait.
Routine waitAWhileFor(bool (*condition)())
{
    for (int poll = 0; poll < mostPolls && !condition(); ++poll)
        co_yield RuxoWaitForSeconds(pollSeconds);
}

bool arePurchasesLoaded()
{
    return !NewEconomyManager::FirstLoad();
}

// Needs both halves: the definitions of the buffs and the player's own buffs applied.
bool areBuffsReady()
{
    return BuffDef::isStaticBuffDataValid && Buff::isPlayerBuffsApplied;
}

void prepareOverlay()
{
    BuffDef::init();
    ServerAction::processPendingActions(true);
    if (const auto handler = ResolutionChangeHandler::instance())
        handler->StartCoroutine(handler->callResolutionChangeHandlers());
    ExperienceLevelData::populateStartup();
    VIPLevel::setMaxLevel();

    // The copy is given the template's own local position, so it sits under the anchor where the
    // template was laid out.
    const Ref<SceneObject> original = Overlay::overlayTemplate();
    WidgetExt::attachToAnchor(
        instantiate(original), WidgetExt::SceneAnchor::OVERLAY_CENTER, original->transform()->localPosition());
}

void reportSessionStart()
{
    const Shared<StatsManager> stats = StatsManager::Instance();
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    // The level may not be found; the count is then sent with an empty name but still carries the
    // player's points.
    const Shared<VIPLevel> vipLevel = VIPLevel::find(player->vipNewLevel);
    stats->LogStartUpStep("DataComplete");
    stats->LogCount(
        "start_session", "vip_status", vipLevel ? vipLevel->trackingName : "", "", "", "", player->vipPoints);
    stats->LogCount("start_session", "sound", Audio::muteSound() ? "off" : "on");
    GameCenterManager::checkAndAuth();
    NotificationManager::ShowPushNotifSoftPrompt(true);
    stats->LogVisit();
}

void populateOffers()
{
    // Reached after the wait for purchases, which may have run out or been skipped. Loading goes
    // on regardless, with the packages filled from the list in Glb.
    if (!NewEconomyManager::PurchasesEnabled()) {
        logError("Economy has not finished initializing. Game may be unstable. Continuing anyway.");
        PurchasablePackage::populateAll(Glb::popcornSalePackages);
    }
    ProgressiveJackpot::populateAll(Glb::progressiveJackpots);
    BRAQAction::populateAll(Data::login->getJSON("braq"));
    if (const auto overlay = Overlay::instance(); overlay && overlay->topMVL)
        overlay->topMVL->setRainyDayVisibility();
}

// Order matters here. The experience records are filled before LobbyGame binds them, and the
// jackpots of unknown games can be removed only because populateOffers() has already filled the
// jackpots.
void populateLobby()
{
    GameExperience::populateAll(Data::login->getJsonArray("player.slots_games"));
    LobbyGame::bindGameExperience();
    VIPLevel::defineAvailableGames();
    LobbyGame::setAllLobbyFeatures();
    CampaignDirector::getProgress();
    ProgressiveJackpot::removeUnknownGames();
    LobbyGame::removeUnknownMysteryGiftGames();
    LobbyOption::populateAll(SlotResourceMap::map());
    SelectGameUnlockDialog::setupGameList();
    FTUEGameUnlockDialog::setupGameList();
    CarouselData::loginInit();
}

void startFeatures()
{
    // The friends may have been populated earlier, in which case no second request is made.
    if (!SocialMember::isFriendsPopulated)
        PlayerAction::getFriendsList(&FacebookMember::populateAll);
    // The delegates are registered before the request, so that its reply finds them in place.
    if (RainyDay::isActive()) {
        RainyDay::registerEventDelegates();
        PlayerAction::getRainyDayData();
    }
    MOTDDialogData::checkForDynamicMotd();
    MOTDFramework::processMotdQueue(Data::login->getJsonArray("motd"));
    BuyCreditsDialog::preloadDialogTextures();
    SlotsPlayer::instance()->bindCharms();
    PlayerLoveWeek::init();
    CollectBonusDialog::preloadDialogTexture();
    LevelUpDialogJXT::preloadBackgroundTexture();
    NetworkAction::getVipStatus();
    ServerAction::processPendingActions(true);
}

// Stores what checkEnvironment() compares against and shows at a later start.
void rememberEnvironment()
{
    Settings::setString(previousUrlKey, Data::basicDataUrl);
    Settings::setString(previousVersionKey, Glb::clientVersion());
}

// Warns a player whose data URL differs from the one remembered. The new values are stored only
// once the dialog is answered, so a game closed before that warns again at the next start.
void checkEnvironment()
{
    const std::string previousUrl = Settings::getString(previousUrlKey);
    // Nothing remembered, as on a first start, counts as no change. With the same URL the version
    // is still stored anew, so a later warning names the version last used.
    if (previousUrl.empty() || previousUrl == Data::basicDataUrl)
        return rememberEnvironment();

    const std::string message =
        formatText("We have detected you are upgrading across environments. Your Old Version is {0} and New Version is "
                   "{1}. If you experience any issues, please uninstall and reinstall the application.",
            Settings::getString(previousVersionKey), Glb::clientVersion());
    const Delegate<void(Shared<Dict>)> onAnswer = [](Shared<Dict>) { rememberEnvironment(); };
    GenericDialog::showDialog(
        Dict::create(D::TITLE, "Environment Changing", D::MESSAGE, message, D::CALLBACK, onAnswer), true);
}

/// A prize that the server paid while its dialog stood open, in a game closed before it was collected, is in the
/// balance already: the player is told what it was and where it came from.
void nameUncollectedPrizes()
{
    // The prizes are kept per player, so the social member must be known by now.
    UncollectedPrizes::loadFor(PlayerIdentity::instance()->socialMember->qId);
    const List<UncollectedPrizes::Prize>& prizes = UncollectedPrizes::leftOver();
    if (prizes.empty())
        return;
    std::string message = Localize::text("uncollected_prizes_message");
    // Adds one line per prize, with its title and its credits as converted for display.
    for (const UncollectedPrizes::Prize& prize : prizes)
        message += "\n"
            + Localize::text("uncollected_prize_{0}_{1}", prize.title, CreditsEconomy::convertCredits(prize.credits));
    // The prizes are forgotten only on the answer; until then they remain to be named again.
    const Delegate<void(Shared<Dict>)> onAnswer = [](Shared<Dict>) { UncollectedPrizes::forgetLeftOver(); };
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("uncollected_prizes_title"), D::MESSAGE, message,
        D::OPTION1, Localize::text("ok"), D::CALLBACK, onAnswer));
}

} // namespace

// Drives the inner routine by hand, because a fault may come in any of its steps, long after the
// call that created it has returned. Each advance() runs finishLoading() up to its next co_yield
// inside guarded(). A fault there ends the loop with the prompt.
Routine GameLoader::finishLoadingOrFail()
{
    Routine steps = finishLoading();
    for (bool isRunning = true; isRunning;) {
        if (!guarded("GameLoader.finishLoading", [&] { isRunning = steps.advance(); }))
            co_return StartupPrompts::failLoading("Error in login flow.", "Error in login flow.");
        // Hands on what the inner routine waits for, so the outer one is resumed only when that is
        // done. Without this its pauses and nested routines would not be waited for.
        if (isRunning)
            co_yield steps.current().awaited;
    }
}

Routine GameLoader::finishLoading()
{
    // An overlay that already exists means that loading has come this far before, and nothing
    // below may be done twice.
    if (!isValidSession("Session is invalid at start of finishLoading().") || Overlay::instance())
        co_return;

    prepareOverlay();
    co_yield nextFrame;

    BuyPagePerk::init();
    CampaignDirector::populateAll(Data::login->getJsonArray("challenges"));
    // Without a version URL there is nothing to fetch, and loading goes straight on.
    if (!LoLa::versionUrl.empty())
        co_yield StartupRoutines::start(LoLa::getDataFromS3());
    if (VOZCampaign::hasActiveInstance())
        VOZCampaign::validateLobby(LoLaLobby::voz);
    reportSessionStart();
    ProgressiveJackpot::update();

    // With a SKU of 0 the wait is skipped. Otherwise up to about 20 seconds may have passed, in
    // which the data can have been dropped, hence the second check of the session.
    if (NewEconomyManager::TruvoSKU() != 0) {
        co_yield StartupRoutines::start(waitAWhileFor(arePurchasesLoaded));
        if (!isValidSession("Session is invalid after waiting for EconomyManager."))
            co_return;
    }
    populateOffers();
    populateLobby();
    startFeatures();

    co_yield StartupRoutines::start(waitAWhileFor(areBuffsReady));
    // Unlike late purchases, late buffs are not tolerated: if either half is still missing after
    // the wait, the game is reset and the lobby is not loaded.
    if (!areBuffsReady())
        co_return Glb::resetGame("Did not recieve Static Buff Defintions, must restart");
    if (const Shared<JSON> multiplier = Data::login->getJSON("player.timed_xp_multiplier"))
        ModifyXpMultiplierBuff::xpMultiplierOnEvent(multiplier);

    Glb::loadLobby();
    nameUncollectedPrizes();
    AppsManager::logAppsInstalled();
    checkEnvironment();
}

} // namespace casino
