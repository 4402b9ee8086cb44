#include "platform/device/GameServices.h"

#include "platform/base/DataNode.h"

#include <algorithm>

namespace platform {

void GameServices::signIn(Completion done)
{
    account.signIn({}, [done](const NetworkReply&) { done(current().isSignedIn()); });
}

void GameServices::sendAuthToken(std::string objectName, std::string method, const std::string& callbackId) const
{
    DataNode message = DataNode::object({{"callbackId", callbackId}});
    if (account.token)
        message["data"] = account.token->text;
    else
        message["error"] = "Nobody is signed in.";
    DeviceBridge::sendMessage(std::move(objectName), std::move(method), message.toText());
}

void GameServices::loadAchievements(Delegate<void(List<Achievement>)> done) const
{
    DeviceBridge::post([done, loaded = isWorking() ? achievements.values() : List<Achievement>()] { done(loaded); });
}

void GameServices::reportProgress(const std::string& id, double percent, Completion done)
{
    if (isWorking() && percent >= achievements.valueOr(id).percentCompleted)
        achievements.set(id, {id, std::min(percent, completePercent), percent >= completePercent});
    answer(done);
}

void GameServices::loadScores(const std::string& leaderboard, Delegate<void(List<Score>)> done) const
{
    DeviceBridge::post(
        [done, loaded = isWorking() ? leaderboards.valueOr(leaderboard) : List<Score>()] { done(loaded); });
}

void GameServices::reportScore(const std::string& leaderboard, int64_t value, Completion done)
{
    if (isWorking()) {
        List<Score>& scores = leaderboards[leaderboard];
        std::erase_if(scores, [&](const Score& score) { return score.userId == userId(); });
        scores.push_back({userId(), value});
    }
    answer(done);
}

void GameServices::answer(const Completion& done) const
{
    if (done)
        DeviceBridge::post([done, isAccepted = isWorking()] { done(isAccepted); });
}

} // namespace platform
