/*
 * Places copies of a template sample in a row and lists the pictures that a robust dialog must
 * download. Callers clone the sample once per item, fill the copies, lay them out and then drop
 * the sample. The order of the listed paths is a contract, since dialogs later fetch the textures
 * by index.
 */
#include "features/campaigns/RobustChallengesRow.h"

#include "features/campaigns/MissionReward.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotResourceMap.h"

#include <cmath>

namespace casino {

Ref<SceneObject> RobustChallengesRow::cloneSample(const Ref<SceneObject>& sample)
{
    const Ref<SceneObject> copy = instantiate(sample, sample->transform()->parent());
    copy->setActive(true);
    copy->transform()->setLocalPosition(sample->transform()->localPosition());
    copy->transform()->setLocalScale({1, 1, 1});
    return copy;
}

// For a sample at -300, two items land at -100 and 100, and three at -150, 0 and 150. A negative x
// gives a row centred on zero; at x = 0 all items would coincide.
float RobustChallengesRow::positionInRow(float sampleX, int index, int count)
{
    return sampleX + 2 * std::abs(sampleX) * static_cast<float>(index + 1) / static_cast<float>(count + 1);
}

void RobustChallengesRow::layOut(const List<Ref<SceneObject>>& items, const Ref<SceneObject>& sample)
{
    const Vec3 start = sample->transform()->localPosition();
    for (int i = 0; i < items.count(); ++i)
        items[i]->transform()->setLocalPosition({positionInRow(start.x, i, items.count()), start.y, start.z});
}

bool RobustChallengesRow::hasPicture(const std::string& gameKey)
{
    return !gameKey.empty() && LobbyGame::find(gameKey);
}

std::optional<List<std::string>> RobustChallengesRow::texturePaths(const std::string& background,
    const List<std::string>& gameKeys, const List<Shared<MissionReward>>& rewards, bool shouldSkipMissing)
{
    List<std::string> keys = gameKeys;
    for (const Shared<MissionReward>& reward : rewards) {
        if (reward->type == MissionReward::GAME_UNLOCK)
            keys.push_back(reward->game);
    }
    List<std::string> paths = {background};
    // Repeated keys are kept, so a machine named by two goals fills two positions, one for each
    // block that draws it.
    for (const std::string& key : keys) {
        const Shared<LobbyGame> game = key.empty() ? nullptr : LobbyGame::find(key);
        if (key.empty())
            logError("Robust Challenges: " + key + "doesn't exist!!!");
        else if (!game)
            logError("Game " + key + " doesn't exist!");
        if (game)
            paths.push_back(SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName));
        else if (!shouldSkipMissing)
            return std::nullopt;
    }
    return paths;
}

} // namespace casino
