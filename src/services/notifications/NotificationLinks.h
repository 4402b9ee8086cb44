#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace casino {

/// What the notifications ask of the game: the prompt that offered the reward for turning them on, the inbox and the
/// lobby's machines, which live above this floor and define these (dialogs/prompts/EnablePNPromptDialog.cpp,
/// features/inbox/InboxItem.cpp and lobby/data/LobbyGame.cpp), so a program without them does not link.
struct NotificationLinks {
    /// EnablePNPromptDialog::announceIncentive(): tells the player what the reward paid as it lands.
    static void announceIncentiveCredits(int64_t amount);
    /// The number of the inbox's items, which the badge shows.
    static int inboxCount();
    /// The name that the lobby shows for the machine with that key, or nothing when the lobby has no such machine.
    static std::optional<std::string> gameName(const std::string& gameKey);
};

} // namespace casino
