/*
 * Builds the catalogue of machines and works out which features the lobby shows on each. create()
 * makes a machine from its group's data; once the layout has hung a LoLaGame on it,
 * setAllLobbyFeatures() turns that into jackpots, flags and entries in the static lists.
 * removeUnknownMysteryGiftGames() has to follow, because it prunes and sorts the list that the
 * features fill. bindGameExperience() supplies the xp that the unlock check and the launch read
 * without a null test.
 */
#include "lobby/data/LobbyGame.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/json/JSON.h"
#include "core/scene/colors/CommonColor.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLaGame.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LobbyGameGroup.h"
#include "platform/base/Format.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/storage/Settings.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "server/actions/AppAction.h"
#include "services/AppsManager.h"
#include "services/experiments/ExperimentLinks.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"
#include "services/notifications/NotificationInfo.h"
#include "services/notifications/NotificationLinks.h"
#include "slots/data/SlotLicense.h"
#include "slots/data/SlotResourceData.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/vip/VIPLevel.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(LobbyGame);

namespace {

constexpr int MULTI_JACKPOT_COUNT = 3;

bool isProductionReady(const std::string& gameKey)
{
    // A machine without an entry in the resource map counts as not ready, the same as one marked
    // so.
    const Shared<SlotResourceData> resources = SlotResourceMap::getData(gameKey);
    return resources && resources->gameStatus != SlotResourceData::GameStatus::NON_PRODUCTION_READY;
}

std::string licenseOf(const JSON& data, const std::string& groupLicense)
{
    // The first key with a value wins, so the order of this list is the order of preference. The
    // group's licence serves only when the machine names none.
    for (const char* key : {"license", "license_new.key_name", "license.key_name"}) {
        if (const std::string license = data.getString(key); !license.empty())
            return license;
    }
    return groupLicense;
}

template <typename Text>
void registerJackpotLabels(const LobbyGame& game, const List<Ref<Text>>& labels, bool isReverseOrder, const char* kind)
{
    // Both checks must pass before the loop, which indexes the labels and the jackpots up to 2
    // without looking at either length.
    if (labels.count() != MULTI_JACKPOT_COUNT)
        return logError(formatText("registerMultiProgressiveLabels: Did not pass in exactly 3 {0} to register.", kind));
    if (!game.isMultiProgressive)
        return logError(formatText(
            "registerMultiProgressiveLabels: Tried to register {0} for a game that isn't multi-progressive.", kind));
    // Reversed, jackpot 0 takes label 2, jackpot 1 takes label 1 and jackpot 2 takes label 0. The
    // jackpots themselves keep their order.
    for (int i = 0; i < MULTI_JACKPOT_COUNT; ++i)
        game.progressiveJackpots[i]->registerLabel(labels[isReverseOrder ? MULTI_JACKPOT_COUNT - 1 - i : i]);
}

} // namespace

void LobbyGame::create(const Shared<JSON>& data, const Shared<LobbyGameGroup>& group)
{
    const std::string key = data->getString("key_name");
    // In debug mode any machine counts as playable. Otherwise one that this client can't run is
    // still listed when an update is available, and marked so that the launch offers the update
    // instead.
    const bool isPlayable = Data::debugMode || isProductionReady(key);
    if (!isPlayable && !Glb::isUpdateAvailable())
        return;

    const auto game = makeShared<LobbyGame>();
    game->keyName = key;
    game->groupInfo = group;
    game->isUpdateRequired = !isPlayable;
    // Needs keyName and groupInfo already set: it takes the active flag and the fallback licence
    // from the group and files the wager set under the key.
    game->read(*data);
    if (all.contains(key))
        logWarning("Overwriting LobbyGame data");
    all.set(key, game);
}

void LobbyGame::resetStaticClassData()
{
    all.clear();
    pinnedMysteryGiftGames.clear();
    deluxeGames.clear();
    doubleFreeSpinGames.clear();
    skuGameUnlock = nullptr;
    vipEarlyAccessGame = nullptr;
    bigSliceGame = nullptr;
    sneakPreviewGame = nullptr;
}

