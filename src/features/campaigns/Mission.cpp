/*
 * Builds a mission from its JSON and tracks how far its objectives have come. `init` fills the
 * dialogs, rewards and objectives; progress is then written into the objectives by index, and
 * `checkCompletedObjectives` turns it into a lasting flag. Objectives tied to a game are also
 * listed under that game's key, and both lists share the same objects, so one update shows in
 * both.
 */
#include "features/campaigns/Mission.h"

#include "core/json/JSON.h"
#include "dialogs/DialogData.h"
#include "features/campaigns/MissionReward.h"
#include "features/campaigns/Objective.h"
#include "lobby/data/LobbyGame.h"

#include <algorithm>

namespace casino {

namespace {

bool isDone(const Shared<Objective>& objective)
{
    return objective->isComplete();
}

} // namespace

// Kept apart from construction because `createObjective` is virtual, and a call from a base
// constructor would not reach a subclass's version. Run it once per mission: rewards and
// objectives are appended, so a second run would double them.
void Mission::init(const JSON& data)
{
    rewardTiming = data.getString("rewardTiming");
    parseDialogs(data.getJSON("dialogs"));
    parseRewards(data.getJsonArray("rewards"));
    parseObjectives(data.getJsonArray("types"));
}

// An unknown state is logged and then answered with the map's fallback value.
Shared<DialogData> Mission::getDialogByState(const std::string& state) const
{
    if (!dialogStateData.contains(state))
        logWarning("Didn't find DialogData for state: " + state);
    return dialogStateData.valueOr(state);
}

// Sets the total and does not add to it: 3 and then 5 leaves 5. The index must be a valid position
// in `objectives`, in the order the JSON listed them.
void Mission::updateObjectiveProgress(int index, int amount)
{
    objectives[index]->currentAmount = amount;
}

bool Mission::checkCompletedObjectives()
{
    // The flag is tested first, so later progress updates cannot undo it. A mission without
    // objectives completes at the first check, as 0 equals 0.
    isComplete = isComplete || numObjectivesCompleted() == objectives.count();
    return isComplete;
}

bool Mission::isGameObjectivesComplete(const LobbyGame& game) const
{
    // The lookup runs only for a game that has a list, so a game without objectives gives false.
    return containsGame(game.keyName) && std::ranges::all_of(gameObjectives.at(game.keyName), isDone);
}

void Mission::complete()
{
    // Fills in the amounts too, so that progress displays agree with the flag.
    for (const Shared<Objective>& objective : objectives)
        objective->currentAmount = objective->amountNeeded;
    isComplete = true;
}

int Mission::numObjectivesCompleted() const
{
    return static_cast<int>(std::ranges::count_if(objectives, isDone));
}

Shared<Objective> Mission::createObjective(const JSON& data)
{
    const auto objective = makeShared<Objective>();
    objective->parse(data);
    return objective;
}

void Mission::parseDialogs(const Shared<JSON>& dialogs)
{
    if (!dialogs)
        return;
    // The keys of the JSON object are the state names that `getDialogByState` looks up.
    for (const std::string& state : dialogs->getKeyList())
        dialogStateData[state] = makeShared<DialogData>(dialogs->getJSON(state));
}

void Mission::parseRewards(const List<Shared<JSON>>& entries)
{
    for (const Shared<JSON>& entry : entries) {
        if (entry)
            rewards.push_back(makeShared<MissionReward>(*entry));
    }
}

void Mission::parseObjectives(const List<Shared<JSON>>& entries)
{
    for (const Shared<JSON>& entry : entries) {
        // Null entries are skipped, so positions in `objectives` can differ from those in the
        // JSON.
        if (!entry)
            continue;
        const Shared<Objective> objective = createObjective(*entry);
        objectives.push_back(objective);
        if (!objective->game.empty())
            gameObjectives[objective->game].push_back(objective);
    }
}

} // namespace casino
