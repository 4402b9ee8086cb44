#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"

namespace casino {

/// One jackpot of the crusher bonus: how many of its coins are needed and found, where they go, and what it pays.
class CrusherGameInfo : public Counted {
public:
    CrusherGameInfo(std::string key, int threshold, int count, std::string progressiveName, std::string label,
        List<Ref<SceneObject>> pipReference, Ref<SceneObject> valueBar, int64_t basePayoutCredits);

    std::string key;
    int threshold = 0;
    int count = 0;
    std::string progressiveName;
    std::string label;
    List<Ref<SceneObject>> pipReference;
    int64_t progressiveAmount = 0;
    Ref<SceneObject> valueBar;
    Vec3 originalBarPos;
    int64_t basePayoutCredits = 0;
};

} // namespace casino
