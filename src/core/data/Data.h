#pragma once

#include "core/Prelude.h"
#include "core/data/SpecialWinSurfacing.h"

namespace casino {

class JSON;
class LiveData;
class QRuntime;

/// Where the configuration and the server's basic, global and login data enter the app and are handed to their owners.
class Data {
public:
    /// What a configuration value reads while it is missing.
    static constexpr const char* NOT_CONFIGURED = "none";

    /// The configuration resource, loaded on first use; null when it is missing.
    static Shared<JSON> configJSON();
    static std::string getConfigFilePath();
    static void loadConfig();

    static void setQRuntime(Shared<JSON> data);
    static void setLiveData(Shared<JSON> data);
    /// Needs the live data. This and setLoginData hand their sections to the game's features through DataReaders,
    /// which the game's start-up answers.
    static void setBasicData(Shared<JSON> data);
    /// These two apply their document once a session.
    static void setGlobalData(Shared<JSON> data);
    static void setLoginData(Shared<JSON> data);

    /// Draws whether a logging switch is on, at a rate of `level` in 10,000.
    static bool getSampling(const std::string& description, int level);

    /// Each reads "constants.<jsonName>", and leaves the target alone when that is missing.
    static void setConstant(float& target, const Shared<JSON>& jsonData, const std::string& jsonName);
    static void setConstant(int& target, const Shared<JSON>& jsonData, const std::string& jsonName);
    static void setConstant(int64_t& target, const Shared<JSON>& jsonData, const std::string& jsonName);
    static void setConstant(bool& target, const Shared<JSON>& jsonData, const std::string& jsonName);
    static void setConstant(SpecialWinSurfacing& target, const Shared<JSON>& jsonData, const std::string& jsonName);
    static void setConstant(std::string& target, const Shared<JSON>& jsonData, const std::string& jsonName);
    /// Likewise for "init.<jsonName>".
    static void setInit(std::string& target, const Shared<JSON>& jsonData, const std::string& jsonName);

    /// Reports a problem with the server's data: in a dialog in debug mode, else in the log.
    static void showIssue(const std::string& message, bool shouldShowDialogInEditor = false);

    /// Once on, this stays on across starts, and switches debugMode on too.
    static bool debugEconomy();
    static void setDebugEconomy(bool enabled);

    static void resetStaticClassData();

    static inline bool isBasicDataSet = false;
    static inline bool isGlobalDataSet = false;
    static inline bool isPlayerDataSet = false;
    static inline Shared<QRuntime> qrtn;
    static inline Shared<LiveData> liveData;
    /// The whole login document.
    static inline Shared<JSON> login;

    static inline std::string overrideQid = NOT_CONFIGURED;
    static inline std::string basicDataUrl = NOT_CONFIGURED;
    static inline std::string serverUrl = NOT_CONFIGURED;
    static inline std::string qAppId = NOT_CONFIGURED;
    static inline std::string fbAppId = NOT_CONFIGURED;
    static inline bool debugMode = false;
    /// Set from the command line: debug mode whatever the configuration says.
    static inline bool isDebugModeForced = false;
    static inline bool showNonProductionReadyGames = false;
    static inline bool IsSandbox = false;
};

} // namespace casino
