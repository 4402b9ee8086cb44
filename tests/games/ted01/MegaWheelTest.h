#pragma once

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/MegaWheelOutcome.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "platform/input/TouchArea.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {

/// A mega wheel played on a deal of the test's own. The pay table's picks are, by id: 1 to 4 a boost of "WHITE",
/// "GREEN", "ORANGE" and "BLUE", 5 a boost of every slice, 6 to 8 the pointers 1, 2 and 4, and 9 spin now. The
/// slices are worth 10, 20 ... 120 at the lowest bet.
class MegaWheelTest : public ChallengeTest {
public:
    static constexpr const char* PICKS = R"([{"id": 1, "group": "WHITE"}, {"id": 2, "group": "GREEN"},
        {"id": 3, "group": "ORANGE"}, {"id": 4, "group": "BLUE"}, {"id": 5}, {"id": 6, "pointer_mask": 1},
        {"id": 7, "pointer_mask": 2}, {"id": 8, "pointer_mask": 4}, {"id": 9, "is_spin_now": true}])";

    /// The picks in the order that the player makes them (the game sorts them, so they rise), then the reveals.
    template <class Game>
    Ref<Game> dealMegaWheel(const std::string& scene, const std::string& picks, const std::string& reveals, int stop)
    {
        std::string wins;
        for (int slice = 0; slice < 12; ++slice)
            wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(slice + 1) + R"(, "credits": )"
                + std::to_string((slice + 1) * 10) + "}";
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "mega_wheel", "pay_tables": [{"key_name": "mega",
            "picks": )"
            + std::string(PICKS) + R"(, "rounds": [{"wins": [)" + wins + "]}]}]}")});
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<MegaWheelOutcome>(makeShared<SlotOutcome>(
                JSON::parse(R"({"outcome_type": "bonus_game", "bonus_game_pay_table": "mega", "round_1_stop_id": )"
                    + std::to_string(stop + 1) + R"(, "outcomes": [{"outcome_type": "mega_wheel", "picks": [)" + picks
                    + R"(], "reveals": [)" + reveals + "]}]}")));
        open<Game>(instantiate(Templates::load(scene)));
        return screen->componentInChildren<Game>();
    }

    /// A slice's value at the lowest bet as the wheel shows and pays it.
    static int64_t worth(int slice)
    {
        return (slice + 1) * 10 * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    }
    static std::string shown(int64_t credits)
    {
        return CommonText::makeVertical(CreditsEconomy::convertCredits(credits, false));
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    std::string sliceText(int slice) const
    {
        return stage()->find("Wheel Mount/Wheel/Slice" + std::to_string(slice) + "/Prize")->component<Label>()->text();
    }
    Ref<SceneObject> button(int index) const { return stage()->find("Buttons/Button" + std::to_string(index)); }
    bool buttonsTakeTaps() const
    {
        for (int i = 0; i < 8; ++i) {
            const Ref<SceneObject> each = button(i);
            if (each->isActive() && each->component<TouchArea>()->isEnabled())
                return true;
        }
        return false;
    }
    /// Taps the first button that is still there.
    void pick()
    {
        for (int i = 0; i < 8; ++i) {
            if (button(i)->isActive() && button(i)->component<TouchArea>()->isEnabled()) {
                tap(button(i));
                return;
            }
        }
        ADD_FAILURE() << "no button takes a tap";
    }
};

} // namespace casino
