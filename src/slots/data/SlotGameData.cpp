/*
 * Turns a game's data file into an object, keeps these objects in a registry by game key, and
 * answers questions about bets, ways to win and reel speed from them. The constructor reads the
 * plain fields and tuning first and the reel sets last, since those need the number of visible
 * symbols. Default sounds are shared by the games and copied into each one as it is built, so they
 * have to be loaded before the games. A reset empties both the registry and the defaults, but
 * leaves the base URL and data version as they are.
 */
#include "slots/data/SlotGameData.h"

#include "app/GameState.h"
#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/GameSounds.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Screen.h"
#include "server/DataVersions.h"
#include "slots/data/KeyedRegistry.h"
#include "slots/data/PaylineSet.h"
#include "slots/games/SlotBaseGame.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

constexpr float OLD_MULTI_SLOT_SPEED_FACTOR = 0.4f;
constexpr int USUAL_FRAME_RATE = 60;
// These bounds limit the time that one frame may count for. A stall of 2 seconds counts as 0.5,
// and a delta of 0 as 0.01, so a spinning reel still moves.
constexpr float SHORTEST_FRAME = 0.01f;
constexpr float LONGEST_FRAME = 0.5f;

KeyedRegistry<SlotGameData> all("SlotGameData");
// Read while a game is being constructed; entries added later do not reach games that already
// exist.
OrderedMap<std::string, std::string> defaultSoundMap;

/// A reel that moves about a whole symbol each frame seems to stand still or to creep backwards.
float withoutStrobing(float speed, float frameRate)
{
    // The part of a symbol left over after whole symbols are taken from one frame's movement. A
    // speed of 22 at 60 frames a second gives about 0.37, which no branch changes.
    const float fraction = std::fmod(speed / frameRate, 1.0f);
    // Just short of a whole symbol looks like creeping backwards, so the reel is pushed past it:
    // 58 at 60 frames a second is 0.97 of a symbol, and 70 is 1.17.
    if (fraction > 0.9f)
        return speed + frameRate * 0.2f;
    // Here slowing down is the way out of the range: 26 at 30 frames a second is 0.87 of a symbol,
    // and 20 is 0.67.
    if (fraction > 0.7f)
        return speed - frameRate * 0.2f;
    // Just over a whole number of symbols looks like standing still: 62 at 60 frames a second
    // leaves 0.03, and 68 leaves 0.13.
    if (fraction < 0.1f)
        return speed + frameRate * 0.1f;
    return speed;
}

} // namespace

REGISTER_RESET(SlotGameData);

SlotGameData::SlotGameData(const Shared<JSON>& data)
{
    keyName = data->getString("key_name", "");
    // Passing the field's present value as the fallback keeps the default from the class
    // declaration when the key is missing. The tuning values below are read in the same way.
    baseWager = data->getLong("base_wager", baseWager);
    baseWagerMultiplier = data->getLong("base_wager_multiplier", baseWagerMultiplier);
    giftBetMultiplier = data->getLong("gift_bet_multiplier", giftBetMultiplier);
    basePayTable = data->getString("base_pay_table", "");

    // Must come before the reel sets are built, because each of them is given numVisibleSymbols.
    readReelTuning(data);
    readBonuses(data);
    readSymbols(data);
    readSounds(data);

    for (const auto& item : data->getJsonArray("reel_sets")) {
        const auto reelSet = makeShared<ReelSetData>(item, numVisibleSymbols);
        reelSets.set(reelSet->keyName, reelSet);
    }
}

void SlotGameData::readReelTuning(const Shared<JSON>& data)
{
    numVisibleSymbols = data->getInt("num_visible_symbols", numVisibleSymbols);
    symbolHeight = data->getInt("symbol_height", symbolHeight);
    spinMovementNormal = data->getFloat("spin_movement_normal", spinMovementNormal);
    spinMovementAutospin = data->getFloat("spin_movement_autospin", spinMovementAutospin);
    rollbackAmount = data->getFloat("rollback_amount", rollbackAmount);
    beginRollbackSpeed = data->getFloat("begin_rollback_speed", beginRollbackSpeed);
    reelStopAmount = data->getFloat("reel_stop_amount", reelStopAmount);
    endRollbackSpeed = data->getFloat("end_rollback_speed", endRollbackSpeed);
    reelDelay = data->getInt("reel_delay", reelDelay);
    anticipationDelay = data->getInt("anticipation_delay", anticipationDelay);
}

void SlotGameData::readBonuses(const Shared<JSON>& data)
{
    for (const auto& item : data->getJsonArray("bonus_games_data"))
        bonusGameDataKeys.push_back(item->getString("key_name", ""));
    // The keys gathered by the loop above stand in when "bonus_games" is missing. A list that is
    // present but empty counts as given and stays empty.
    bonusGames = data->hasKey("bonus_games") ? data->getStringArray("bonus_games") : bonusGameDataKeys;
    bonusRules = BonusRule::allOf(data);
    progressivePools = data->getJsonArray("progressive_pools");
    mysteryGiftForcedOutcomeData = data->getJsonArray("mystery_gift_forced_outcomes");
    if (data->hasKey("paytable_features"))
        paytableFeatures = data->getStringArray("paytable_features");
}

void SlotGameData::readSymbols(const Shared<JSON>& data)
{
    for (const auto& item : data->getJsonArray("symbols")) {
        // A symbol belongs to the pay table unless the data says otherwise, but is special only
        // when the data says so.
        symbolDisplayInfoList.push_back({
            .keyName = item->getString("key_name", ""),
            .name = item->getString("name", ""),
            .description = item->getString("description", ""),
            .isPaytableSymbol = item->getBool("is_paytable_symbol", true),
            .isPaytableSpecial = item->getBool("is_paytable_special", false),
        });
    }
}

