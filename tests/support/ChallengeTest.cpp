/*
 * Writes bonus outcomes as JSON text in the shape the server sends, parses them and files them
 * with the bonus manager as the challenge bonus's outcome. The templates in the header call a deal
 * first, then `startPresenting`, then the game's own `init`, so the outcome is in place by the
 * time the game looks for it. `startPresenting` sets `screen` and `presenter`, on which `hasEnded`
 * and the tests rely. Arguments are pasted into the JSON as they stand, without escaping, so a
 * stray quote or bracket in one spoils the whole deal.
 */
#include "tests/support/ChallengeTest.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "tests/support/Layering.h"

#include <algorithm>

namespace casino {

// Returns only once the machine is idle, so that a deal made next does not land while it is still
// opening.
void ChallengeTest::openMachineToPlay(const std::string& key)
{
    startToLobby();
    openMachine(key);
    waitUntilIdle();
}

// The picks and reveals are the insides of JSON arrays, without the brackets: entries parted by
// commas, or nothing for an empty array.
void ChallengeTest::dealPickem(const std::string& payTable, const std::string& picks, const std::string& reveals)
{
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
        makeShared<PickemOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": ")" + payTable
            + R"(", "outcomes": [{"outcome_type": "pickem", "picks": [)" + picks + R"(], "reveals": [)" + reveals
            + "]}]}")));
}

// Each win is written twice: whole in the pay table's round, and as a bare `win_id` in the
// outcome's round. The ids tie the two together, so they run on through all the rounds: a first
// round of two picks and one reveal takes 1, 2 and 3, and the next round starts at 4.
void ChallengeTest::dealRounds(const List<DealtRound>& rounds, const std::string& pools)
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
            // Strips the win's braces to put the id in front: `{"credits": 100}` as the third win
            // becomes `{"id": 3, "credits": 100}`. A bare `{}` has nothing to follow the id, and a
            // comma after it would break the JSON.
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
    // The table's name here and the one in the outcome below must stay the same, as the outcome
    // names its pay table by it.
    BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "base_bonus", "pay_tables": [{"key_name":
        "dealt_rounds", "rounds": [)"
        + tableRounds + R"(], "pools": )" + pools + "}]}")});
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
        makeShared<NewBaseBonusGameOutcome>(makeShared<SlotOutcome>(
            JSON::parse(R"({"bonus_game_pay_table": "dealt_rounds", "rounds": [)" + played + "]}")));
}

void ChallengeTest::addWheelPayTable(const std::string& name, const std::string& round, int rounds)
{
    std::string all;
    for (int i = 0; i < rounds; ++i)
        all += (i == 0 ? "" : ",") + round;
    BonusGamePaytable::populateAll({JSON::parse(
        R"({"key_name": "wheel", "pay_tables": [{"key_name": ")" + name + R"(", "rounds": [)" + all + "]}]}")});
}

void ChallengeTest::dealWheel(const std::string& payTable, const List<int>& winIds)
{
    std::string spins;
    for (const int id : winIds)
        spins += (spins.empty() ? "" : ",") + std::string(R"({"outcome_type": "wheel", "win_id": )")
            + std::to_string(id) + "}";
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<WheelOutcome>(makeShared<SlotOutcome>(
        JSON::parse(R"({"bonus_game_pay_table": ")" + payTable + R"(", "outcomes": [)" + spins + "]}")));
}

// A spin such as {"gold", 3} becomes two nested outcomes: an unnamed outer one, and within it one
// that names the table "gold" and holds the wheel's stop. The id 3 is written both as
// `round_1_stop_id` and as the wheel's `win_id`.
void ChallengeTest::dealTables(const std::string& bonusGame, const List<std::pair<std::string, int>>& spins)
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
}

