/*
 * Plays the base game's wild feature by holding the server's outcome back from the engine until a
 * crystal ball has shown the symbol. A reply with mutations starts doWilds, which stores the
 * target, raises a flag and only then passes the outcome on; while the flag is up,
 * getSymbolInstance gives that symbol its wild look. The helpers for the symbol's name, its
 * picture and the sound are static and take what they need as arguments.
 */
#include "games/oz02/Oz02.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"

namespace casino {

REGISTER_COMPONENT(Oz02, SlotBaseGame);

void Oz02::describe(Description<Oz02>& type)
{
    type.field("crystalBall", &Oz02::crystalBall);
}

void Oz02::onCreate()
{
    SlotBaseGame::onCreate();
    _crystalBallForcedOutcomes = forcedTable("oz02", FORCED_TIER, {50, 51, 40, 41, 1});
}

// Ends the last spin's wild only after the base has finished its own preparation; symbols
// requested until then still get the wild look.
Routine Oz02::prespin()
{
    co_yield StartCoroutine(SlotBaseGame::prespin());
    mutationTarget.clear();
    doWildReplacement = false;
}

Ref<SymbolAnimator> Oz02::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    const std::string serverName = SlotSymbol::getServerNameFromName(name);
    if (doWildReplacement && serverName == mutationTarget) {
        // Asks for the plain server name rather than the name passed in, so a variant of the
        // target symbol also becomes the basic symbol with its wild look.
        const Ref<SymbolAnimator> wild = SlotBaseGame::getSymbolInstance(serverName, columnIndex, forceNewInstance);
        if (wild)
            wild->showWild();
        return wild;
    }
    return SlotBaseGame::getSymbolInstance(name, columnIndex, forceNewInstance);
}

// Takes the reply in first, since the choice below rests on the mutations. Without any, the engine
// gets the outcome at once; otherwise doWilds passes it on at its end.
void Oz02::slotOutcomeEventCallback(Shared<JSON> data)
{
    takeOutcomeReply(std::move(data));
    if (!mutationManager || mutationManager->mutations.empty())
        setEngineOutcome(outcome);
    else
        StartCoroutine(doWilds());
}

void Oz02::touchKey(KeyCode keyCode)
{
    if (!Data::debugMode)
        return;
    SlotBaseGame::touchKey(keyCode);
    if (keyCode != KeyCode::Alpha3)
        return;
    forceOutcome(_crystalBallForcedOutcomes);
    DevGUI::setIsActive(false);
}

// Gives an empty string when the outcome, its JSON, the list or its first entry is absent, so
// callers need no checks of their own.
std::string Oz02::firstReplaceSymbol(const Shared<SlotOutcome>& outcome)
{
    if (!outcome || !outcome->getJsonObject())
        return {};
    const List<Shared<JSON>> mutations = outcome->getJsonObject()->getJsonArray("mutations");
    return mutations.empty() || !mutations.front() ? std::string() : mutations.front()->getString("replace_symbol", "");
}

void Oz02::showSymbolPicture(const Ref<ReelGame>& game, const Ref<SceneObject>& mesh, const std::string& name)
{
    const Ref<MeshRenderer> renderer = mesh ? mesh->component<MeshRenderer>() : nullptr;
    if (!renderer)
        return;
    for (const Shared<SymbolInfo>& info : game->symbolTemplates) {
        if (info && info->name == name) {
            info->applyTextureToMaterial(renderer->material());
            return;
        }
    }
}

void Oz02::playRollAfter(const Ref<PlayingAudio>& whirl)
{
    // The delay is what the whirl still has to play, so the roll starts as it ends. A whirl that
    // is absent or already over brings no roll.
    if (whirl && whirl->isPlaying())
        Audio::play(WILD_ROLL_UP, 1, 0, whirl->endAfter());
}

Routine Oz02::doWilds()
{
    const Ref<SceneObject> ball = crystalBall ? instantiate(crystalBall, crystalBall->transform()->parent()) : nullptr;
    Ref<SceneObject> symbolMesh;
    if (ball) {
        ball->setActive(true);
        symbolMesh = ball->findDescendant(CRYSTAL_BALL_SYMBOL_MESH);
    }
    const Ref<PlayingAudio> whirl = Audio::play(CRYSTAL_BALL_WHIRL_IN);
    // Set well before the flag below, so getSymbolInstance never compares with a stale name.
    mutationTarget = firstReplaceSymbol(outcome);
    showSymbolPicture(this, symbolMesh, mutationTarget);
    playRollAfter(whirl);

    co_yield RuxoWaitForSeconds(TIME_BEFORE_WILDS);
    // Raised 3 seconds before the outcome is handed over, so symbols created in that time already
    // look wild. The engine gets the outcome 4.25 + 3 = 7.25 seconds after the start.
    doWildReplacement = true;
    co_yield RuxoWaitForSeconds(TIME_AFTER_WILDS);

    Audio::play(REMOVE_BALL);
    // The ball's copy goes with its sequence, or every such spin would leave one more in the scene.
    if (ball)
        destroy(ball);
    setEngineOutcome(outcome);
}

} // namespace casino