void LobbyGame::bindGameExperience()
{
    for (const auto& [key, game] : all) {
        game->xp = GameExperience::findOrCreate(game);
        if (!game->xp->isSkuGameUnlock)
            continue;
        // One machine can hold this slot. The first in catalogue order gets it, and later ones are
        // made invisible.
        if (!skuGameUnlock) {
            skuGameUnlock = game;
            continue;
        }
        logError("SKU Game Unlock is already " + skuGameUnlock->keyName);
        logError("Hiding other SKU Game Unlock " + key);
        game->xp->isVisible = false;
    }
}

void LobbyGame::setAllLobbyFeatures()
{
    for (const auto& [key, game] : all)
        game->setLobbyFeatures();
}

void LobbyGame::removeUnknownMysteryGiftGames()
{
    // Walks a copy, because the loop removes machines from the list itself.
    for (const Shared<LobbyGame>& game : List(pinnedMysteryGiftGames)) {
        const bool lacksBigSlice =
            game->mysteryGiftType == MysteryGiftType::BIG_SLICE && !ExperimentWrapper::BigSlice::isInExperiment();
        // With its gift type gone, the machine no longer asks for a bet before the launch, unless
        // it has a jackpot.
        if (lacksBigSlice)
            game->mysteryGiftType = MysteryGiftType::NONE;
        if (lacksBigSlice || game == skuGameUnlock || !SlotResourceMap::getData(game->keyName)
            || !game->isEnabledForLobby())
            pinnedMysteryGiftGames.remove(game);
    }
    // The comparison gives a negative, zero or positive number; the test against 0 turns it into
    // the less-than that the sort expects.
    std::ranges::stable_sort(
        pinnedMysteryGiftGames, [](const auto& a, const auto& b) { return sortMysteryGift(a, b) < 0; });
}

int LobbyGame::sortMysteryGift(const Shared<LobbyGame>& a, const Shared<LobbyGame>& b)
{
    if (a == skuGameUnlock) {
        logWarning("Sorting sku game unlock " + a->keyName + " before " + b->keyName);
        return -1;
    }
    if (b == skuGameUnlock) {
        logWarning("Sorting " + a->keyName + " after sku game unlock " + b->keyName);
        return 1;
    }
    // The VIP early access machine goes last, whatever its sort number. Only the SKU unlock
    // machine, handled above, is placed before this rule applies.
    if (a == vipEarlyAccessGame)
        return 1;
    if (b == vipEarlyAccessGame)
        return -1;
    // Equal numbers fall back on the key, so the result doesn't depend on the order in which the
    // machines were added.
    if (a->mysteryGift1X2SortOrder == b->mysteryGift1X2SortOrder)
        return a->keyName.compare(b->keyName);
    return a->mysteryGift1X2SortOrder < b->mysteryGift1X2SortOrder ? -1 : 1;
}

bool LobbyGame::checkSkuGameUnlock(bool shouldIgnoreLevel)
{
    // The login test stands first, since playerLevel() reads through the player's instance without
    // a test of its own.
    if (!SlotsPlayer::isLoggedIn || !skuGameUnlock)
        return false;
    // tryLaunch() passes true, so choosing the machine reports the installed app even for a player
    // below level 5.
    if (!shouldIgnoreLevel && playerLevel() < SKU_GAME_MINIMUM_UNLOCK_LEVEL)
        return false;
    if (!AppsManager::isBundleIdInstalled(AppsManager::PQN_SLOTS_ID))
        return false;
    AppAction::appInstalled(skuGameUnlock->xp->xpromoTarget);
    return true;
}

int LobbyGame::playerLevel()
{
    return SlotsPlayer::instance()->socialMember->experienceLevel;
}

bool LobbyGame::isEnabledForLobby() const
{
    // The early access machine counts as enabled even when no lobby has a display for it.
    if (isVIPEarlyAccess)
        return true;
    if (!LoLaLobby::main || !LoLaLobby::vip)
        return false;
    // voz is null outside its campaign, hence the null test in the loop; main and vip are known to
    // exist by now.
    for (const Shared<LoLaLobby>& lobby : {LoLaLobby::voz, LoLaLobby::vip, LoLaLobby::main}) {
        if (lobby && lobby->findGame(keyName))
            return true;
    }
    logWarning("LobbyGame -- isEnabledForLobby -- lola lobby display not found in a valid lobby for game: " + keyName);
    return false;
}

