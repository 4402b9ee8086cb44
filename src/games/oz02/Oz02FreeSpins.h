#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

class Oz02TopIcon;

/// The hourglass machine's free spins. Each crystal ball shows a symbol that then stays wild to the end of the free
/// spins: a flying monkey carries it from the ball to its icon on the top bar before the reels stop.
class Oz02FreeSpins : public FreeSpinGame {
public:
    static constexpr float FLY_IN_DURATION = 2.0f;
    static constexpr float FLY_UP_DURATION = 1.5f;
    static constexpr float FLY_OFF_DURATION = 0.5f;
    static constexpr float PICK_UP_DURATION = 0.25f;
    static constexpr float FLY_UP_SCALE = 115.0f;
    static constexpr float TIME_BEFORE_STARTING_BALL_ANIMATION = 2.0f;
    static constexpr float TIME_CRYSTAL_BALL_ANIMATION_BASE_TIME = 8.0f;
    static constexpr float TIME_CRYSTAL_BALL_ANIMATION_DESIRED_TIME = 2.0f;
    static constexpr const char* CRYSTAL_BALL_WHIRL_IN = "symbol_whirl";
    static constexpr const char* WILD_ROLL_UP = "roll_wild";
    static constexpr const char* REMOVE_BALL = "disperse_ball";
    static constexpr const char* SYMBOL_MESH = "OZ02_FreeSpin_CrystalBall_symbol_mesh";
    static constexpr const char* WILD_MESH = "OZ02_FreeSpin_CrystalBall_Wild_mesh";
    static constexpr const char* WILD_SHEEN_MESH = "OZ02_FreeSpin_CrystalBall_Wild_sheen_mesh";
    static constexpr const char* PICKUP_CLIP = "Pickup";
    /// Two frames on the hidden layer give a fresh copy time to settle before it is seen.
    static constexpr int HIDDEN_LAYER = 31;
    static constexpr int CARRIED_LAYER = 8;
    static constexpr float LOOK_AT_Z_IN_FLIGHT = -140;
    static constexpr float FLY_OFF_HEIGHT = 220;

    static void describe(Description<Oz02FreeSpins>& type);

    void initFreespins() override;
    Routine preReelsStopSpinning() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    Routine doWilds();
    void updateMonkeyPosition(float normalizedPosition);
    /// The icon and top point of a symbol by the number after its first letter ("M3" is 2), or -1 when the bar has
    /// no icon of that number.
    int topIconIndexOf(const std::string& symbol) const;

    Ref<SceneObject> crystalBallTemplate;
    Ref<SceneObject> monkey;
    Ref<Transform> monkeySymbolParent;
    Ref<SceneObject> monkeyLookAt;
    List<Ref<Oz02TopIcon>> topIcons;
    List<Ref<Transform>> flyPathPoints;
    List<Ref<Transform>> flyTopPoints;
    std::string mutationTarget;
    bool doWildReplacement = false;
    List<std::string> activeWilds;
    float lookAtZStart = 0;
    Vec3 monkeyScale = Vec3::one();

private:
    List<Vec3> flyPath() const;
};

} // namespace casino
