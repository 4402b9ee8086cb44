#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// Opens the game with a piece of music played once, and then lets the game's own music follow it.
class PlayOneShotMusicOnAwakeModule : public SlotModule {
public:
    static void describe(Description<PlayOneShotMusicOnAwakeModule>& type);

    float musicDelay = 0;
    std::string musicKey = "freespinintro";
    std::string musicToQueue = "freespin";

protected:
    void onCreate() override;

private:
    Routine playMusic();
};

} // namespace casino
