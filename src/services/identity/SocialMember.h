#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Routine.h"

namespace platform {
class Renderer;
class Texture;
} // namespace platform

namespace casino {

/// The player, or someone whom the player knows. Friends live in the static lists for the whole session.
class SocialMember : public Counted {
public:
    virtual ~SocialMember() = default;

    virtual std::string fullName() const { return firstName; }
    virtual std::string firstNameLastInitial() const { return firstName; }
    virtual Routine requestName() { return {}; }
    /// Whether this is a member of the social network, a FacebookMember, whom a push notification can reach.
    virtual bool isFacebookMember() const { return false; }

    std::string anonymousName() const;
    /// "Anonymous#1234": the last four characters of the maker id.
    std::string anonymousNonFriendName() const;

    /// None until the picture has been downloaded.
    Shared<Texture> image() const { return isImageReady() ? _image : nullptr; }
    bool isImageReady() const { return static_cast<bool>(_image); }
    /// Downloads the picture once; a failed download is tried again at the next request.
    Routine requestPic();
    /// Downloads the picture first where needed, on the shared runner, so that it completes for the next widget.
    Routine setPicOnRenderer(Ref<Renderer> renderer);
    /// Each renderer gets a material of its own, so that those that shared one no longer do.
    void applyTextureToRenderer(const Shared<Texture>& tex, const Ref<Renderer>& renderer) const;

    /// By either index, or the player's own member.
    static Shared<SocialMember> find(const std::string& id);
    static Shared<SocialMember> findByQId(const std::string& qid);
    static List<std::string> getqIds(const List<Shared<SocialMember>>& members);
    static List<int64_t> getLongqIds(const List<Shared<SocialMember>>& members);
    /// The friends who play come first, then the others fill the rest.
    static void getRandomFriends(int numFriends, List<Shared<SocialMember>>& friendList);

    /// Ascending credits: the richest last. A comparator for the standard sorts.
    static bool sortCredits(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    static int sortCreditsReverse(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    static int sortCreditsDesc(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    static int sortXpDesc(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    static int sortLastName(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    // The friend selector's tabs: by the server's rank, then by last name.
    static int sortAllFriendsRanking(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    static int sortLikesGamesRanking(const Shared<SocialMember>& a, const Shared<SocialMember>& b);
    static int sortGameFriendsRanking(const Shared<SocialMember>& a, const Shared<SocialMember>& b);

    /// Stores a member under its ids; the first one stored under an id keeps it.
    static bool indexById(const Shared<SocialMember>& member);
    static bool indexByQId(const Shared<SocialMember>& member);
    /// Lists the player's own member first among the friends who play, and indexes it; `idLabel` names its network.
    static void addPlayer(const Shared<SocialMember>& member, const std::string& idLabel);

    static void resetStaticClassData();

    int64_t xp = 0;
    int64_t credits = 0;
    int experienceLevel = 1;
    int vipLevel = 0;
    int mfsAllFriendsSortRank = 0;
    int mfsLikesGamesSortRank = 0;
    int mfsGameFriendsSortRank = 0;
    std::string id;
    std::string qId;
    std::string firstName;
    std::string lastName;
    std::string imageURL;
    std::string playedGame;
    bool isUser = false;
    bool isChecked = false;
    /// Nothing sets it: it chooses the default picture of a friend widget.
    bool isFemale = true;
    bool likesGames = false;
    bool canSendCredits = false;
    bool canSendBonus = false;
    bool canSendInvite = false;
    bool canAskForCredits = false;
    bool canSendCharms = false;
    bool isGamePlayer = false;
    int questCollectibles = 0;
    bool didFailNameRequest = false;
    Shared<Texture> _image;

    static inline bool isFriendsPopulated = false;
    static inline List<Shared<SocialMember>> allFriends;
    static inline List<Shared<SocialMember>> friendPlayers;
    static inline List<Shared<SocialMember>> friendsNonPlayers;
    static inline List<Shared<SocialMember>> friendPlayersAndMe;

private:
    static inline OrderedMap<std::string, Shared<SocialMember>> _allIndexed;
    static inline OrderedMap<std::string, Shared<SocialMember>> _allIndexedByQId;
};

} // namespace casino
