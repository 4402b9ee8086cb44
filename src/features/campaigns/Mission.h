/*
 * Declares a mission whose objectives are reachable both by position and by game, with a
 * completion flag that outlasts changes in progress.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class DialogData;
class JSON;
class LobbyGame;
class MissionReward;
class Objective;

/// One step of a challenge campaign: its objectives, rewards and dialog texts.
class Mission : public Counted {
public:
    void init(const JSON& data);
    Shared<DialogData> getDialogByState(const std::string& state) const;
    void updateObjectiveProgress(int index, int amount);

    /// A mission that is complete stays so.
    bool checkCompletedObjectives();

    // True only if at least one objective names this game; objectives open to any game do not
    // count.
    bool containsGame(const std::string& gameKey) const { return gameObjectives.contains(gameKey); }

    bool isGameObjectivesComplete(const LobbyGame& game) const;
    void complete();
    int numObjectivesCompleted() const;

    std::string rewardTiming;
    List<Shared<Objective>> objectives;
    // Holds the same objects as `objectives`, grouped by game key. An objective without a game is
    // missing here.
    OrderedMap<std::string, List<Shared<Objective>>> gameObjectives;
    List<Shared<MissionReward>> rewards;
    OrderedMap<std::string, Shared<DialogData>> dialogStateData;
    bool isComplete = false;

protected:
    // A subclass overrides this to build its own kind of objective, which `parseObjectives` then
    // stores like any other.
    virtual Shared<Objective> createObjective(const JSON& data);

private:
    void parseDialogs(const Shared<JSON>& dialogs);
    void parseRewards(const List<Shared<JSON>>& entries);
    void parseObjectives(const List<Shared<JSON>>& entries);
};

} // namespace casino
