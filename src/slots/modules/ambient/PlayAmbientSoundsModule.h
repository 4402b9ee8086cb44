#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/SlotModule.h"

#include <optional>

namespace casino {

/// Plays an ambient sound every few seconds, at random, waiting for each to end before the next wait begins.
class PlayAmbientSoundsModule : public SlotModule {
public:
    static void describe(Description<PlayAmbientSoundsModule>& type);

    virtual Routine soundCallback();

protected:
    void onCreate() override;
    void update() override;

    float minInterval = 1.5f;
    float maxInterval = 4;
    std::string ambientSoundName;
    std::optional<CoroutineRepeater> ambientSoundController;
};

} // namespace casino
