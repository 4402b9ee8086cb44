#pragma once

#include "core/Prelude.h"
#include "services/identity/SocialMember.h"

namespace casino {

class JSON;

/// A guest, or a player who is known through the social network, or one of the player's friends there.
class FacebookMember : public SocialMember {
public:
    static constexpr const char* BLANK_USER_NAME = "Blank";

    FacebookMember() = default;
    /// Takes the player's names when the maker id is the player's.
    FacebookMember(const std::string& id, const std::string& qId);
    /// A friend from the server's friend list.
    FacebookMember(const Shared<JSON>& member, bool isGamePlayer, bool isInvitableFriend);

    std::string fullName() const override;
    std::string firstNameLastInitial() const override;
    bool isFacebookMember() const override { return true; }
    /// Asks the social network for the names; a failed request is not tried again.
    Routine requestName() override;

    static void createPlayerFacebookMember();
    /// Stores the server's friend list.
    static void populateAll(Shared<JSON> jsonData);
    /// The address of a member's picture; empty while no graph address is set.
    static std::string getImageUrl(const std::string& facebookId);

    /// Where the social network's pictures and names are asked for.
    static inline std::string graphEndpoint;

    static void resetStaticClassData() {}

private:
    bool showsAnonymousName() const;
};

} // namespace casino
