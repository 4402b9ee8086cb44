#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class SkippableWait;
class SundayComicBonus;

/// A stage of the comic progressive that the controller switches on: it knows the controller, whose next stage it
/// starts when it is done, and keeps the wait between its reveals that one tap cuts short.
class SundayComicStage : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SundayComicStage>& type);

    Ref<SundayComicBonus> comicBonus;
    Shared<SkippableWait> revealWait;

protected:
    void onCreate() override;
    void onEnable() override;
    /// Readies the stage the first time that it shows, not again when it is shown once more.
    virtual void onFirstActivation() = 0;

private:
    bool wasActivated = false;
};

} // namespace casino
