/*
 * Lets a tester make the machine land on a prepared result. Outcomes are registered into one table
 * per kind, keyed by game, and the same list of kinds later maps a pressed key or a key name back
 * to its table. A matching key starts a coroutine that charges the bet and spins the reels much as
 * a normal spin does, then asks the server for the chosen tier and stops. An outcome may also
 * carry a canned reply, handed over through debugReelMessageTextFile. The key handling does
 * nothing unless Data::debugMode is set.
 */
#include "slots/games/SlotBaseGame.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/gui/Gui.h"
#include "platform/input/KeyCode.h"
#include "platform/input/RawInput.h"
#include "server/EventDelegate.h"
#include "slots/data/ReelData.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotGameData.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/forced/ForcedOutcome.h"
#include "slots/games/forced/ForcedOutcomeRegistrationModule.h"
#include "slots/games/forced/ForcedOutcomeTables.h"
#include "slots/games/forced/SerializedForcedOutcomeData.h"

namespace casino {

namespace {

/// A kind of forced outcome, in the order of ForcedOutcomeTypeEnum.
struct ForcedKind {
    char key;
    ForcedOutcomeTable ForcedOutcomeTables::* table;
};

using Tables = ForcedOutcomeTables;
// The position is the enum value that a registration carries, so entries must not be reordered: 0
// picks the free spin table under 'g', 8 picks feature 0 under '0'. touchKey casts these
// characters straight to KeyCode, while getForcedOutcome raises them to upper case. A key listed
// twice would make one press start two outcomes.
const List<ForcedKind> kinds = {{'g', &Tables::freeSpinForcedOutcomes}, {'c', &Tables::challengeForcedOutcomes},
    {'y', &Tables::otherBonusForcedOutcomes}, {'u', &Tables::scatterBonusForcedOutcomes},
    {'i', &Tables::secondaryScatterBonusForcedOutcomes}, {'m', &Tables::mutationForcedOutcomes},
    {'w', &Tables::secondaryMutationForcedOutcomes}, {'b', &Tables::bigWinForcedOutcomes},
    {'0', &Tables::feature0ForcedOutcomes}, {'1', &Tables::feature1ForcedOutcomes},
    {'2', &Tables::feature2ForcedOutcomes}, {'3', &Tables::feature3ForcedOutcomes},
    {'4', &Tables::feature4ForcedOutcomes}, {'5', &Tables::feature5ForcedOutcomes},
    {'6', &Tables::feature6ForcedOutcomes}, {'7', &Tables::feature7ForcedOutcomes},
    {'8', &Tables::feature8ForcedOutcomes}, {'9', &Tables::feature9ForcedOutcomes}};

// The position is the index into the game's mysteryGiftForcedOutcomeData: Semicolon forces gift 0,
// Period gift 3.
const List<KeyCode> mysteryGiftKeys = {KeyCode::Semicolon, KeyCode::Quote, KeyCode::Comma, KeyCode::Period};

} // namespace

void SlotBaseGame::registerForcedOutcome(const Shared<SerializedForcedOutcomeData>& data)
{
    registerForcedOutcome(currentGameKey(), data);
}

void SlotBaseGame::registerForcedOutcome(const std::string& gameKey, const Shared<SerializedForcedOutcomeData>& data)
{
    // With no game in GameState, editorGameKey stands in; if the key is still empty, nothing can
    // be registered.
    const std::string keyInPlay = GameState::game() ? currentGameKey() : editorGameKey;
    if (keyInPlay.empty()) {
        logError("SlotBaseGame::registerForcedOutcome() - Don't know what game this is, so can't register forced "
                 "outcomes!  Try fillin in editorGameKey.");
        return;
    }
    // Data meant for another machine is dropped without a log.
    if (gameKey != keyInPlay)
        return;
    // The value is range-checked before it indexes the list: with 18 kinds, 17 is the last valid
    // one.
    if (const int kind = static_cast<int>(data->forcedOutcomeType); kinds.hasIndex(kind))
        registerForcedOutcome(gameKey, this->*kinds[kind].table, data);
    else
        logError(formatText("Unknown type: {0}. Forced outcome NOT added.", kind));
}

void SlotBaseGame::registerForcedOutcome(
    const std::string& gameKey, ForcedOutcomeTable& table, const Shared<SerializedForcedOutcomeData>& data)
{
    // Symbol names are resolved first, so the outcome stored below is already built.
    if (data->forcedOutcome->isUsingSymbolNames)
        data->forcedOutcome->buildForcedOutcomeUsingSymbolNames();
    const auto module = sceneObject()->componentOrAdd<ForcedOutcomeRegistrationModule>();
    // The module's list remembers what was registered, so a second call with the same data neither
    // lists it twice nor converts its dictionaries again. The table entry is written either way:
    // the latest registration for a game replaces the one before.
    if (!module->forcedOutcomeList.contains(data)) {
        module->forcedOutcomeList.push_back(data);
        data->forcedOutcome->convertForcedLayerOutcomeInfoDictionariesToSerializedLists();
    }
    table[gameKey] = data->forcedOutcome;
}

// Gives null for an unknown reel set. The number of stops found so far is also the index of the
// symbol sought next, and a stop is the symbol's first position on the strip: one found at 4 and
// 11 gives 4.
Shared<ForcedOutcome> SlotBaseGame::getForcedOutcomeBySymbolNames(
    const List<std::string>& symbols, const std::string& reelSetName, int tierId) const
{
    const Shared<ReelSetData> reelSet = slotGameData->findReelSet(reelSetName);
    if (!reelSet)
        return nullptr;
    List<int> stops;
    for (const Shared<ReelData>& reel : reelSet->reelDataList) {
        if (stops.count() == symbols.count())
            break;
        if (const int stop = reel->reelStrip->symbols.indexOf(symbols[stops.count()]); stop >= 0)
            stops.push_back(stop);
    }
    // Brings the list to one entry per symbol even where fewer stops were found.
    stops.resize(symbols.count());
    return makeShared<ForcedOutcome>(tierId, stops);
}

// Expects the upper-case spelling: "G" finds the free spin table, "g" finds nothing, and digits
// read the same in both. The two queries below take null to mean that no outcome is set for the
// key.
Shared<ForcedOutcome> SlotBaseGame::getForcedOutcome(const std::string& keycode) const
{
    for (const ForcedKind& kind : kinds) {
        if (keycode == std::string(1, static_cast<char>(std::toupper(kind.key))))
            return (this->*kind.table).valueOr(currentGameKey());
    }
    return nullptr;
}

bool SlotBaseGame::checkForcedOutcomes(const std::string& keycode) const
{
    return static_cast<bool>(getForcedOutcome(keycode));
}

bool SlotBaseGame::hasFakeServerMessageInForcedOutcomes(const std::string& keycode) const
{
    const Shared<ForcedOutcome> forced = getForcedOutcome(keycode);
    return forced && !forced->fakeServerMessage.empty();
}

void SlotBaseGame::forceOutcome(const ForcedOutcomeTable& outcomes)
{
    StartCoroutine(forceOutcomeCoroutine(outcomes));
}

// The table is taken by value because the coroutine can outlive the call: a reference to a
// temporary, such as the one forcedTable returns, would dangle after a suspension.
Routine SlotBaseGame::forceOutcomeCoroutine(ForcedOutcomeTable outcomes)
{
    if (!GameState::game() || isBusy || Dialog::isShowing())
        co_return;
    // The lookup comes before validateSpin, which takes the wager: without an outcome for this
    // game nothing may be charged. Passing true keeps validateSpin from starting a normal spin, as
    // this coroutine runs the reels itself.
    const Shared<ForcedOutcome> forced = outcomes.valueOr(currentGameKey());
    if (!forced || !validateSpin(true))
        co_return;

    openSpin();
    resetReevaluationState();
    co_yield StartCoroutine(prespin());
    engine->spinReels();
    clearLastSpin();
    // A forced spin wishes no luck, but the last spin's words, such as its line's pay, are not this spin's.
    setMessageText("");
    co_yield StartCoroutine(reelsSpinning());

    // Must be set before the request goes out, because takeOutcomeReply reads it when the reply
    // arrives and then uses it in place of the server's data.
    if (!forced->fakeServerMessage.empty())
        debugReelMessageTextFile = forced->fakeServerMessage;
    sendForcedSpin(*forced);
    playSpinMusic();
}

void SlotBaseGame::sendForcedSpin(const ForcedOutcome& forced)
{
    // The pack holds either nothing or one dictionary, so a single lambda serves the three calls
    // below and places the dictionary between the plain stops and the callback.
    const auto send = [&](const auto&... furtherStops) {
        SlotAction::forceOutcome(slotGameData->keyName, static_cast<int>(_multiplier), static_cast<int>(betAmount()),
            currentWager, SlotsPlayer::instance()->shouldAwardXPMultiplier, forced.tierId, forced.outcomes,
            furtherStops..., EventDelegate(this, &SlotBaseGame::slotOutcomeEventCallback));
    };
    // Layer stops take precedence: if an outcome has both sorts of info, the independent reels'
    // part is not sent.
    if (!forced.focedLayerOutcomeInfos.empty())
        send(forced.getLayerToReelToStopDict());
    else if (!forced.forcedIndependentReelInfos.empty())
        send(forced.getIndependentEndData());
    else
        send();
}

void SlotBaseGame::mysteryGiftForceOutcome(int dataIndex)
{
    const List<Shared<JSON>>& gifts = slotGameData->mysteryGiftForcedOutcomeData;
    if (GameState::game()->mysteryGiftType == LobbyGame::MysteryGiftType::NONE || !gifts.hasIndex(dataIndex))
        return;
    // An id of 0 counts as no gift. The id is stored ahead of validateSpin so that it is in place
    // when the ordinary spin starts.
    if (const int id = gifts[dataIndex]->getInt("id"); id != 0) {
        SlotAction::forceMysteryGiftWin = id;
        validateSpin();
        DevGUI::setIsActive(false);
    }
}

void SlotBaseGame::touchKey(KeyCode keyCode)
{
    if (!Data::debugMode)
        return;
    if (const int gift = mysteryGiftKeys.indexOf(keyCode); gift >= 0)
        mysteryGiftForceOutcome(gift);
    for (const ForcedKind& kind : kinds) {
        if (keyCode == static_cast<KeyCode>(kind.key)) {
            forceOutcome(this->*kind.table);
            DevGUI::setIsActive(false);
        }
    }
}

// Lets a game bind its own tables to the number keys: Alpha1 takes the first table, Alpha3 the
// third. The pointers must not be null. A key that touchKey alone handles still gives false.
bool SlotBaseGame::touchNumberKeys(KeyCode keyCode, std::initializer_list<const ForcedOutcomeTable*> tables)
{
    if (!Data::debugMode)
        return false;
    // The qualified name bypasses an override of touchKey, so such an override can call this
    // method without looping back into itself.
    SlotBaseGame::touchKey(keyCode);
    const int index = static_cast<int>(keyCode) - static_cast<int>(KeyCode::Alpha1);
    if (index < 0 || index >= static_cast<int>(tables.size()))
        return false;
    forceOutcome(**(tables.begin() + index));
    DevGUI::setIsActive(false);
    return true;
}

// Wraps a single outcome for forceOutcome, which will find it just when gameKey equals the current
// game's key.
ForcedOutcomeTable SlotBaseGame::forcedTable(const std::string& gameKey, int tierId, List<int> stops)
{
    ForcedOutcomeTable table;
    table[gameKey] = makeShared<ForcedOutcome>(tierId, std::move(stops));
    return table;
}

void SlotBaseGame::gameKey(KeyCode keyCode)
{
    if (RawInput::keyDown(keyCode))
        touchKey(keyCode);
}

void SlotBaseGame::pollTesterKeys()
{
    // What a tester types into a field of the developer panel, a machine's name with its digits say, is no key.
    if (!Data::debugMode || !RawInput::anyKeyDown() || Gui::isTyping())
        return;
    for (const ForcedKind& kind : kinds)
        gameKey(static_cast<KeyCode>(kind.key));
    for (const KeyCode key : mysteryGiftKeys)
        gameKey(key);
}

} // namespace casino
