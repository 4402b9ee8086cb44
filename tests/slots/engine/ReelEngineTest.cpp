/*
 * Gives slot tests a small machine without a lobby or a server. Symbol names become strips in the
 * global strip data, strips become a reel set, and an engine runs that set on roots placed under a
 * BareReelGame. A test then spins to an outcome it wrote itself, waits for the stop and reads the
 * visible names. The same reels can also be lent to another kind of game.
 */
#include "tests/slots/engine/ReelEngineTest.h"

#include "app/GameState.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/AudioInfo.h"
#include "platform/engine/Time.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

void BareReelGame::onCreate()
{
    // Bare slot data is enough here; playTest01WithSoundMap loads the entry with sounds under the
    // same key.
    slotGameData = makeShared<SlotGameData>(JSON::parse(R"({"key_name": "test01"})"));
    symbolCacheSceneObject = SceneObject::create("Symbol Cache", transform());
    symbolVerticalSpacing = 1.8f;
    setReelStopOrder();

    const std::pair<const char*, const char*> looks[] = {{"M1", "star"}, {"M2", "coin"}, {"F5", "disc"},
        {"F6", "sparkle"}, {"WD", "burst"}, {"BN", "card"}, {"M1-3A", "panel"}, {"WD-2A-2A", "burst"}};
    for (const auto& [name, picture] : looks) {
        const auto info = makeShared<SymbolInfo>();
        info->name = name;
        info->baseTexture = Texture::find(std::string("art/") + picture);
        info->outcomeAnimation = SymbolAnimationType::OUTCOME_01;
        // BN is the one symbol with an anticipation animation.
        if (info->name == "BN")
            info->anticipationAnimation = SymbolAnimationType::ANTICIPATE_01;
        symbolTemplates.push_back(info);
    }
}

void BareReelGame::update()
{
    // Frames can pass before a test has built its engine.
    if (engine)
        engine->frameUpdate();
}

void BareReelGame::handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& symbol)
{
    // A symbol reported again is not listed twice, so the list counts distinct animators.
    if (!animatorsSeen.contains(symbol))
        animatorsSeen.push_back(symbol);
}

void BareReelGame::onSpecificReelStopping(const Shared<SlotReel>& reel)
{
    // Stored by reel id, so a later spin replaces the time of the earlier one.
    stopTimes.set(reel->reelID, Time::gameTime());
}

// The audio kit gets a few frames to start before the global sounds and the default sound map are
// filled in. The game's own map comes last; soundMap is raw JSON text that must be a complete
// value.
void ReelEngineTest::loadSounds(const std::string& soundMap)
{
    instantiate(Templates::load("kit/audio"));
    frames(6);
    const auto global = JSON::parse(*Resources::read("server/audio"))->getJSON("global");
    AudioInfo::populateAll(global->getJsonArray("audio"));
    SlotGameData::populateDefaultSoundMap(global->getJSON("audio_defaults"));
    playTest01WithSoundMap(soundMap);
}

void ReelEngineTest::playTest01WithSoundMap(const std::string& soundMap)
{
    SlotGameData::populateAll(
        JSON::parse(R"({"rows": [{"key_name": "test01", "sound_map": )" + soundMap + "}]}")->getJsonArray("rows"));
    const auto lobbyGame = makeShared<LobbyGame>();
    lobbyGame->keyName = "test01";
    spawn<GameState>();
    GameState::pushGame(lobbyGame);
}

ReelEngineTest::ReelEngineTest()
    : game(spawn<BareReelGame>())
{
}

std::string ReelEngineTest::addStrip(const Names& symbols, JsonFields extra)
{
    // The counter makes a new key for each strip, so strips in the global data do not replace one
    // another. The key and symbols set here win over fields of the same name in extra.
    const std::string key = "strip" + toText(++stripCount);
    extra.set("key_name", key);
    extra.set("symbols", symbols);
    ReelStrip::populateAll({JSON::parse(JsonValue(extra).text())});
    return key;
}

// With cellRows above 0 each strip drives a single cell. Reel ids then start at 1 and positions at
// 0: with three rows, strip 4 becomes reel 2, position 1.
Shared<ReelSetData> ReelEngineTest::reelSetOf(const Names& stripKeys, int cellRows)
{
    List<JsonFields> reels;
    for (int i = 0; i < stripKeys.count(); ++i) {
        reels.push_back({{"reel_strip", stripKeys[i]}});
        if (cellRows > 0) {
            reels.back().set("reel_id", i / cellRows + 1);
            reels.back().set("position", i % cellRows);
        }
    }
    const JsonFields set{{"key_name", "set"}, {"is_independent_reels", cellRows > 0}, {"reels", reels}};
    return makeShared<ReelSetData>(JSON::parse(JsonValue(set).text()), cellRows > 0 ? 1 : 3);
}

List<Ref<SceneObject>> ReelEngineTest::addRoots(int count)
{
    List<Ref<SceneObject>> roots;
    for (int i = 0; i < count; ++i) {
        roots.push_back(SceneObject::create("Reel", game->transform()));
        // Roots stand 2 apart and centred on the game: five of them are at -4, -2, 0, 2 and 4.
        roots.back()->transform()->setLocalPosition({static_cast<float>(2 * i - count + 1), -1.8f, 0});
    }
    return roots;
}

void ReelEngineTest::buildPlainMachine(const Names& stripKeys)
{
    makeEngine<SlotEngine>()->setReelSetData(reelSetOf(stripKeys), addRoots(stripKeys.count()));
}

void ReelEngineTest::lendPlainReelsTo(const Ref<ReelGame>& variant, const Names& symbols)
{
    Names strips;
    // A strip of eight equal symbols shows that symbol wherever it stops.
    for (const std::string& symbol : symbols)
        strips.push_back(addStrip(Names(8, symbol)));
    buildPlainMachine(strips);
    lendReelsTo(variant);
}

void ReelEngineTest::lendReelsTo(const Ref<ReelGame>& variant)
{
    // The engine has to exist by now. The variant takes over the game's reels and symbols but gets
    // its own mutation manager and outcome display.
    variant->engine = game->engine;
    variant->slotGameData = game->slotGameData;
    variant->symbolTemplates = game->symbolTemplates;
    variant->symbolCacheSceneObject = game->symbolCacheSceneObject;
    variant->mutationManager = makeShared<MutationManager>();
    variant->outcomeDisplayController = spawn<OutcomeDisplayController>();
}

Shared<SlotOutcome> ReelEngineTest::outcomeOf(const JsonFields& fields)
{
    return makeShared<SlotOutcome>(JSON::parse(JsonValue(fields).text()));
}

void ReelEngineTest::spinTo(const JsonFields& fields)
{
    // The reels are set spinning first and are given their outcome while they turn.
    game->engine->spinReels();
    game->engine->setOutcome(outcomeOf(fields));
    awaitStop();
}

// Waits for the stop count to rise above its value at the call, so call it while the reels still
// turn; a stop that has already happened is not noticed. A failed assertion here leaves this
// helper but not the calling test.
void ReelEngineTest::awaitStop()
{
    const int before = *stopCount;
    ASSERT_TRUE(runUntil([&] { return *stopCount > before; }));
}

ReelEngineTest::Names ReelEngineTest::shown(int reel, int layer)
{
    Names names;
    for (const auto& symbol : game->engine->getVisibleSymbolsAt(reel, layer))
        names.push_back(symbol->name);
    return names;
}

} // namespace casino
