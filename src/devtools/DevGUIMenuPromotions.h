#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

/// The developer panel's page that shows a message of the day by key, clears the seen marks and tells why one is not
/// shown.
class DevGUIMenuMOTD : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

    static inline std::string motdKey;

protected:
    void drawGuts() override;
};

/// The developer panel's page of push and local notifications.
class DevGUIMenuNotifs : public DevGUIMenu {
public:
    DevGUIMenuNotifs();

    /// Kept in a stored setting, so that the target survives restarts.
    void SaveQid(const std::string& newQid);
    static void resetStaticClassData() {}

    std::string qid;

protected:
    void drawGuts() override;
};

/// The developer panel's page of the rate-the-app prompt.
class DevGUIMenuRateMe : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

/// The developer panel's page of the starter pack and why it would show by itself or not.
class DevGUIMenuStarterPack : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

/// The developer panel's page of the targeted sales.
class DevGUIMenuBRAQSale : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

/// The developer panel's page of toasters and fake jackpot notices.
class DevGUIMenuToaster : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