bool LobbyGame::isAllowedLicense() const
{
    // Both have to be allowed, so a machine with a licence of its own is still held back by its
    // group's.
    return SlotLicense::isLicenseAllowed(groupInfo->license) && SlotLicense::isLicenseAllowed(license);
}

bool LobbyGame::isRecentEarlyAccessGame() const
{
    return keyName == Settings::getString("recentEarlyAccessKey");
}

int64_t LobbyGame::specialGameMinQualifyingAmount() const
{
    const int64_t vipBet = SlotsWagerSets::getVipProgressiveMinBetForGameWagerSet(keyName);
    // A VIP bet of 0 counts as none: the machine then falls through to the minimum of its jackpot
    // or gift.
    if (vipBet != 0
        && (isVIPGame() || (isEarlyAccessGame() && Glb::IS_USING_VIP_EARLY_ACCESS_WAGER_SETS_VIP_MIN_WAGER)))
        return vipBet;
    // Must come before the isProgressive test, which is also true for a machine with three
    // jackpots.
    if (isMultiProgressive)
        return SlotsWagerSets::getMultiProgressiveMinBetForGameWagerSet(keyName);
    if (isProgressive)
        return SlotsWagerSets::getProgressiveJackpotMinBetForGameWagerSet(keyName);
    if (mysteryGiftType == MysteryGiftType::BIG_SLICE)
        return SlotsWagerSets::getBigSliceMinBetForGameWagerSet(keyName);
    if (mysteryGiftType == MysteryGiftType::MYSTERY_GIFT)
        return SlotsWagerSets::getMysteryGiftMinBetForGameWagerSet(keyName);
    logWarning("Didn't find a suitable condition for determining specialGameMinQualifyingAmount. Using 0.");
    return 0;
}

std::string LobbyGame::lobbyImagePath(const std::string& shape) const
{
    return SlotResourceMap::getLobbyImagePath(groupInfo->keyName, keyName, shape);
}

void LobbyGame::registerMultiProgressiveLabels(const List<Ref<Label>>& labels, bool isReverseOrder)
{
    registerJackpotLabels(*this, labels, isReverseOrder, "labels");
}

void LobbyGame::registerMultiProgressiveLabels(const List<Ref<RichText>>& labels, bool isReverseOrder)
{
    registerJackpotLabels(*this, labels, isReverseOrder, "SdfText labels");
}

void LobbyGame::read(const JSON& data)
{
    name = data.getString("name");
    // A machine in an inactive group is inactive whatever its own data says, and launch() then
    // refuses it.
    isActive = groupInfo->isActive && data.getBool("is_active");
    assetKey = data.getString("asset_key");
    lobbyColor = CommonColor::colorFromHex(data.getString("lobby_color", "92e0ff"));
    _canBeUnlocked = data.getBool("can_redeem_game_unlock_android");
    license = licenseOf(data, groupInfo->license);

    const std::string machineType = data.getString("custom_machine_type");
    isHighLimit = machineType == "high_limit";
    isDeluxe = machineType == "deluxe";
    if (isDeluxe)
        deluxeGames.push_back(this);

    if (const std::string wagerSet = data.getString("wager_set"); !wagerSet.empty())
        SlotsWagerSets::addGameWagerSetEntry(keyName, wagerSet);
    sneakPreviewWagerSet = data.getString("sneak_preview_wager_set");

    for (const Shared<JSON>& line : data.getJsonArray("info"))
        info.push_back({line->getInt("sort_index"), line->getString("info")});
    // Stable, so lines with the same sort_index stay in the order of the data.
    std::ranges::stable_sort(info, [](const Info& a, const Info& b) { return Info::sortByOrder(a, b) < 0; });
}

