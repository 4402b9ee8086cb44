#pragma once

#include "dialogs/toasters/Toaster.h"

namespace casino {

/// Queues toasters and shows one at a time: not during loading, over a dialog or just after start-up.
class ToasterManager : public RuxoCoroutineBehaviour {
public:
    static constexpr float STARTUP_TOASTER_DELAY_TIME = 6;

    static void describe(Description<ToasterManager>& type);
    static Held<ToasterManager> instance();

    static void addToaster(
        ToasterType type, Shared<Dict> args = nullptr, Ref<SceneObject> spawner = nullptr, float delayTime = 0);
    /// A line of text that names credits as they land, while the top bar counts them up: the text of the key, whose
    /// one argument is the credits as the player reads them.
    static void announceCredits(const char* textKey, int64_t credits);
    /// Toasters that are on screen stay.
    static void removeOfType(ToasterType type);
    static void toasterClosed(const Ref<Toaster>& toaster);
    static Ref<Transform> getTweenTarget(ToasterTarget target);

    static bool isPaused();
    static void setPaused(bool paused);
    /// Whether the player wants to hear of other players' jackpots. It is a stored setting.
    static bool isPlayerAlertsOn();
    static void setPlayerAlertsOn(bool on);

    void loadTemplates();
    Ref<Toaster> createToaster(const Shared<ProtoToaster>& proto, const Ref<Transform>& parent);

    List<Shared<ProtoToaster>> queue;
    List<Ref<Toaster>> activeToasters;

protected:
    void onCreate() override;

private:
    void startPopping();
    Routine popToasters();
    bool isScreenFree() const;

    /// By ToasterTarget.
    List<Ref<Transform>> toasterTweenTargets;
    Ref<Transform> toasterParentObject;
    Shared<GameTimer> startupDelayTimer;
    OrderedMap<ToasterType, Ref<SceneObject>> toasterTemplates;
    bool areTemplatesLoaded = false;
    bool _isPaused = false;
    bool isPopping = false;
};

} // namespace casino
