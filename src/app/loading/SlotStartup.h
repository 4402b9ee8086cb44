#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Dict;

/// Creates, in the game scene, the machine or the gifted bonus that is on top of the game stack.
class SlotStartup : public RuxoCoroutineBehaviour {
public:
    static inline Ref<SceneObject> controllerObject;

protected:
    void onCreate() override;

private:
    static void loadSuccessCallback(std::string assetName, Value slotInstance, Shared<Dict> data);
    static void loadFailCallback(std::string assetName, Shared<Dict> data);
    static void reportDownloadError(const std::string& stage, const std::string& assetName);

    /// The way back to the lobby is barred for as long as the loading screen is up.
    static void giveUp(const std::string& title, const std::string& message);
    static void loadFailDialogCallback(Shared<Dict> args);
    static std::string shortenedAssetName(const std::string& assetName);
};

} // namespace casino
