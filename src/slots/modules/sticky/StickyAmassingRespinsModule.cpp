/*
 * Stages a respin feature around an SC symbol in view. The stop of the triggering spin stores the
 * names on the reels and holds back the paylines; after the payline step the SC cycles through
 * random names and becomes the symbol found in the first respin's replacement map. When no respins
 * remain, the stored names are written back around the stuck cells and the paylines are released.
 * alreadyPlayedFeature, cleared before a spin, keeps the feature to one run, and symbolsOnReels
 * must be filled before the reels are faded or mutated.
 */
#include "slots/modules/sticky/StickyAmassingRespinsModule.h"

#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/SlotBaseGame.h"

#include <map>

namespace casino {

REGISTER_COMPONENT(StickyAmassingRespinsModule, SlotModule);

namespace {

constexpr const char* SC_SYMBOL = "SC";

} // namespace

void StickyAmassingRespinsModule::describe(Description<StickyAmassingRespinsModule>& type)
{
    type.field("shouldFadeSymbols", &StickyAmassingRespinsModule::shouldFadeSymbols)
        .field("SYMBOL_CYCLE_SOUND", &StickyAmassingRespinsModule::SYMBOL_CYCLE_SOUND)
        .field("SYMBOL_SELECTED_SOUND", &StickyAmassingRespinsModule::SYMBOL_SELECTED_SOUND)
        .field("SC_SYMBOL_POSIBILITIES", &StickyAmassingRespinsModule::SC_SYMBOL_POSIBILITIES);
}

void StickyAmassingRespinsModule::onCreate()
{
    SlotModule::onCreate();
    symbolsOnReels.clear();
}

Routine StickyAmassingRespinsModule::executeOnPreSpin()
{
    alreadyPlayedFeature = false;
    reelGame->skipPaylines = false;
    co_return;
}

// Besides testing, this refreshes the spins message whenever an SC is in view, even if the feature
// has already played and the answer is false.
bool StickyAmassingRespinsModule::needsToExecuteOnReelsStoppedCallback()
{
    if (!findSCSymbol(false))
        return false;
    setMessageText();
    return !alreadyPlayedFeature;
}

Routine StickyAmassingRespinsModule::executeOnReelsStoppedCallback()
{
    // Stays set through the respins: it is cleared once the last one has been restored, or at the
    // latest before the next spin.
    reelGame->skipPaylines = true;
    // A spin that showed an SC without any respin never got to the restore, and its lists would be read as this one's.
    symbolsOnReels.clear();
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        List<std::string> names;
        // Names are stored by their index in symbolList, the same index that restoreSymbols uses
        // to write them back.
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getSlotReelAt(reel, -1, 0)->symbolList)
            names.push_back(symbol->name);
        symbolsOnReels.push_back(std::move(names));
    }
    co_return;
}

bool StickyAmassingRespinsModule::needsToExecuteAfterPaylines()
{
    return !alreadyPlayedFeature && findSCSymbol(false);
}

Routine StickyAmassingRespinsModule::executeAfterPaylinesCallback(bool)
{
    // Set before the first wait, so that needsToExecuteAfterPaylines already answers false while
    // the feature is running.
    alreadyPlayedFeature = true;
    const Shared<SlotSymbol> scSymbol = findSCSymbol(true);

    if (shouldFadeSymbols) {
        for (const Shared<SlotSymbol>& symbol : visibleSymbols()) {
            const std::string plainName = symbol->serverName() + SymbolName::NO_ANIMATOR_MARKER;
            // Symbols without a plain version in the game's symbol info keep their look and are
            // faded as they are.
            if (reelGame->findSymbolInfo(plainName))
                symbol->mutateTo(plainName);
        }
        co_yield StartCoroutine(fadeOutAllBut(scSymbol));
    }

    if (!scSymbol) {
        logError("There wasn't an SC symbol in this outcome, but event was triggered.");
        co_return;
    }

    // Must come before the last step, because changeSymbolTo reads the transformSymbol field.
    chooseTransformSymbol();
    co_yield StartCoroutine(playSCSymbolEffect(scSymbol));
    co_yield StartCoroutine(changeSymbolTo(scSymbol, transformSymbol));
}

bool StickyAmassingRespinsModule::needsToExecuteOnReevaluationReelsStoppedCallback()
{
    setMessageText();
    return true;
}

