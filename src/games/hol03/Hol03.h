#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

class SlotReel;

/// The Valentine machine's base game. When the server names cells to turn, one arrow after another flies at them and
/// each hit cell becomes the symbol named for it; on a spin that also wins a bonus the arrows wait until the bonus has
/// been played and the spin's other wins are shown.
class Hol03 : public SlotBaseGame {
public:
    static constexpr float TIME_BEFORE_ARROWS_FIRED = 0.25f;
    static constexpr float TIME_BETWEEN_ARROWS = 0.25f;
    static constexpr float TIME_FOR_ARROW_TO_TRAVEL = 0.75f;
    static constexpr float TIME_FOR_WILD_TO_CHANGE = 1.2f;
    static constexpr float TIME_AFTER_ARROWS_FIRED = 0.5f;
    static constexpr const char* FIRE_ARROW = "TWFireArrow";
    static constexpr const char* ARROW_MUTATION = "trigger_replace_multi";
    /// The reels from this one on are shot at from the other side.
    static constexpr int FIRST_MIRRORED_REEL = 3;
    static constexpr int FORCED_TIER = 442;
    static constexpr float ARROW_LIFETIME = 1.5f;

    static void describe(Description<Hol03>& type);

    void reelsStoppedCallback() override;
    void showNonBonusOutcomes() override;
    void touchKey(KeyCode keyCode) override;

    Routine doArrowWilds();
    Routine fireArrow(int row, int column, std::string targetName, List<Shared<SlotReel>> reelArray);

    Ref<SceneObject> arrowTemplate;
    Ref<SceneObject> arrowInstance;
    ForcedOutcomeTable _arrowWildForcedOutcomes;
    ForcedOutcomeTable _arrowWildAndFreeSpinForcedOutcomes;

protected:
    void onCreate() override;

private:
    /// Whether the spin's first mutation is the arrows' own; a spin of another kind goes on as any spin does.
    bool firstMutationIsArrows() const;
    bool hasMutations() const;
};

} // namespace casino
