#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// The love week's requests: the day's data, an address to upload a screenshot to, and word that the player shared.
class PlayerLoveWeekAction : public ServerAction {
public:
    static constexpr const char* GET_PLAYER_LOVE_WEEK_DATA = "get_player_love_data";
    static constexpr const char* GET_PLAYER_LOVE_WEEK_UPLOAD_URL = "get_player_love_upload_url";
    static constexpr const char* PLAYER_LOVE_WEEK_INCREMENT_SHARE_COUNT = "increment_player_love_share_count";

    PlayerLoveWeekAction(ActionPriority priority, std::string type);

    static void getPlayerLoveWeekData();
    static void getPlayerLoveWeekUploadUrl();
    static void incrementShareCount();

    /// Made on first use, and dropped by a game reset.
    static const PropertyTable& propertiesLookup();
    static void resetStaticClassData();

private:
    void appendSpecificJSON(std::string& builder) const override;

    static inline std::optional<PropertyTable> properties;
};

} // namespace casino
