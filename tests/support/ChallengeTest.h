#pragma once

#include "bonus/BonusGamePresenter.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "tests/support/GameTest.h"

#include <functional>

namespace casino {

/// A machine's own challenge bonus played on a deal that the test writes: the picks in the order the player makes
/// them, then what the items left unpicked hold.
class ChallengeTest : public GameTest {
public:
    /// Opens the machine as a player would, so that its bonus templates and pay tables are loaded.
    void openMachineToPlay(const std::string& key);

    /// Gives the bonus its pick'em outcome on the pay table named, builds its scene and starts its game on it.
    template <class Game>
    void dealInto(
        const std::string& scene, const std::string& payTable, const std::string& picks, const std::string& reveals)
    {
        dealPickem(payTable, picks, reveals);
        open<Game>(instantiate(Templates::load(scene)));
    }

    /// One round of a round-based deal: the wins picked, in order, then those that the items left unpicked hold,
    /// each a win of the pay table without its id, such as `{"credits": 100, "end_round": true}`.
    struct DealtRound {
        List<std::string> picks;
        List<std::string> reveals;
    };

    /// Gives the bonus a round-based outcome of these rounds, whose pay table holds their wins and the `pools` given
    /// (a JSON array), builds the scene and starts its game on it.
    template <class Game>
    void dealRoundsInto(const std::string& scene, const List<DealtRound>& rounds, const std::string& pools = "[]")
    {
        dealRounds(rounds, pools);
        open<Game>(instantiate(Templates::load(scene)));
    }

    /// A wheel pay table of that name, every one of whose rounds is the one given, such as `{"wins": [...]}`.
    static void addWheelPayTable(const std::string& name, const std::string& round, int rounds);

    /// Gives the bonus a wheel outcome on the pay table named, whose spins stop on the slices of these ids in turn,
    /// and starts its game on the scene given.
    template <class Game>
    void dealWheelInto(const Ref<SceneObject>& scene, const std::string& payTable, const List<int>& winIds)
    {
        dealWheel(payTable, winIds);
        open<Game>(scene);
    }

    /// Gives the bonus a wheel outcome of a wheel of tables, as the server sends one: one spin for each pair of a
    /// pay table's name and the id of the slice won there, each told one level deeper under that pay table. Builds
    /// the scene, starts its game on it and returns the game.
    template <class Game>
    Ref<Game> dealTablesInto(
        const std::string& scene, const std::string& bonusGame, const List<std::pair<std::string, int>>& spins)
    {
        dealTables(bonusGame, spins);
        open<Game>(instantiate(Templates::load(scene)));
        return screen->componentInChildren<Game>(Include::Inactive);
    }

    /// Gives the bonus a wheel outcome whose slice `winId` names the pick'em bonus `nested`, played on the pay table
    /// named, with the picks and reveals given, and starts its game on the scene given.
    template <class Game>
    void dealWheelWithPickemInto(const std::string& scene, const std::string& wheelTable, int winId,
        const std::string& nested, const std::string& payTable, const std::string& picks, const std::string& reveals)
    {
        dealWheelWithPickem(wheelTable, winId, nested, payTable, picks, reveals);
        open<Game>(instantiate(Templates::load(scene)));
    }

    template <class Game>
    void open(const Ref<SceneObject>& scene)
    {
        startPresenting(scene);
        screen->componentInChildren<Game>(Include::Inactive)->init();
        frames(2);
    }

    /// The same for a bonus whose pick'em leads on to a bonus of its own, as the server nests it: `inner` is that
    /// bonus's outcome, which lies within the pick'em's. The game may sit anywhere in the scene.
    template <class Game>
    Ref<Game> dealLeadingInto(const std::string& scene, const std::string& bonusGame, const std::string& payTable,
        const std::string& picks, const std::string& reveals, const std::string& inner)
    {
        dealLeading(bonusGame, payTable, picks, reveals, inner);
        startPresenting(instantiate(Templates::load(scene)));
        const Ref<Game> game = screen->componentInChildren<Game>();
        game->init();
        frames(2);
        return game;
    }

    /// A wheel's outcome that stops on the slice of that id.
    static std::string wheelStoppingAt(const std::string& bonusGame, const std::string& payTable, int sliceId);

    bool hasEnded() const;

    /// What the effects copied under the holders cover on the screen, sampled every tenth of a second for a number
    /// of samples or until `stop`: in how many samples any showed, and the most pixels they covered in one.
    struct EffectsShown {
        int samples = 0;
        int widest = 0;
    };
    EffectsShown effectsShownUnder(
        const List<Ref<SceneObject>>& holders, int samples, const std::function<bool()>& stop = {});

    Ref<SceneObject> screen;
    Held<BonusGamePresenter> presenter;

private:
    // The outcomes that the deals above give the bonus, before its scene is built.
    static void dealPickem(const std::string& payTable, const std::string& picks, const std::string& reveals);
    static void dealRounds(const List<DealtRound>& rounds, const std::string& pools);
    static void dealWheel(const std::string& payTable, const List<int>& winIds);
    static void dealTables(const std::string& bonusGame, const List<std::pair<std::string, int>>& spins);
    static void dealWheelWithPickem(const std::string& wheelTable, int winId, const std::string& nested,
        const std::string& payTable, const std::string& picks, const std::string& reveals);
    static void dealLeading(const std::string& bonusGame, const std::string& payTable, const std::string& picks,
        const std::string& reveals, const std::string& inner);

    /// Makes the scene the bonus's screen, with its presenter started and the game under way.
    void startPresenting(const Ref<SceneObject>& scene);
};

} // namespace casino