// The pick'em lies three levels down: the wheel's stop holds the nested bonus, and that bonus
// holds the pick'em with its picks and reveals.
void ChallengeTest::dealWheelWithPickem(const std::string& wheelTable, int winId, const std::string& nested,
    const std::string& payTable, const std::string& picks, const std::string& reveals)
{
    const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": ")" + wheelTable
        + R"(", "outcomes": [{"outcome_type": "wheel", "win_id": )" + std::to_string(winId)
        + R"(, "outcomes": [{"bonus_game": ")" + nested + R"(", "bonus_game_pay_table": ")" + payTable
        + R"(", "outcomes": [{"outcome_type": "pickem", "picks": [)" + picks + R"(], "reveals": [)" + reveals
        + "]}]}]}]}"));
    BonusGameManager::currentBonusGameOutcome = outcome;
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<WheelOutcome>(outcome);
}

void ChallengeTest::dealLeading(const std::string& bonusGame, const std::string& payTable, const std::string& picks,
    const std::string& reveals, const std::string& inner)
{
    const Shared<SlotOutcome> bonus = makeShared<SlotOutcome>(
        JSON::parse(R"({"outcome_type": "bonus_game", )" + std::string(R"("bonus_game": ")") + bonusGame
            + R"(", "bonus_game_pay_table": ")" + payTable + R"(", "outcomes": [{"outcome_type": "pickem", "picks": [)"
            + picks + R"(], "reveals": [)" + reveals + R"(], "outcomes": [)" + inner + "]}]}"));
    BonusGameManager::currentBonusGameOutcome = bonus;
    // An outcome left here by an earlier bonus would otherwise still stand beside the new deal.
    BonusGameManager::instance()->outcomes.remove(BonusGameType::CHALLENGE_BONUS);
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<PickemOutcome>(bonus);
}

// Callers start the game itself only after this, when the presenter has been set up and marked
// active.
void ChallengeTest::startPresenting(const Ref<SceneObject>& scene)
{
    screen = scene;
    presenter = BonusGamePresenter::instance();
    // The game takes the top bar and the spin panel away when it brings in a bonus that hides the machine, so that
    // the bonus has the whole screen; a test's pictures show it as a player sees it.
    if (presenter->isHidingBaseGame) {
        Overlay::instance()->top->show(false);
        SpinPanel::instance()->hidePanels();
    }
    presenter->init();
    presenter->isGameActive = true;
}

// Gives text rather than a parsed outcome, so it can be passed as the `inner` of a leading
// pick'em.
std::string ChallengeTest::wheelStoppingAt(const std::string& bonusGame, const std::string& payTable, int sliceId)
{
    const std::string id = std::to_string(sliceId);
    return R"({"outcome_type": "bonus_game", "bonus_game": ")" + bonusGame + R"(", "bonus_game_pay_table": ")"
        + payTable + R"(", "round_1_stop_id": )" + id + R"(, "outcomes": [{"outcome_type": "wheel", "win_id": )" + id
        + "}]}";
}

// Needs a bonus opened first, since `presenter` is set only then.
bool ChallengeTest::hasEnded() const
{
    return !presenter->isGameActive;
}

// `stop` is asked before each wait, so if it holds at once nothing is sampled and both figures
// stay 0. Without it, 20 samples take about two seconds.
ChallengeTest::EffectsShown ChallengeTest::effectsShownUnder(
    const List<Ref<SceneObject>>& holders, int samples, const std::function<bool()>& stop)
{
    EffectsShown shown;
    for (int sample = 0; sample < samples && !(stop && stop()); ++sample) {
        seconds(0.1f);
        List<Ref<SceneObject>> effects;
        for (const Ref<SceneObject>& holder : holders) {
            for (const Ref<Transform>& child : holder->transform()->children()) {
                const Ref<SceneObject> effect = child->sceneObject();
                // Only a holder's direct children count, and the mark in the name tells copies
                // made at run time from the pieces that the scene already had there.
                if (effect->isActive() && effect->name().find("(Clone)") != std::string::npos)
                    effects.push_back(effect);
            }
        }
        if (effects.empty())
            continue;
        ++shown.samples;
        // The effects of one sample are measured together, and the largest sample is kept rather
        // than a sum: 400, 900 and 600 pixels give 900.
        shown.widest = std::max(shown.widest, pixelsShownBy(effects));
    }
    return shown;
}

} // namespace casino
