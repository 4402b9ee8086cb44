#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page that changes the player: credits, experience, VIP points, the level, unlocked games and
/// the subscription. Grants go to the server and are made in the client at once.
class DevGUIMenuPlayer : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

    /// What the level jump asks for: the typed target, kept between the next level and the highest.
    static int jumpTarget(int typed, int level, int maxLevel);

    std::string addCredits = "100";
    std::string addXP = "100";
    std::string jumpToLevel;
    std::string addVIPPoints = "100";
    std::string unlockGame;
    std::string subEndDateDays = "0";

protected:
    void drawGuts() override;

private:
    void drawGrants();
    void drawLevel();
    void drawUnlocks();
    void drawSubscription();
};

} // namespace casino
