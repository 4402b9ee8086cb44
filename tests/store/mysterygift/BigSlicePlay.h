#pragma once

#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/DialogType.h"
#include "lobby/data/LobbyGame.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotAction.h"
#include "store/mysterygift/bigslice/BigSliceDialog.h"
#include "store/mysterygift/bigslice/BigSlicePickemChoice.h"
#include "tests/store/StoreTest.h"

#include <cmath>

namespace casino {

/// A big slice played on its machine, from a forced spin or from an outcome of the test's own.
class BigSlicePlay : public StoreTest {
public:
    static constexpr const char* bigSliceMachine = "forest01";
    static constexpr const char* plainTemplate = "Mystery Gift/Big Slice";
    /// The forced shapes of the machine's record, as the developer keys send them.
    enum Forced {
        BIG_SLICE_STOP = 1,
        STORM = 2,
        GOLD_PLUS_ONE = 3,
        DOUBLE_UP = 4,
        COPPER_PLUS_ONE = 5,
        NEW_BIG_SLICE = 6,
        PLUS_ONE_ALL = 7
    };

    /// A big slice of the stand-in's wheel (w1 2X, w2 5X ... w6 50X ... w12 20X) whose rounds are given.
    static std::string outcomeWith(const std::string& pickRound, const std::string& wheelRound)
    {
        return R"({"outcome_type": "bonus_game", "bonus_game": "big_slice", "bonus_game_pay_table": "big_slice_wheel",
            "event": "test_gift", "rounds": [)"
            + pickRound + ", " + wheelRound + "]}";
    }

    ~BigSlicePlay() override { SlotAction::forceMysteryGiftWin = 0; }

    void enterMachine(int64_t bet = 1000)
    {
        startToLobby();
        closeDialogs();
        LobbyGame::find(bigSliceMachine)->progressiveMysteryBetAmount = bet;
        openMachine(bigSliceMachine);
        closeDialogs();
        waitFor("the machine", isMachineIdle);
    }

    static Ref<BigSliceDialog> bigSlice() { return Dialog::current().as<BigSliceDialog>(); }

    static bool isOpen()
    {
        const std::string type = Dialog::currentTypeKey();
        return (type == BigSliceDialog::DIALOG_TYPE || type == plainTemplate) && !Dialog::isAnimating();
    }

    void spinInto(int forced)
    {
        // The reels pay nothing, so that the balance moves only by the bet and the gift.
        server.force(bigSliceMachine, "loss");
        SlotAction::forceMysteryGiftWin = forced;
        tap("Go/Spin");
        waitFor("the big slice", [] { return isOpen() && bigSlice()->isWaitingForTouch; });
    }

    /// Opens the outcome in the game's own type, which dresses the big slice as the secret wheel.
    void open(const std::string& outcome)
    {
        BigSliceDialog::showDialog(JSON::parse(outcome));
        waitFor("the big slice", isOpen);
    }

    /// Opens the plain big slice, as a type of its own.
    void openPlain(const std::string& outcome)
    {
        if (!DialogType::exists(plainTemplate)) {
            const auto row =
                JSON::createJsonString("", JsonFields{{"key_name", plainTemplate}, {"template", plainTemplate}});
            keptTypes.push_back(makeShared<DialogType>(JSON::parse(row)));
        }
        Dialog::instance()->showDialogAfterDownloadingTextures(plainTemplate, BigSliceDialog::TEXTURE_PATHS,
            Dict::create(D::CUSTOM_INPUT, JSON::parse(outcome), D::SHOW_IMMEDIATELY, true), false, false);
        waitFor("the big slice", isOpen);
    }

    /// Taps the coins left to right, top to bottom, until the wheel has spun and the summary offers its buttons.
    void pickToTheSummary()
    {
        waitFor("the coins", [] { return isOpen() && bigSlice()->isWaitingForTouch; }, 120);
        while (!bigSlice()->closeButton->isActive()) {
            if (bigSlice()->isWaitingForTouch)
                tap(bigSlice()->unrevealedChoices[0]->sceneObject());
            waitFor("the next pick or the summary",
                [] { return bigSlice()->isWaitingForTouch || bigSlice()->closeButton->isActive(); });
        }
    }

    void leave()
    {
        tap(bigSlice()->closeButton);
        waitFor("the machine", [] { return !Dialog::isShowing() && isMachineIdle(); });
    }

    static float wheelAngle()
    {
        const float angle = std::fmod(bigSlice()->wheelSpin->transform()->eulerAngles().z + 360.0f, 360.0f);
        return angle > 359.5f ? angle - 360.0f : angle;
    }

    List<Shared<DialogType>> keptTypes;
};

} // namespace casino
