#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page that sends a fake gifted free-spins game to any player, and makes one accepted coin gift
/// use up the whole allowance.
class DevGUIMenuFakeGifts : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

    static inline std::string fakeGiftQid;
    static inline std::string fakeGiftDesignator;
    static inline std::string fakeGiftBonusGame;
    /// Read by the inbox in debug mode.
    static inline bool subtractAllCoinGiftsOnAccept = false;

protected:
    void drawGuts() override;
};

/// The developer panel's page of the identities that the app holds for the player.
class DevGUIMenuIdentities : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

/// The developer panel's page of the maker's other apps that are installed.
class DevGUIMenuGameNetwork : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

/// The developer panel's page of the version of the machines' data.
class DevGUIMenuInformation : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
