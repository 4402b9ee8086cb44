#pragma once

#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/ChallengeTest.h"

namespace casino {

/// A machine's ladder of multipliers over its pay table's pool, played on a deal of the test's own. The pool's items
/// are written out of order; from the lowest, row 1 is 1, 2, 3, 5, row 2 is 2, 3, 5, 8 and row 3 is 3, 5, 8, 10.
template <class Game>
class PoolLadderTest : public ChallengeTest {
public:
    PoolLadderTest(std::string key, std::string poolName)
        : key(std::move(key))
        , poolName(std::move(poolName))
    {
    }

    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay(key);
        BonusGameManager::instance()->currentMultiplier = 1;
        BonusGameManager::instance()->multiBonusGamePayout = 0;
    }

    /// A pick that moves the applied multiplier one place along the row.
    std::string advance() const { return R"({"pools": [{"key_name": ")" + poolName + R"(", "vertical_shift": 1}]})"; }
    /// A pick that raises the row to the pool's next.
    std::string increase() const
    {
        return R"({"pools": [{"key_name": ")" + poolName + R"(", "horizontal_shift": 1}]})";
    }

    void deal(const List<std::string>& picks, const List<std::string>& reveals)
    {
        dealRoundsInto<Game>(
            "machines/" + key + "/challenge", {{picks, reveals}}, R"([{"key_name": ")" + poolName + R"(", "items": [
            {"horizontal_sort_index": 1, "multiplier": 5}, {"horizontal_sort_index": 3, "multiplier": 10},
            {"horizontal_sort_index": 2, "multiplier": 8}, {"horizontal_sort_index": 1, "multiplier": 2},
            {"horizontal_sort_index": 2, "multiplier": 3}, {"horizontal_sort_index": 3, "multiplier": 5},
            {"horizontal_sort_index": 1, "multiplier": 1}, {"horizontal_sort_index": 2, "multiplier": 2},
            {"horizontal_sort_index": 3, "multiplier": 3}, {"horizontal_sort_index": 1, "multiplier": 3},
            {"horizontal_sort_index": 2, "multiplier": 5}, {"horizontal_sort_index": 3, "multiplier": 8}]}])");
        game = screen->template component<Game>();
        waitFor("the first pick", [&] { return game->inputEnabled; });
    }

    Ref<SceneObject> item(int index) const { return screen->find("Screen/Stage0/Picks/Pick" + std::to_string(index)); }
    bool shows(int index, const std::string& face) const { return item(index)->find(face)->isActiveSelf(); }
    void pick(int index)
    {
        tap(item(index));
        waitFor("the pick to settle", [&] { return game->inputEnabled || hasEnded(); }, 20);
    }
    static int64_t atBet(int64_t amount) { return CorePickData::scaledToWager(amount); }

    Ref<Game> game;

private:
    std::string key;
    std::string poolName;
};

} // namespace casino
