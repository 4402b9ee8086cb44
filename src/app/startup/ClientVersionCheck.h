#pragma once

#include "services/startup/IDependencyInitializer.h"

namespace casino {

class Dict;

/// Stops start-up for good, with an update dialog, when the server no longer takes this build.
class ClientVersionCheck : public Counted, public IDependencyInitializer {
public:
    static Shared<ClientVersionCheck> Instance();

    List<std::string> GetDependencies() const override { return {"BasicInfoLoader"}; }
    void Initialize(InitializationManager& mgr) override;
    std::string description() const override { return "ClientVersionCheck"; }

    static bool hasRequireVersion();
    /// Takes the last answer, or none for the first showing.
    static void showUpdateDialog(const Shared<Dict>& answerArgs);
};

} // namespace casino
