#pragma once

#include "core/Prelude.h"
#include "media/bundles/AssetDelegates.h"
#include "platform/scene/Component.h"

namespace platform {
class AssetBundle;
class BundleRequest;
} // namespace platform

namespace casino {

class AssetBundleMapping;
class Dict;

/// Fetches one bundle for the AssetBundleManager, and answers the requests that waited for it.
class AssetBundleDownloader : public Component {
public:
    static constexpr float FIRST_STALL_TIMEOUT = 10;
    static constexpr float MAX_STALL_TIMEOUT = 30;
    static constexpr float STALL_TIMEOUT_INCREMENT = 10;
    /// Shared by all downloads: a line that has stalled once is given more time for the rest of the run.
    static inline float STALL_TIMEOUT = FIRST_STALL_TIMEOUT;

    static void increaseStallTimeout();
    void startDownload();
    void pause();

    /// The waiting requests are dropped unanswered.
    void cancelDownload();

    /// Lets the queue start it again, along with the downloads that it cannot finish without.
    void resume();
    void addNotify(
        std::string resourcePath, AssetLoadDelegate successCallback, AssetFailDelegate failCallback, Shared<Dict> data);
    void notifyCallersThatResourceIsReady();

    bool canStart() const { return !downloadStarted && !isDone && !failed && !cancelled && !paused; }
    bool isWaitingOnDependencies() const;
    float loadProgress() const;

    /// To be asked once a frame, since it compares the progress with that of the last call.
    bool isStalled();

    bool stallTimerOn() const { return stallTimer.has_value(); }
    void setStallTimerOn(bool on);
    std::string getResponseHeaders() const;

    std::string bundleName;
    std::string bundleUrl;
    Shared<AssetBundleMapping> assetBundleMapping;
    bool downloadStarted = false;
    bool isDone = false;
    bool failed = false;
    bool cancelled = false;
    /// After an error or a stall, until the player asks for another try.
    bool paused = false;
    Shared<BundleRequest> www;
    Shared<AssetBundle> bundle;
    bool keepLoaded = false;
    List<Ref<AssetBundleDownloader>> dependsOn;
    List<Ref<AssetBundleDownloader>> referencedBy;

private:
    struct DownloadResponse {
        std::string resourcePath;
        AssetLoadDelegate successCallback;
        AssetFailDelegate failCallback;
        Shared<Dict> data;
    };

    Routine downloadAssetBundle(std::string url, int version);
    void loadShippedCopy();
    void takeBundle(const std::string& url);
    void indexBundle(const std::string& url);
    void fail(const std::string& url, const std::string& reason);

    /// The routine goes with its request, so that it cannot mark a later try as failed.
    void abandonTry();
    void logOutcome() const;
    void answer(const DownloadResponse& response) const;

    List<DownloadResponse> downloadResponses;
    float timeStarted = 0;
    int tryCount = 0;
    int bundleVersion = 0;
    float lastProgress = 0;
    /// When the progress stopped moving.
    std::optional<float> stallTimer;
};

} // namespace casino
