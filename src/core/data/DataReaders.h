#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// What the game does with the documents that Data takes in. Core keeps them and notes that they came; the game hands
/// their sections to its features and the services, which lie above core. The game's start-up defines these
/// (app/startup/DataConfig.cpp, DataBasic.cpp and DataLogin.cpp), so a program without it does not link.
struct DataReaders {
    /// Just before the configuration file is read.
    static void configurationOpening();
    /// Once loadConfig has applied the configuration to Data.
    static void configurationRead(const Shared<JSON>& config);
    /// The basic data, once the session's clock has started from it. It needs the live data.
    static void basicDataRead(const Shared<JSON>& data);
    /// The login data, each time that it comes.
    static void loginDataRead(const Shared<JSON>& data);
};

} // namespace casino