void SlotGameData::readSounds(const Shared<JSON>& data)
{
    AudioInfo::populateAll(data->getJsonArray("audio_assets"));

    soundMap = data->getStringStringDict("sound_map");
    // The game's own entries win and the defaults fill the gaps. If the game maps A to x, and the
    // defaults map A to y and B to z, the result is A to x and B to z.
    for (const auto& [genericKey, soundKey] : defaultSoundMap) {
        if (!soundMap.contains(genericKey))
            soundMap.add(genericKey, soundKey);
    }
}

Shared<SlotGameData> SlotGameData::populateGame(const Shared<JSON>& data)
{
    return all.add(data);
}

void SlotGameData::populateAll(const List<Shared<JSON>>& data)
{
    all.addAll(data);
}

void SlotGameData::populateDefaultSoundMap(const Shared<JSON>& data)
{
    if (!data) {
        logError("There was no default sound map passed.");
        return;
    }
    // Adds to what is there without clearing it first, so defaults from an earlier call remain
    // unless the new data names the same key.
    for (const std::string& genericKey : data->getKeyList())
        defaultSoundMap.set(genericKey, data->getString(genericKey, ""));
}

Shared<SlotGameData> SlotGameData::find(const std::string& gameKey)
{
    return all.find(gameKey);
}

void SlotGameData::forget(const std::string& gameKey)
{
    all.forget(gameKey);
}

std::string SlotGameData::getDataUrl(const std::string& gameKey)
{
    // Nothing is put between the base URL and the key, so the base must bring its own separator.
    // Key "abc" with version "0" gives the base followed by "abc_data.dat?version=0".
    return formatText("{0}{1}_data.dat?version={2}", baseUrl, gameKey, dataVersion);
}

void SlotGameData::resetStaticClassData()
{
    all.clear();
    defaultSoundMap.clear();
}

Shared<ReelSetData> SlotGameData::findReelSet(const std::string& key) const
{
    return reelSets.valueOr(key);
}

int SlotGameData::getWaysToWin(const std::string& reelSetKey) const
{
    const Shared<ReelSetData> reelSet = findReelSet(reelSetKey);
    const Shared<PaylineSet> lines = reelSet ? PaylineSet::find(reelSet->payLineSet) : nullptr;
    // An unknown reel set, an unknown payline set and one that pays along lines all give 0, so
    // callers cannot tell these apart.
    if (!lines || !lines->usesClustering)
        return 0;

    // The cells of an independent set add up to their column's height.
    OrderedMap<int, int> columnHeights;
    // In an ordinary set the map's current size serves as the key, which gives each reel a new
    // column. In an independent set, reels with the same reelID share one.
    for (const auto& reel : reelSet->reelDataList)
        columnHeights[reelSet->isIndependentReels ? reel->reelID : columnHeights.count()] += reel->visibleSymbols;

    // Multiplies the column heights: five columns of 3 give 3 x 3 x 3 x 3 x 3 = 243 ways.
    int ways = 1;
    for (const auto& [column, height] : columnHeights)
        ways *= height;
    return ways;
}

int SlotGameData::getWinLines(const std::string& reelSetKey) const
{
    const Shared<ReelSetData> reelSet = findReelSet(reelSetKey);
    const Shared<PaylineSet> lines = reelSet ? PaylineSet::find(reelSet->payLineSet) : nullptr;
    return lines ? lines->payLines.count() : 0;
}

int64_t SlotGameData::getBetAmount(int64_t multiplier) const
{
    return baseWager * multiplier;
}

float SlotGameData::getSpinMovement(bool isAutoSpin, int) const
{
    float speed = isAutoSpin ? spinMovementAutospin : spinMovementNormal;
    // Slows the reels before the strobing check, which has to judge the speed that will be shown:
    // 22 becomes 8.8.
    if (SlotBaseGame::instance() && GameState::isDeprecatedMultiSlotBaseGame())
        speed *= OLD_MULTI_SLOT_SPEED_FACTOR;
    // The check uses the target frame rate, not the measured time, so the speed does not waver
    // with each frame. A target of 0 or less means that none is set, and 60 is assumed.
    speed = withoutStrobing(
        speed, static_cast<float>(Screen::targetFrameRate() > 0 ? Screen::targetFrameRate() : USUAL_FRAME_RATE));

    const float movement = speed * clampTo(Time::delta(), SHORTEST_FRAME, LONGEST_FRAME);
    // Caps the step so that symbols do not leap the whole window in a slow frame. With 3 visible
    // symbols the cap is 2.1, so a speed of 22 over 0.5 seconds moves 2.1 and not 11. With 1
    // visible symbol the 0.7 floor applies, as 0.1 would nearly stop the reel.
    return std::min(movement, std::max(0.7f, static_cast<float>(numVisibleSymbols) - 0.9f));
}

namespace {

void readAudioDefaults(const Shared<JSON>& data)
{
    SlotGameData::populateDefaultSoundMap(data->getJSON("audio_defaults"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("SlotGameData", readAudioDefaults, "SlotSymbolData");

const OrderedMap<std::string, std::string>* GameSounds::soundMap(const std::string& gameKey)
{
    // The result points into the registered game's own map and is no copy, so do not hold it
    // across forget() or a reset. It is null for an unknown game.
    const auto gameData = SlotGameData::find(gameKey);
    return gameData ? &gameData->soundMap : nullptr;
}

std::string DataVersions::gameData()
{
    return SlotGameData::dataVersion;
}

} // namespace casino
