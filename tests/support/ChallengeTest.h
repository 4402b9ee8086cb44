#pragma once

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/GameTest.h"

namespace casino {

/// A machine's own challenge bonus played on a deal that the test writes: the picks in the order the player makes
/// them, then what the items left unpicked hold.
class ChallengeTest : public GameTest {
public:
    /// Opens the machine as a player would, so that its bonus templates and pay tables are loaded.
    void openMachineToPlay(const std::string& key)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
    }

    /// Gives the bonus its pick'em outcome on the pay table named, builds its scene and starts its game on it.
    template <class Game>
    void dealInto(
        const std::string& scene, const std::string& payTable, const std::string& picks, const std::string& reveals)
    {
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<PickemOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": ")" + payTable
                + R"(", "outcomes": [{"outcome_type": "pickem", "picks": [)" + picks + R"(], "reveals": [)" + reveals
                + "]}]}")));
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
        std::string tableRounds;
        std::string played;
        int id = 0;
        for (int index = 0; index < rounds.count(); ++index) {
            std::string wins;
            std::string selected;
            std::string unselected;
            const auto add = [&](const std::string& win, std::string& into) {
                const std::string own = std::to_string(++id);
                wins += (wins.empty() ? "{" : ",{") + std::string(R"("id": )") + own
                    + (win == "{}" ? "" : ", " + win.substr(1, win.size() - 2)) + "}";
                into += (into.empty() ? "" : ",") + std::string(R"({"win_id": )") + own + "}";
            };
            for (const std::string& pick : rounds[index].picks)
                add(pick, selected);
            for (const std::string& reveal : rounds[index].reveals)
                add(reveal, unselected);
            tableRounds += (index == 0 ? "" : ",") + std::string(R"({"round_number": )") + std::to_string(index + 1)
                + R"(, "wins": [)" + wins + "]}";
            played += (index == 0 ? "" : ",") + std::string(R"({"selected": [)") + selected + R"(], "unselected": [)"
                + unselected + "]}";
        }
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "base_bonus", "pay_tables": [{"key_name":
            "dealt_rounds", "rounds": [)"
            + tableRounds + R"(], "pools": )" + pools + "}]}")});
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<NewBaseBonusGameOutcome>(makeShared<SlotOutcome>(
                JSON::parse(R"({"bonus_game_pay_table": "dealt_rounds", "rounds": [)" + played + "]}")));
        open<Game>(instantiate(Templates::load(scene)));
    }

    /// A wheel pay table of that name, every one of whose rounds is the one given, such as `{"wins": [...]}`.
    static void addWheelPayTable(const std::string& name, const std::string& round, int rounds)
    {
        std::string all;
        for (int i = 0; i < rounds; ++i)
            all += (i == 0 ? "" : ",") + round;
        BonusGamePaytable::populateAll({JSON::parse(
            R"({"key_name": "wheel", "pay_tables": [{"key_name": ")" + name + R"(", "rounds": [)" + all + "]}]}")});
    }

    /// Gives the bonus a wheel outcome on the pay table named, whose spins stop on the slices of these ids in turn,
    /// and starts its game on the scene given.
    template <class Game>
    void dealWheelInto(const Ref<SceneObject>& scene, const std::string& payTable, const List<int>& winIds)
    {
        std::string spins;
        for (const int id : winIds)
            spins += (spins.empty() ? "" : ",") + std::string(R"({"outcome_type": "wheel", "win_id": )")
                + std::to_string(id) + "}";
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<WheelOutcome>(makeShared<SlotOutcome>(
                JSON::parse(R"({"bonus_game_pay_table": ")" + payTable + R"(", "outcomes": [)" + spins + "]}")));
        open<Game>(scene);
    }

    /// Gives the bonus a wheel outcome of a wheel of tables, as the server sends one: one spin for each pair of a
    /// pay table's name and the id of the slice won there, each told one level deeper under that pay table. Builds
    /// the scene, starts its game on it and returns the game.
    template <class Game>
    Ref<Game> dealTablesInto(
        const std::string& scene, const std::string& bonusGame, const List<std::pair<std::string, int>>& spins)
    {
        std::string outcomes;
        for (const auto& [payTable, id] : spins) {
            const std::string stop = std::to_string(id);
            outcomes += std::string(outcomes.empty() ? "" : ",") + R"({"outcome_type": "bonus_game", "outcomes": [{)"
                + R"("outcome_type": "bonus_game", "bonus_game_pay_table": ")" + payTable + R"(", "round_1_stop_id": )"
                + stop + R"(, "outcomes": [{"outcome_type": "wheel", "win_id": )" + stop + "}]}]}";
        }
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(JSON::parse(
            R"({"outcome_type": "bonus_game", "bonus_game": ")" + bonusGame + R"(", "outcomes": [)" + outcomes + "]}"));
        BonusGameManager::currentBonusGameOutcome = outcome;
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<WheelOutcome>(outcome, false, 0, true);
        open<Game>(instantiate(Templates::load(scene)));
        return screen->componentInChildren<Game>(Include::Inactive);
    }

    /// Gives the bonus a wheel outcome whose slice `winId` names the pick'em bonus `nested`, played on the pay table
    /// named, with the picks and reveals given, and starts its game on the scene given.
    template <class Game>
    void dealWheelWithPickemInto(const std::string& scene, const std::string& wheelTable, int winId,
        const std::string& nested, const std::string& payTable, const std::string& picks, const std::string& reveals)
    {
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": ")"
            + wheelTable + R"(", "outcomes": [{"outcome_type": "wheel", "win_id": )" + std::to_string(winId)
            + R"(, "outcomes": [{"bonus_game": ")" + nested + R"(", "bonus_game_pay_table": ")" + payTable
            + R"(", "outcomes": [{"outcome_type": "pickem", "picks": [)" + picks + R"(], "reveals": [)" + reveals
            + "]}]}]}]}"));
        BonusGameManager::currentBonusGameOutcome = outcome;
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<WheelOutcome>(outcome);
        open<Game>(instantiate(Templates::load(scene)));
    }

    template <class Game>
    void open(const Ref<SceneObject>& scene)
    {
        screen = scene;
        presenter = BonusGamePresenter::instance();
        presenter->init();
        presenter->isGameActive = true;
        screen->componentInChildren<Game>(Include::Inactive)->init();
        frames(2);
    }

    /// The same for a bonus whose pick'em leads on to a bonus of its own, as the server nests it: `inner` is that
    /// bonus's outcome, which lies within the pick'em's. The game may sit anywhere in the scene.
    template <class Game>
    Ref<Game> dealLeadingInto(const std::string& scene, const std::string& bonusGame, const std::string& payTable,
        const std::string& picks, const std::string& reveals, const std::string& inner)
    {
        const Shared<SlotOutcome> bonus = makeShared<SlotOutcome>(JSON::parse(R"({"outcome_type": "bonus_game", )"
            + std::string(R"("bonus_game": ")") + bonusGame + R"(", "bonus_game_pay_table": ")" + payTable
            + R"(", "outcomes": [{"outcome_type": "pickem", "picks": [)" + picks + R"(], "reveals": [)" + reveals
            + R"(], "outcomes": [)" + inner + "]}]}"));
        BonusGameManager::currentBonusGameOutcome = bonus;
        BonusGameManager::instance()->outcomes.remove(BonusGameType::CHALLENGE_BONUS);
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<PickemOutcome>(bonus);
        screen = instantiate(Templates::load(scene));
        presenter = BonusGamePresenter::instance();
        presenter->init();
        presenter->isGameActive = true;
        const Ref<Game> game = screen->componentInChildren<Game>();
        game->init();
        frames(2);
        return game;
    }

    /// A wheel's outcome that stops on the slice of that id.
    static std::string wheelStoppingAt(const std::string& bonusGame, const std::string& payTable, int sliceId)
    {
        const std::string id = std::to_string(sliceId);
        return R"({"outcome_type": "bonus_game", "bonus_game": ")" + bonusGame + R"(", "bonus_game_pay_table": ")"
            + payTable + R"(", "round_1_stop_id": )" + id + R"(, "outcomes": [{"outcome_type": "wheel", "win_id": )"
            + id + "}]}";
    }

    bool hasEnded() const { return !presenter->isGameActive; }

    Ref<SceneObject> screen;
    Held<BonusGamePresenter> presenter;
};

} // namespace casino
