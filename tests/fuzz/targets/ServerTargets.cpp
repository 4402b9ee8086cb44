// What comes from the server or from a link: replies, spin outcomes and launch links.
#include "app/lifecycle/URLStartupManager.h"
#include "core/json/JSON.h"
#include "platform/base/Fault.h"
#include "server/Server.h"
#include "slots/data/SlotOutcome.h"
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

FUZZ_TARGET(launch_link)
{
    URLStartupManager::parametersOf(std::string(bytes));
}

} // namespace casino::fuzz
