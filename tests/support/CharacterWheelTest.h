#pragma once

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/ChallengeTest.h"

#include <functional>

namespace casino {

/// What a character wheel's screen is dealt in its tests.
struct CharacterWheelDeal {
    std::string machine;
    /// The screen's template.
    std::string scene;
    /// The wheel's pay table.
    std::string payTable;
    int slices = 0;
    /// A character slice's bonus game is this and the slice's index.
    std::string bonusGamePrefix;
    /// The pick'em pay tables are this and 1, 2 and so on.
    std::string pickemPrefix;
    int pickems = 0;
    /// How long a tapped pick takes to show what it held.
    float pickSettle = 1;
};

/// A character wheel on a deal of the test's own: each even slice pays its number times 100 credits, and each odd
/// slice holds a character, whose pick'em pays 30 and 70 for its credit cards and its pool for the card of group "1".
template <class Game>
class CharacterWheelTest : public ChallengeTest {
public:
    explicit CharacterWheelTest(CharacterWheelDeal deal)
        : wheel(std::move(deal))
    {
    }

    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay(wheel.machine);
    }

    /// The pay tables, with the pool of pick'em table `table` (from 1) at `poolOf(table)` at the lowest bet.
    void addWheelTables(const std::function<int64_t(int table)>& poolOf) const
    {
        std::string wins;
        for (int slice = 0; slice < wheel.slices; ++slice) {
            const bool pays = slice % 2 == 0;
            wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(slice + 1) + R"(, "credits": )"
                + std::to_string(pays ? (slice + 1) * 100 : 0)
                + (pays ? "" : R"(, "bonus_game": ")" + wheel.bonusGamePrefix + std::to_string(slice) + R"(")") + "}";
        }
        std::string pickems;
        for (int table = 1; table <= wheel.pickems; ++table) {
            const std::string pool = std::to_string(poolOf(table));
            pickems += (table > 1 ? ", " : "") + std::string(R"({"key_name": ")") + wheel.pickemPrefix
                + std::to_string(table) + R"(", "cards": [{"id": "c1", "credits": 30}, {"id": "c2", "credits": 70},
                {"id": "p1", "group_code": "1", "credits": )"
                + pool + R"(}], "groups": [{"group_code": "1", "credits": )" + pool
                + R"(, "cards": [{"id": "p1", "group_code": "1"}]}]})";
        }
        // The machine's own tables would be found first.
        BonusGamePaytable::resetStaticClassData();
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": ")"
                                            + wheel.payTable + R"(", "rounds": [{"wins": [)" + wins + "]}]}]}"),
            JSON::parse(R"({"key_name": "pickem", "pay_tables": [)" + pickems + "]}")});
    }

    /// Opens the screen on a wheel that rests on `slice`; a character's slice plays a pick'em of the first table with
    /// these picks and reveals. The bonus's multiplier is 2.
    void dealSlice(int slice, const std::string& picks = "", const std::string& reveals = "")
    {
        const std::string pickem = slice % 2 == 0 ? ""
                                                  : R"(, "outcomes": [{"bonus_game": ")" + wheel.bonusGamePrefix
                + std::to_string(slice) + R"(", "bonus_game_pay_table": ")" + wheel.pickemPrefix
                + R"(1", "outcomes": [{"outcome_type": "pickem", "picks": [)" + picks + R"(], "reveals": [)" + reveals
                + "]}]}]";
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": ")"
            + wheel.payTable + R"(", "outcomes": [{"outcome_type": "wheel", "win_id": )" + std::to_string(slice + 1)
            + pickem + "}]}"));
        BonusGameManager::currentBonusGameOutcome = outcome;
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<WheelOutcome>(outcome);
        BonusGameManager::instance()->currentMultiplier = 2;
        open<Game>(instantiate(Templates::load(wheel.scene)));
        game = screen->componentInChildren<Game>();
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }

    void pickSlot(int slot)
    {
        const Ref<SceneObject> pick = stage()->find("Pickem/Board/Slot" + std::to_string(slot) + "/Pick");
        waitFor(
            "a pick to take a tap", [&] { return pick->isActive() && pick->component<TouchArea>()->isEnabled(); }, 20);
        tap(pick);
        seconds(wheel.pickSettle);
    }

    /// Credits as the presenter pays them at the bonus's wager.
    static int64_t scaled(int64_t credits)
    {
        return credits * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    }
    /// A pool as the screen works it out when the machine lists none: at the base game's bet.
    static int64_t pooled(int64_t credits)
    {
        return credits * SlotBaseGame::instance()->multiplier() * GameState::baseWagerMultiplier();
    }

    Ref<Game> game;

protected:
    CharacterWheelDeal wheel;
};

} // namespace casino
