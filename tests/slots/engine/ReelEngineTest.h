#pragma once

#include "core/json/JSON.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "tests/support/SceneTest.h"

namespace casino {

/// A reel game that only hosts an engine.
class BareReelGame : public ReelGame {
public:
    void handleSymbolAnimatorCreated(const Ref<SymbolAnimator>& symbol) override;
    void onSpecificReelStopping(const Shared<SlotReel>& reel) override;
    /// What a free-spin game would give as its next outcome.
    Shared<SlotOutcome> peekNextOutcome() override { return nextOutcome; }
    /// So that a test can put a respin on the reels without playing the ones before it.
    using ReelGame::_currentReevaluationSpin;

    Shared<SlotOutcome> nextOutcome;

    List<Ref<SymbolAnimator>> animatorsSeen;
    /// The game time at which each reel id was given its stop.
    OrderedMap<int, float> stopTimes;

protected:
    void onCreate() override;
    void update() override;
};

/// A machine's game of the test's own choosing, without its start-up, so that a test can lend it reels.
template <typename Game>
class WithoutStartUp : public Game {
public:
    using Game::Game;

protected:
    void onCreate() override {}
    void update() override {}
};

/// Builds machines from strips, without a server or a spin panel.
class ReelEngineTest : public SceneTest {
public:
    using Names = List<std::string>;

    ReelEngineTest();

    /// Registers a strip and gives its key.
    std::string addStrip(const Names& symbols, JsonFields extra = {});
    /// With `cellRows`, each run of that many strips is a column of independent cells.
    Shared<ReelSetData> reelSetOf(const Names& stripKeys, int cellRows = 0);
    List<Ref<SceneObject>> addRoots(int count);

    template <typename Engine>
    Shared<Engine> makeEngine()
    {
        const auto made = makeShared<Engine>(game);
        game->engine = made;
        made->setReelsStoppedCallback([stops = stopCount] { ++*stops; });
        return made;
    }

    /// Three rows, and one reel for each strip.
    void buildPlainMachine(const Names& stripKeys);
    /// A game of the test's own, without its start-up, on reels that each show only one symbol, with this engine.
    template <typename Game>
    Ref<Game> hostOnPlainReels(const Names& symbols)
    {
        const Ref<Game> variant = spawn<Game>();
        lendPlainReelsTo(variant, symbols);
        return variant;
    }
    void lendPlainReelsTo(const Ref<ReelGame>& variant, const Names& symbols);
    /// Hands a game of the test's own the machine's engine, data, symbols and symbol cache, with a mutation manager and
    /// a win display of its own, so that it plays on the reels that the test built.
    void lendReelsTo(const Ref<ReelGame>& variant);

    static Shared<SlotOutcome> outcomeOf(const JsonFields& fields);
    /// The game's own sound table and default map, with test01's map laid over it, as the machine's data brings them.
    void loadSounds(const std::string& soundMap = "{}");
    /// Makes test01, with this sound map (a JSON object), the machine being played.
    void playTest01WithSoundMap(const std::string& soundMap);
    /// Spins to the outcome and waits until the reels have reported their stop.
    void spinTo(const JsonFields& fields);
    void awaitStop();
    /// From the top.
    Names shown(int reel, int layer = -1);

    Ref<BareReelGame> game;
    Shared<int> stopCount = makeShared<int>(0);

private:
    int stripCount = 0;
};

} // namespace casino
