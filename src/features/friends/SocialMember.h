#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The player, or someone whom the player knows.
class SocialMember : public Counted {
public:
    // TODO(friends): identity, pictures and the lists of members.
    int64_t xp = 0;
    int64_t credits = 0;
    int experienceLevel = 1;

    // TODO(friends): the rest of the profile. Until then these members answer as an inactive feature would.
    std::string fullName() const { return {}; }
    Routine setPicOnRenderer(Ref<Renderer> renderer) { return {}; }
    std::string id;
    std::string firstName;
    /// Where the member's picture is, when it is known apart from the profile.
    std::string pictureUrl;
    std::string qId;
    // TODO(friends): the VIP level and gender of the member's profile.
    int vipLevel = 0;
    bool isFemale = false;
    static inline bool isFriendsPopulated = false;
    static inline List<Shared<SocialMember>> friendPlayersAndMe;
    /// Ascending credits: the richest last.
    static bool sortCredits(const Shared<SocialMember>& a, const Shared<SocialMember>& b)
    {
        return a->credits < b->credits;
    }
    // TODO(friends): whether the member is the player.
    bool isUser = false;
    static int sortCreditsReverse(const Shared<SocialMember>& a, const Shared<SocialMember>& b) { return 0; }
    static inline List<Shared<SocialMember>> friendPlayers;
    // TODO(friends): what the player may still send this member today, and every member that the game knows.
    bool canSendCredits = true;
    bool canSendBonus = true;
    bool canAskForCredits = true;
    static Shared<SocialMember> find(const std::string& id)
    {
        for (const Shared<SocialMember>& member : friendPlayers) {
            if (member->id == id)
                return member;
        }
        return nullptr;
    }
    // TODO(friends): look through every member that the game knows, not only the friends who play.
    static Shared<SocialMember> findByQId(const std::string& qid)
    {
        for (const Shared<SocialMember>& member : friendPlayers) {
            if (member->qId == qid)
                return member;
        }
        return nullptr;
    }
};

} // namespace casino