Routine StickyAmassingRespinsModule::executeOnReevaluationReelsStoppedCallback()
{
    if (!reelGame->hasReevaluationSpinsRemaining()) {
        // The restore is awaited before paylines are allowed again, so that wins are not shown
        // over the last respin's symbols.
        co_yield StartCoroutine(restoreSymbols());
        reelGame->skipPaylines = false;
    }
    co_yield nextFrame;
}

void StickyAmassingRespinsModule::executeOnReleaseSymbolInstance(const Ref<SymbolAnimator>& animator)
{
    // A faded symbol must go back to the pool opaque, or the next spin would draw it invisible.
    if (shouldFadeSymbols && animator->hasSceneObjectAlphaMap())
        animator->StartCoroutine(animator->fadeSymbolInOverTime(0));
}

Routine StickyAmassingRespinsModule::playSCSymbolEffect(Shared<SlotSymbol> symbol)
{
    // The upper bound is exclusive, so 10 to 19 steps are drawn; at 0.1 seconds a step the cycle
    // lasts about 1.0 to 1.9 seconds. The same rule lets the list's count serve as the bound
    // below: three names give index 0, 1 or 2.
    const int switches = Random::range(MIN_NUMBER_SWITCHES, MAX_NUMBER_SWITCHES);
    for (int step = 0; step < switches; ++step) {
        if (!SYMBOL_CYCLE_SOUND.empty())
            Audio::play(SYMBOL_CYCLE_SOUND, 1);
        // The draw may give the name the symbol already shows, which then simply stays a step longer.
        if (!SC_SYMBOL_POSIBILITIES.empty()) {
            if (const std::string& drawn = SC_SYMBOL_POSIBILITIES[Random::range(0, SC_SYMBOL_POSIBILITIES.count())];
                drawn != symbol->name)
                symbol->mutateTo(drawn);
        }
        co_yield RuxoWaitForSeconds(TIME_BETWEEN_SELECTIONS);
    }
    if (!SYMBOL_SELECTED_SOUND.empty())
        Audio::play(SYMBOL_SELECTED_SOUND, 1);
}

// The name argument is ignored here and the transformSymbol field is used; an override still
// receives the name. The coroutine ends without waiting for the mutation.
Routine StickyAmassingRespinsModule::changeSymbolTo(Shared<SlotSymbol> symbol, std::string)
{
    // The cycle may have stopped on the symbol that it turns into.
    if (symbol->name != transformSymbol)
        symbol->mutateTo(transformSymbol, {}, true, false, false);
    co_return;
}

void StickyAmassingRespinsModule::setMessageText()
{
    const auto baseGame = reelGame.as<SlotBaseGame>();
    if (!baseGame)
        return;
    // Two or more spins left show the number, while one or none shows the last-spin text.
    const int left = reelGame->reevaluationSpinsRemaining();
    baseGame->setMessageText(
        left < 2 ? Localize::text("good_luck_last_spin") : Localize::text("{0}_spins_remaining", left));
}