void LobbyGame::setLobbyFeatures()
{
    if (lolaGame) {
        applyLayoutFeature();
        isComingSoon = lolaGame->unlockMode == LoLaGame::UnlockMode::COMING_SOON;
    }
    // The live data can name more machines than the layout does. The whole list is gone through
    // again for each machine in the catalogue, which is harmless because marking a machine twice
    // adds it once.
    for (const std::string& key : split(Data::liveData->getString("DOUBLE_FREE_SPIN_GAME", "notyet"), ',')) {
        if (const auto game = find(key))
            game->markDoubleFreeSpins();
    }

    // The flags are derived here, after the layout feature has had its turn, since they only sum
    // up the jackpots and the gift type. Three jackpots set both isProgressive and
    // isMultiProgressive; a single one sets isProgressive, and isGiantProgressive too if it is the
    // giant jackpot.
    isProgressive = !progressiveJackpots.empty();
    isMultiProgressive = progressiveJackpots.count() == MULTI_JACKPOT_COUNT;
    isGiantProgressive = progressiveJackpots.count() == 1 && progressiveJackpots[0] == ProgressiveJackpot::giantJackpot;
    isAnyMysteryGift = mysteryGiftType != MysteryGiftType::NONE;
    if (isAnyMysteryGift)
        pinnedMysteryGiftGames.push_back(this);
    isVIPEarlyAccess = vipEarlyAccessGame && vipEarlyAccessGame->keyName == keyName;
    setSneakPreview();
}

void LobbyGame::applyLayoutFeature()
{
    if (lolaGame->feature == LoLaGame::Feature::MYSTERY_GIFT) {
        mysteryGiftType = MysteryGiftType::MYSTERY_GIFT;
    } else if (lolaGame->feature == LoLaGame::Feature::BIG_SLICE) {
        // The type is set even outside the experiment, and removeUnknownMysteryGiftGames() takes
        // it away again. The bigSliceGame slot goes to the first such machine, and only inside the
        // experiment.
        mysteryGiftType = MysteryGiftType::BIG_SLICE;
        if (!bigSliceGame && ExperimentWrapper::BigSlice::isInExperiment())
            bigSliceGame = this;
    } else if (lolaGame->feature == LoLaGame::Feature::DOUBLE_FREE_SPINS) {
        markDoubleFreeSpins();
    } else if (lolaGame->progressiveType() != 0) {
        attachJackpots();
    }
}

void LobbyGame::attachJackpots()
{
    const bool isMulti = lolaGame->feature == LoLaGame::Feature::MULTI_PROGRESSIVE;
    // A jackpot is taken when its type matches the number from the layout feature and it lists
    // this machine among its possible games.
    for (const auto& [key, jackpot] : ProgressiveJackpot::all) {
        if (static_cast<int>(jackpot->type) != lolaGame->progressiveType()
            || !jackpot->possibleGameKeys.contains(keyName))
            continue;
        // A further match is logged and left out, because the flags and the label registration
        // count on exactly three.
        if (isMulti && progressiveJackpots.count() == MULTI_JACKPOT_COUNT)
            logError("Found more than 3 jackpots for multiprogressive game " + keyName);
        else
            jackpot->setGame(this, false);
    }
}

void LobbyGame::markDoubleFreeSpins()
{
    // The layout feature and the live data can both mark the same machine, so the flag keeps it
    // from entering the list twice.
    if (!isDoubleFreeSpins)
        doubleFreeSpinGames.push_back(this);
    isDoubleFreeSpins = true;
}

std::optional<std::string> NotificationLinks::gameName(const std::string& gameKey)
{
    // An unknown key gives nullopt, which lets the caller tell a missing machine from one with an
    // empty name.
    const Shared<LobbyGame> game = LobbyGame::find(gameKey);
    return game ? std::optional(game->name) : std::nullopt;
}

std::optional<std::string> ExperimentLinks::earlyAccessGameKey()
{
    return LobbyGame::vipEarlyAccessGame ? std::optional(LobbyGame::vipEarlyAccessGame->keyName) : std::nullopt;
}

} // namespace casino
