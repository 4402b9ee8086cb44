// What comes from the server or from a link: replies, spin outcomes and the symbol names that strips and outcomes
// carry, downloaded bundles and launch links.
#include "app/lifecycle/URLStartupManager.h"
#include "core/json/JSON.h"
#include "platform/base/Compression.h"
#include "platform/base/DataNode.h"
#include "platform/base/Encoding.h"
#include "platform/base/Fault.h"
#include "platform/bundles/AssetBundle.h"
#include "server/Server.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolName.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace casino::fuzz {

FUZZ_TARGET(server_reply)
{
    prepareEngine();
    const std::string input(bytes);
    const Shared<JSON> reply = JSON::parse(Server::decompressResponse(input));
    if (reply->isValid()) {
        reply->getString("error.message");
        reply->getJsonArray(Server::ACTION_RESPONSE_KEY);
        reply->getJsonArray("events");
    }
    if (const std::optional<std::string> plain = Server::decompressGzipResponse(input))
        JSON::fromBinary(*plain);
}

FUZZ_TARGET(spin_outcome)
{
    prepareEngine();
    const Shared<JSON> json = JSON::parse(bytes);
    if (!json->isValid())
        return;
    try {
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(json);
        outcome->getCredits();
        outcome->getReelStops();
        outcome->getStaticReels();
        outcome->getReelStrips();
        outcome->getForegroundReelStrips();
        outcome->getMutations();
        outcome->getStickySymbols();
        outcome->getNormalReplacementSymbols();
        outcome->getAnticipationTriggers();
        outcome->getAnticipationSymbols();
        outcome->getReevaluationAnticipationTriggers();
        outcome->getReevaluatedSymbolMatrix();
        outcome->getReevaluationFeatureSymbols();
        outcome->getPicks();
        outcome->getWords();
        outcome->getFreeSpinInitialReelSet();
        for (const Shared<SlotOutcome>& win : outcome->getSubOutcomes()) {
            win->getPayLine();
            win->getLandedReels();
            win->getCredits();
        }
        outcome->getTumbleOutcomesAsSlotOutcomes();
        outcome->getReevaluationSpins();
        outcome->getReevaluationSubOutcomesByLayer();
    } catch (const Fault&) {
        // A value of the wrong shape ends the step that reads it, which is how the game treats it too.
    }
}

/// A symbol's name as a strip, an outcome or a mutation names it: a large symbol's parts, markers and subsymbols.
FUZZ_TARGET(symbol_name)
{
    const std::string name(bytes);
    const SymbolName parts(name);
    require(SymbolName(parts.text()).text() == parts.text(), "a symbol's name reads back as it is written");
    const Vec2 size = SlotSymbol::getWidthAndHeightOfSymbolFromName(name);
    require(name.empty() || (size.x >= 1 && size.y >= 1), "a named symbol covers at least one cell");
    require(parts.row >= 1 && parts.row <= parts.height && parts.column >= 1 && parts.column <= parts.width,
        "a large symbol's part lies inside it");
    SlotSymbol::getShortServerNameFromName(name);
    SlotSymbol::getBaseNameFromName(name);
    SlotSymbol::getNameWithoutSubsymbolFromName(name);
    SlotSymbol::isBonusSymbolFromName(name);
    SlotSymbol::isWildSymbolFromName(name);
    SlotSymbol::isScatterSymbolFromName(name);
    SlotSymbol::isJackpotSymbolFromName(name);
    SlotSymbol::isBlankSymbolFromName(name);
    SlotSymbol::isMinorFromName(name);
    SlotSymbol::isFlattenedSymbolFromName(name);
    parts.withMarker(SymbolName::OUTCOME_MARKER).text();
    parts.asSingleCell().text();

    // A replacement keeps the size and the part of what it replaces.
    ReplacementMap replacements;
    replacements.set(parts.stem, "WD");
    const SymbolName replaced(SlotSymbol::getReplacedName(name, replacements, replacements));
    require(replaced.height == parts.height && replaced.width == parts.width, "a replacement keeps the size");
    SlotSymbol::constructNameFromDimensions(name, static_cast<int>(size.x), static_cast<int>(size.y));
}

/// The first byte chooses what the rest is: a bundle as it is downloaded, the document that a bundle packs, or one
/// asset packed alone under a name that reads it as an image, a sound, a template or text. Blind changes to packed
/// bytes would seldom get past the unpacking.
FUZZ_TARGET(asset_bundle)
{
    using namespace platform;
    prepareEngine();
    if (bytes.empty())
        return;
    static constexpr const char* assetNames[] = {"a.png", "a.jpg", "a.svg", "a.wav", "a.json", "a.txt"};
    const std::string_view rest = bytes.substr(1);
    const unsigned choice = static_cast<unsigned char>(bytes[0]) % (2 + std::size(assetNames));
    std::string packed;
    if (choice == 0) {
        packed = rest;
    } else if (choice == 1) {
        packed = compressBytes(rest, Compression::Gzip);
    } else {
        const DataNode asset = DataNode::object({{"name", assetNames[choice - 2]}, {"data", toBase64(rest)}});
        packed = compressBytes(DataNode::object({{"assets", DataNode::array({asset})}}).toText(), Compression::Gzip);
    }
    try {
        const AssetBundle bundle(packed);
        for (const std::string& name : bundle.assetNames())
            bundle.assetWithSubAssets(name);
    } catch (const Fault&) {
        // A damaged bundle is not used, and its assets come from the built-in resources.
    }
}

FUZZ_TARGET(launch_link)
{
    URLStartupManager::parametersOf(std::string(bytes));
}

} // namespace casino::fuzz
