/*
 * Declares the state shared by everything that deals with the lobby layout: its version and
 * address, the early access machine with its least level, and the time range of the sneak preview.
 * All of it is static, so one layout is held at a time and no object is made.
 */
#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;
class JSON;
class LobbyGame;

/// Fetches the lobby layout file, which says what each lobby shows and in which order.
class LoLa {
public:
    static constexpr int MAX_RECENTLY_SEEN_GAMES = 3;
    static constexpr const char* LOLA_VERSION_EXPERIMENT_NAME = "lola_versioning";
    static constexpr const char* S3_DATA_RESPONSE_KEY = "lola_data";
    static constexpr int DEFAULT_EARLY_ACCESS_LEVEL = 4;

    static Routine getDataFromS3();
    static void markNewGameSeen(const Shared<LobbyGame>& game);
    static bool isSneakPreviewOpen();
    static void resetStaticClassData();

    static inline std::string earlyAccessGameKey;
    // Holds 4 until other code assigns a level.
    static inline int earlyAccessMinLevel = DEFAULT_EARLY_ACCESS_LEVEL;
    static inline Shared<GameTimerRange> sneakPreviewTimeRange;
    static inline std::string version;
    static inline std::string versionUrl;

private:
    static void read(const Shared<JSON>& data);
};

} // namespace casino
