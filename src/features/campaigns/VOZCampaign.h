#pragma once

#include "features/campaigns/ChallengeCampaign.h"
#include "platform/base/OrderedMap.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

class LoLaLobby;

/// The campaign of the themed lobby: three tiers of missions, each ending on a jackpot, whose games open one by one.
class VOZCampaign : public ChallengeCampaign {
public:
    static constexpr int NUM_TIERS = 3;

    void init(const JSON& data) override;
    void onProgressUpdate(const Shared<JSON>& response) override;
    /// The themed lobby shows no notice when its campaign is lost.
    void onCampaignLost(const Shared<JSON>& response) override {}
    bool isActive() const override;
    std::string notActiveReason() const override;

    /// Whether one of the themed lobby's games may be played now.
    bool isGameUnlocked(const std::string& gameKey) const;
    /// Checks once that the themed lobby's data holds every game of the campaign.
    static bool validateLobby(const Shared<LoLaLobby>& vozLobby);
    /// The portal opens once the player's level reaches the campaign's.
    bool isPortalUnlocked() const;
    /// Where in the themed lobby the player should look first.
    int currentRelativeIndex() const;
    /// The tier that the current mission belongs to, 1 to 3.
    int tier() const;
    /// The jackpot of the current tier; 0 without a campaign.
    static int64_t currentJackpot();
    /// Whether the themed lobby exists at all: a campaign was created and is enabled.
    static bool hasActiveInstance();
    static void resetStaticClassData();

    /// -1 before the lobby check, 0 when the lobby lacks a game of the campaign, 1 when it holds them all.
    static inline int validatedLobby = -1;
    static inline int& unlockLevel = ExperimentWrapper::VOZChallenges::unlockLevel;
    static inline OrderedMap<std::string, int64_t> tierCredits;

protected:
    Shared<Mission> createMission(const JSON& data) override;
    void showCampaignComplete(const Shared<JSON>& completion) override;
    void showMissionComplete(const Shared<JSON>& completion) override;
    void showTypeComplete(const Shared<JSON>& completion) override;
    void updateUI(Shared<Dict> args) override;
    void unlockChallengeGame() override;

private:
    void onTypeComplete(Shared<Dict> args);
    void showAchievements(const Shared<JSON>& completion, bool didCompleteAll);
};

} // namespace casino
