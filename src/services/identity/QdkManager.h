#pragma once

#include "sdk/services/ServiceSession.h"
#include "services/startup/IDependencyInitializer.h"

#include <memory>

namespace sdk {
class IAuthFlow;
class ITrackService;
class Packages;
} // namespace sdk

namespace casino {

/// Configures the SDK at start-up, and holds the player's session with the service back end for the whole game.
class QdkManager : public Counted, public IDependencyInitializer {
public:
    static Shared<QdkManager> Instance();
    /// The gateway's address as it was before start-up.
    static const std::string& VELK_URL();

    List<std::string> GetDependencies() const override { return {"ClientVersionCheck"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "QdkManager"; }

    void Initialize();
    void Initialize(const std::string& appId, const std::string& fbAppId, const std::string& deviceName = "iphone",
        const std::string& localeCode = "en_US");

    /// Null until a login has produced one.
    const sdk::SessionPtr& Qsession() const { return session; }
    void setQsession(sdk::SessionPtr value);
    bool IsReady() const { return session != nullptr; }
    const std::string& Qid() const { return qid; }
    const std::string& VelkToken() const { return velkToken; }
    std::string GetPlayerId() const;
    static std::string AppId();
    static std::string FbAppId();

    std::shared_ptr<sdk::ITrackService> QTrack();
    void setQTrack(std::shared_ptr<sdk::ITrackService> service) { trackService = std::move(service); }
    /// For an operation that needs the session and has come before it.
    static void HandleNotReady(const std::string& msg);

    static inline bool IsInitialized = false;
    std::string PlayerId;
    Ref<sdk::Packages> Qdk;
    std::shared_ptr<sdk::IAuthFlow> AuthFlow;

private:
    Ref<InitializationManager> initMgr;
    sdk::SessionPtr session;
    std::string qid;
    std::string velkToken;
    std::shared_ptr<sdk::ITrackService> trackService;
};

} // namespace casino
