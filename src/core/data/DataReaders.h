#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// What the game does with the documents that Data takes in. Core keeps them and notes that they came; the game hands
/// their sections to its features and the services, which lie above core. The game's start-up (app/startup) answers
/// these as the program starts; unanswered, a document is kept but not read further.
struct DataReaders {
    /// Just before the configuration file is read.
    static inline void (*configurationOpening)() = nullptr;
    /// Once loadConfig has applied the configuration to Data.
    static inline void (*configurationRead)(const Shared<JSON>& config) = nullptr;
    /// The basic data, once the session's clock has started from it. It needs the live data.
    static inline void (*basicDataRead)(const Shared<JSON>& data) = nullptr;
    /// The login data, each time that it comes.
    static inline void (*loginDataRead)(const Shared<JSON>& data) = nullptr;
};

} // namespace casino