Routine StickyAmassingRespinsModule::restoreSymbols()
{
    // The server pays the spin's own stops around what has stuck: a cell that stuck, the SC's among them, keeps the
    // symbol it collected, since the wins are shown on the reels once the overlays above them are hidden.
    std::map<const SlotSymbol*, std::string> stuck;
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (const auto& [reel, rows] : reelGame->prevHandledReevalStickySymbols) {
        if (reel < 0 || reel >= reels.count())
            continue;
        // Rows of the sticky map count from the bottom, hence the bottom-up list: row 0 is its
        // first symbol. Keying by symbol pointer lets the loop below, which walks whole reels with
        // their buffers, recognise a stuck cell without converting rows into symbolList indices.
        const List<Shared<SlotSymbol>> shown = reels[reel]->visibleSymbolsBottomUp();
        for (const auto& [row, name] : rows) {
            if (row >= 0 && row < shown.count())
                stuck[shown[row].get()] = name;
        }
    }
    // Every mutation has ended before the wins are read: one still under way when the spin goes on would be cut off,
    // leaving the last respin's symbols in view.
    auto mutating = makeShared<int>(0);
    for (int reel = 0; reel < reels.count() && reel < symbolsOnReels.count(); ++reel) {
        const List<Shared<SlotSymbol>>& symbols = reelGame->engine->getSlotReelAt(reel, -1, 0)->symbolList;
        for (int index = 0; index < symbols.count() && index < symbolsOnReels[reel].count(); ++index) {
            const auto sticky = stuck.find(symbols[index].get());
            // A stuck cell takes its collected name, the others their stored one. The marker is
            // stripped so that a symbol stored in its version without an animator comes back as
            // the full symbol.
            const std::string restored = sticky != stuck.end()
                ? sticky->second
                : replaceAll(symbolsOnReels[reel][index], SymbolName::NO_ANIMATOR_MARKER, "");
            if (symbols[index]->serverName() == restored)
                continue;
            // Raised before the call, so that a callback that fires at once still brings the count
            // back to zero. The callbacks share ownership of the counter, which therefore outlives
            // this loop and this coroutine if need be.
            ++*mutating;
            symbols[index]->mutateTo(restored, [mutating](const Shared<SlotSymbol>&) { --*mutating; });
        }
    }
    symbolsOnReels.clear();
    while (*mutating > 0)
        co_yield nextFrame;

    if (shouldFadeSymbols) {
        // A fade of zero length first makes the restored symbols transparent, and a frame passes
        // before the fade in begins; without it they would pop into view instead of appearing
        // gradually.
        for (const Shared<SlotSymbol>& symbol : visibleSymbols())
            StartCoroutine(symbol->fadeOutSymbolCoroutine(0));
        co_yield nextFrame;
        for (const Shared<SlotSymbol>& symbol : visibleSymbols())
            StartCoroutine(symbol->fadeInSymbolCoroutine(TIME_FADE_SYMBOLS));
        co_yield RuxoWaitForSeconds(TIME_FADE_SYMBOLS);
    }
}

// Without logging, the first match from the left is returned at once. With logging, the scan goes
// on to the end, reports each further SC and returns the last one found. Null means that none is
// in view.
Shared<SlotSymbol> StickyAmassingRespinsModule::findSCSymbol(bool isLoggingExtras) const
{
    Shared<SlotSymbol> found;
    for (const Shared<SlotSymbol>& symbol : visibleSymbols()) {
        if (symbol->shortServerName() != SC_SYMBOL)
            continue;
        if (!isLoggingExtras && !found)
            return symbol;
        if (found)
            logError("There is more than one SC symbol in this outcome! No sure how to handle this.");
        found = symbol;
    }
    return found;
}

List<Shared<SlotSymbol>> StickyAmassingRespinsModule::visibleSymbols() const
{
    List<Shared<SlotSymbol>> symbols;
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (const Shared<SlotReel>& reel : reels)
        symbols.append(reel->visibleSymbols);
    return symbols;
}

List<Shared<SlotSymbol>> StickyAmassingRespinsModule::allReelSymbols() const
{
    List<Shared<SlotSymbol>> symbols;
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    for (const Shared<SlotReel>& reel : reels)
        symbols.append(reel->symbolList);
    return symbols;
}

// Looks up SC in the first respin's normal replacements, then in its mega ones, and the first hit
// wins. When there are no respins or no entry, an error is logged and transformSymbol keeps its
// previous value, which is "SC" until a lookup has succeeded.
void StickyAmassingRespinsModule::chooseTransformSymbol()
{
    const List<Shared<SlotOutcome>> respins = reelGame->outcome->getReevaluationSpins();
    if (respins.empty()) {
        logError("No reevaluations set for this outcome, can't figure out what to make the SC symbol into.");
        return;
    }
    for (const ReplacementMap& map :
        {respins[0]->getNormalReplacementSymbols(), respins[0]->getMegaReplacementSymbols()}) {
        if (const std::string* name = map.find(SC_SYMBOL)) {
            transformSymbol = *name;
            return;
        }
    }
    logError("No Replacement symbol found in reevaluation outcomes!");
}

Routine StickyAmassingRespinsModule::fadeOutAllBut(Shared<SlotSymbol> keep)
{
    // Covers the buffer symbols too, not just those in view. The fades run side by side, so one
    // wait of the common fade time spans them all; a null symbol to keep means that nothing is
    // spared.
    for (const Shared<SlotSymbol>& symbol : allReelSymbols()) {
        if (symbol != keep)
            StartCoroutine(symbol->fadeOutSymbolCoroutine(TIME_FADE_SYMBOLS));
    }
    co_yield RuxoWaitForSeconds(TIME_FADE_SYMBOLS);
}

} // namespace casino
