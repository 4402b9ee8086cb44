/*
 * Declares the shared-jackpot announcement, whose chosen game is held per class rather than per
 * dialog.
 */
#pragma once

#include "features/dailybonus/notices/NoticeDialog.h"

namespace casino {

class LobbyGame;
class LobbyOptionButtonMultiProgressive;

/// Announces the machine whose jackpots several games share, with its lobby cabinet.
class MultiProgressiveMOTD : public NoticeDialog {
public:
    static constexpr const char* DIALOG_TYPE = "motd_multiprogressive_jackpot";
    static constexpr const char* BACKGROUND_IMAGE = "misc_dialogs/JXT/multi_progressive_announce_bg.png";

    static void describe(Description<MultiProgressiveMOTD>& type);
    static void showDialog(const std::string& motdKey);
    static void resetStaticClassData();

    void init() override;

    Ref<LobbyOptionButtonMultiProgressive> multiprogressiveCabinet;

    // Written by showDialog and read by init, so an opening dialog uses the game found by the
    // latest call. Null after a failed lookup or a reset.
    static inline Shared<LobbyGame> gameInfo;
    static inline std::string gameKey;
};

} // namespace casino
