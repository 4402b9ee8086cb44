/*
 * Gives tests a playable pick board without a server outcome or a real game's scene. Static
 * helpers build picks and wrap them into outcomes; play() puts the modules under test into the
 * kit's pick round, forces the outcome on each round and starts the game. After that, round(),
 * item() and pickItem() reach into the running game, so play() has to come first. Results are read
 * from the presenter's payout and from the board's labels.
 */
#pragma once

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/RoundPicks.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/templates/ComponentType.h"
#include "tests/support/GameTest.h"

namespace casino {

/// One board of a modular game with the modules under test, fed an outcome made in the test.
class ModuleBoardTest : public GameTest {
public:
    ModuleBoardTest() { startToLobby(); }

    using Picks = List<Shared<BasePick>>;

    // Credits and base credits start out equal. `change` is a plain function pointer, so a lambda
    // passed here cannot capture anything.
    static Shared<BasePick> pick(int64_t credits, void (*change)(BasePick&) = nullptr)
    {
        const auto made = makeShared<BasePick>();
        made->credits = made->baseCredits = credits;
        if (change)
            change(*made);
        return made;
    }

    static Shared<PickemPick> pickem(int64_t credits, int multiplier = 0, void (*change)(PickemPick&) = nullptr)
    {
        const auto made = makeShared<PickemPick>();
        made->credits = made->baseCredits = credits;
        made->multiplier = multiplier;
        if (change)
            change(*made);
        return made;
    }

    // Each pair holds a board's picks and then its leftovers; the position in the list is the
    // round index.
    static Shared<ModularChallengeGameOutcome> rounds(const List<std::pair<Picks, Picks>>& boards)
    {
        const auto outcome = makeShared<NewBaseBonusGameOutcome>();
        for (int i = 0; i < boards.count(); ++i)
            outcome->roundPicks.add(i, makeShared<RoundPicks>(boards[i].first, boards[i].second));
        return makeShared<ModularChallengeGameOutcome>(outcome);
    }

    // Wraps one board in a pickem outcome, which has a single list of entries and one of reveals
    // instead of a list per round.
    static Shared<ModularChallengeGameOutcome> board(
        const List<Shared<PickemPick>>& picks, const List<Shared<PickemPick>>& reveals, int multiplier = 0)
    {
        const auto outcome = makeShared<PickemOutcome>();
        *outcome->entries = picks;
        *outcome->reveals = reveals;
        outcome->multiplier = multiplier;
        return makeShared<ModularChallengeGameOutcome>(outcome);
    }

    /// A game of one round per outcome round, each a board of `items` with the given components on its object, and
    /// `roundWith` further parameters of its board, as `"pick": ...`.
    Ref<ModularChallengeGame> play(Shared<ModularChallengeGameOutcome> outcome, const std::string& components,
        int items = 4, int roundCount = 1, const std::string& roundWith = "")
    {
        std::string rounds;
        // The names must match those the repeated "Round" child receives: two rounds give Round0
        // and Round1, each the sole variant of its round.
        for (int i = 0; i < roundCount; ++i)
            rounds += std::string(i ? "," : "") + R"({"roundVariants": ["Round)" + std::to_string(i) + R"("]})";
        // The labels stand beside the rounds and are bound by paths from the root, so all repeated
        // rounds share them. The leftover pause is set to 0.2 to keep the waits in the tests
        // short.
        const Ref<SceneObject> screen = spawnJson(R"({
            "components": {"BonusGamePresenter": {}, "ModularChallengeGame": {"pickingRounds": [)"
            + rounds + R"(]}},
            "children": {
                "Win": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                "Multiplier": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                "Left": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                "Prize": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                "Round": {
                    "extends": "kit/slots/modular_pick_round", "with": {"items": )"
            + std::to_string(items) + (roundWith.empty() ? "" : ", " + roundWith) + R"(},
                    "components": {"ModularPickingGameVariant": {"winLabel": "/Win", "multiplierLabel": "/Multiplier",
                        "picksRemainingLabel": "/Left", "roundIndex": "$i", "TIME_AFTER_LEFTOVER_REVEALS": 0.2})"
            + (components.empty() ? "" : ", " + components) + R"(},
                    "repeat": {"count": )"
            + std::to_string(roundCount) + R"(}
                }
            }})");
        game = screen->component<ModularChallengeGame>();
        // All rounds get the same outcome object, which holds its boards by round index. This has
        // to happen before init().
        for (int i = 0; i < roundCount; ++i)
            game->addVariantOutcomeOverrideToListForRound(i, outcome);
        game->init();
        // Lets the round get under way, so that callers can tap items as soon as play() returns.
        frames(2);
        return game;
    }

    Ref<ModularPickingGameVariant> round(int index = 0) const
    {
        return game->pickingRounds[index].roundVariants[0].as<ModularPickingGameVariant>();
    }

    Ref<PickingGameBasePickItem> item(int index, int roundIndex = 0) const
    {
        return round(roundIndex)->itemList[index];
    }

    /// Taps the item and lets the pick play out.
    void pickItem(int index, int roundIndex = 0, double wait = 8)
    {
        // Sends the item the message of a click, then waits a fixed time and not for a condition;
        // reveals that take longer need a larger `wait`.
        item(index, roundIndex)->sceneObject()->sendMessage("OnClick");
        seconds(wait);
    }

    static int64_t payout() { return BonusGamePresenter::instance()->currentPayout; }

    /// How often a generic sound key has been played since logging was turned on: the test game maps none.
    int timesSounded(const std::string& key) const { return timesLogged("Could not SoundMap Key: \"" + key + "\""); }
    // Has to be called before the sounds that timesSounded() is to count.
    static void countSounds()
    {
        Audio& audio = *Audio::instance();
        *static_cast<bool*>(audio.componentType()->findField(audio, "optionalLogs").second) = true;
    }

    // Set by play(); round() and item() read it and need it to be there.
    Ref<ModularChallengeGame> game;
};

} // namespace casino
