#pragma once

#include "platform/base/OrderedMap.h"
#include "services/startup/IDependencyInitializer.h"

namespace casino {

/// Keeps the link that the app was opened with until the lobby is up, and then does what it asks.
class URLStartupManager : public Counted, public IDependencyInitializer {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    static Shared<URLStartupManager> Instance();

    List<std::string> GetDependencies() const override { return {}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "URLStartupManager"; }

    void checkUrl();
    void pauseHandler(bool paused);

    /// The key and value pairs of an unescaped link's path, and then of its query.
    static Parameters parametersOf(const std::string& url);

private:
    static void checkForLaunchData();
    void parsePlayerPrefURL();
    void processActions();
    static void logVisitURL(const Parameters& parameters);

    Parameters actionParams;
    std::string oldURL;
};

} // namespace casino
