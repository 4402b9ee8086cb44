#pragma once

#include "core/Prelude.h"
#include "lobby/data/LobbyInfo.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Texture;
} // namespace platform

namespace casino {

class Dict;
class LobbyGame;
class LobbyOptionButton;
class LobbyOptionButtonActive;
class Pinned;
class SlotResourceData;

/// One entry of a lobby: a machine, a call to action or a filler.
class LobbyOption : public Counted {
public:
    enum class Type { GAME, COMING_SOON, VIP_COMING_SOON, VIP_EARLY_ACCESS_COMING_SOON, ACTION };

    static constexpr const char* VIP_COMING_SOON_IMAGE_PATH = "lobby_options/misc_jxt/coming_soon_vip_1X2.jpg";
    static constexpr int MIN_VIP_CABINETS_JXT = 4;
    static constexpr int FILLER_SORT_ORDER = 9999999;
    static constexpr int DEFAULT_MIN_SPIN_COUNT = 50;

    /// Builds the three lobbies from the layout file.
    static void populateAll(const OrderedMap<std::string, Shared<SlotResourceData>>& map);

    static void resetStaticClassData();

    /// The game's option in the main lobby or the VIP room.
    static Shared<LobbyOption> activeGameOption(const Shared<LobbyGame>& game);
    static Shared<LobbyOption> activeGameOption(const std::string& gameKey);
    static Shared<LobbyOption> activeGameOptionInLobby(const Shared<LobbyGame>& game, LobbyInfo::Type whichLobby);

    /// Makes a button outside the lobby show a machine's tile.
    static Routine setupStandaloneCabinet(
        Ref<LobbyOptionButtonActive> optionButton, Shared<LobbyGame> gameInfo, Shared<LobbyOption> option = nullptr);
    static int sortByUnlock(const Shared<LobbyOption>& a, const Shared<LobbyOption>& b);
    static int sortVIPOptions(const Shared<LobbyOption>& a, const Shared<LobbyOption>& b);
    static int sortPinned(const Shared<LobbyOption>& a, const Shared<LobbyOption>& b);
    int sortOrderUnlock() const;
    int sortOrderVIP() const;
    int sortOrderPinned() const;
    int sortOrderSpinCount() const;
    bool isProgressive1X2() const;
    bool isGiantProgressive1X2() const;
    bool isMysteryGift1X2() const;
    bool isBigSlice1X2() const;
    /// The tile that leads to the themed lobby.
    bool isThemedLobbyPortal() const { return type == Type::ACTION && action == "voz_lobby"; }

    /// The same entry, without its place and its images.
    Shared<LobbyOption> copy() const;
    static bool acceptsTaps();
    void click();
    Routine loadImages();
    /// A load of its pictures has begun and has neither ended nor been stopped.
    bool isLoadingImages() const { return imageLoadsUnderWay > 0; }
    /// Some of these options still load the pictures of the tiles that show them.
    static bool anyLoadingImages(const List<Shared<LobbyOption>>& options);
    /// Waits, at most that long, until none of these options loads its pictures any more: a lobby that shows its
    /// tiles only then shows no tile black.
    static Routine untilImagesLoaded(List<Shared<LobbyOption>> options, float mostSeconds);
    void optionTextureLoaded(Shared<Texture> texture, Shared<Dict> data);
    void refreshButton();

    static inline std::string freePreviewLocalizationKey;
    static inline std::string baseUrl;
    static inline std::string dataVersion = "0";
    static inline int minSpinCountSorting = DEFAULT_MIN_SPIN_COUNT;

    std::string name;
    Type type = Type::GAME;
    Shared<LobbyGame> game;
    std::string action;
    std::string imageFilename;
    Shared<Pinned> pinned;
    bool isNormal = false;
    bool isPinned = false;
    Shared<Texture> bitmap;
    Shared<Texture> pinnedBitmap;
    int sortOrder = 0;
    Ref<SceneObject> panel;
    Ref<LobbyOptionButton> button;
    std::string localizedText;

private:
    struct ImagesUnderWay;

    bool isPinnedGame1X2() const;
    void launchGame();

    int imageLoadsUnderWay = 0;
};

} // namespace casino
