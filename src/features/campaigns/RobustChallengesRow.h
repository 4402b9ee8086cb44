#pragma once

#include "core/Prelude.h"

#include <optional>

namespace casino {

class MissionReward;

/// What the robust dialogs share in laying out their goal blocks and prize icons, and in fetching their pictures.
class RobustChallengesRow {
public:
    /// A copy of the sample, active, beside it under the same parent, at unit scale.
    static Ref<SceneObject> cloneSample(const Ref<SceneObject>& sample);
    /// Spreads the copies evenly across the row that the sample marks the left end of: x + 2|x|(i+1)/(n+1).
    static void layOut(const List<Ref<SceneObject>>& items, const Ref<SceneObject>& sample);
    static float positionInRow(float sampleX, int index, int count);

    /// The background, then each machine's lobby picture, then each unlocked machine's. With `shouldSkipMissing`, a
    /// machine that the lobby does not know is left out; otherwise it makes the whole list none.
    static std::optional<List<std::string>> texturePaths(const std::string& background,
        const List<std::string>& gameKeys, const List<Shared<MissionReward>>& rewards, bool shouldSkipMissing);
    /// Whether a machine has a picture among the textures.
    static bool hasPicture(const std::string& gameKey);
};

} // namespace casino
