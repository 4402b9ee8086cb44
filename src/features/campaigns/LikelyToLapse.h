/*
 * Declares one reengagement event as an object that holds its own progress, timer and lobby and
 * spin panel pieces, plus static functions that work without the caller holding it. The private
 * static `current` joins the two halves: `instance` and `chosenGameKey` read it, and a null there
 * means that no event is running. Callers should therefore be ready for an empty answer from
 * either of them.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/Event.h"
#include "platform/base/Value.h"
#include "platform/scene/SceneObject.h"

#include <array>

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class Dict;
class GameTimer;
class JSON;
class LTLLobbySelectInfo;
class LobbyOptionButtonActive;
class UIMeterWidget;

/// The event for players who are likely to stop playing: they pick any machine, spin it a number of times, perhaps
/// against the clock, and the server gives them a mystery gift when they reach the target.
class LikelyToLapse : public Counted {
public:
    static constexpr const char* LTL_LOGIN_DATA_KEY = "ltl_reengagement";
    static constexpr const char* LTL_GAME_SELECT_ACTION = "ltl_reengagement_game_select";
    static constexpr const char* LTL_MYSTERYGIFT_OUTCOME_EVENT = "ltl_reengagement_outcome";
    static constexpr const char* LTL_CHALLENGE_OVER_SHOWN_ACTION = "ltl_reengagement_over_shown";
    static constexpr const char* LTL_BUNDLE_KEY = "likely_to_lapse";
    // Ends in a slash, so a template name can be appended to it directly.
    static constexpr const char* LTL_TEMPLATE_DIR = "Features/LikelyToLapse/Templates/";
    static constexpr const char* LTL_SPIN_ICON_PATHNAME = "Likely To Lapse SpinPanel Icon";
    // The engine adds "(Clone)" to the name of an object made from a template. This text has to
    // stay LTL_LOBBY_GAME_SELECT_NAME plus that suffix, and the progress icon's pair below follows
    // the same rule, so change both names of a pair together.
    static constexpr const char* LTL_LOBBY_GAME_SELECT_CLONE_NAME = "LikelyToLapse Lobby Machine Select(Clone)";
    static constexpr const char* LTL_LOBBY_PROGRESS_ICON_CLONE_NAME = "LikelyToLapse Lobby Progress Icon(Clone)";
    static constexpr const char* LTL_LOBBY_SELECT_INFO_NAME = "LikelyToLapse Lobby Select Info";
    static constexpr const char* LTL_LOBBY_GAME_SELECT_NAME = "LikelyToLapse Lobby Machine Select";
    static constexpr const char* LTL_LOBBY_PROGRESS_ICON_NAME = "LikelyToLapse Lobby Progress Icon";
    // The same text as the name of the routine `checkForLTLExpiration`. The compiler does not tie
    // a string to a method, so a rename has to touch both.
    static constexpr const char* EXPIRATION_ROUTINE = "checkForLTLExpiration";

    explicit LikelyToLapse(const Shared<JSON>& data);

    static bool isActive();
    static bool isGameLTLUnlocked(const std::string& key);
    static bool isInGameSelectionMode();
    static bool lobbyIconFooterEnabled(const std::string& key);
    static std::string getLTLBundleDefaultResourcePath();
    static void SetProgressMeterState(
        const Ref<UIMeterWidget>& meter, const Ref<platform::RichText>& label, bool bShowSpinsDescription);
    // The two load callbacks are static and so carry no event object of their own. By the time a
    // load ends, `current` may hold a different event from when it began, or none.
    static void lobbyBundleLoadSuccess(std::string assetPath, Value loaded, Shared<Dict> data);
    static void lobbyBundleLoadFailure(std::string assetPath, Shared<Dict> data);
    static void resetStaticClassData();

    // Hands out a shared pointer, so a caller that keeps it also keeps the event alive after
    // `current` has moved on. Test it for null before use.
    static Shared<LikelyToLapse> instance() { return current; }
    /// The chosen machine, or empty without an event or a choice.
    static std::string chosenGameKey() { return current ? current->gameKey : std::string(); }
    /// Whether the machine being played is the chosen one.
    static bool isPlayingChosenGame();
    /// Makes the spin panel's icon under its anchor, or hands back the one there; null without an event.
    static Ref<SceneObject> loadInGameIconTemplate(const Ref<SceneObject>& anchor);

    void addLtlTimerExpiredEvent(platform::Event<Shared<LikelyToLapse>>::Listener listener);
    void removeLtlTimerExpiredEvent(const platform::Event<Shared<LikelyToLapse>>::Listener& listener);

    void loadLobbySelectInfoTemplate();
    void addGameSelectToLobbyOption(const Ref<SceneObject>& lobbyOption);
    void addLTLProgressIconToLobbyOption(const Ref<SceneObject>& lobbyOption);
    void deleteMachineSelectTemplate(const Ref<SceneObject>& lobbyOption);
    void releaseLoadedTemplates(bool doSelectionTemplatesOnly);

    void setSelectedGame(const Ref<LobbyOptionButtonActive>& button);
    void unselectCurrentlySelectedGame();
    void enableSelectedStateVisuals(const Ref<LobbyOptionButtonActive>& button, bool doEnable);
    void finalizeGameSelectionAndPlayGame();

    void incrementSpinProgress();
    void processGiftOutcomeEvent(Shared<JSON> data);
    void startMysteryGift(Shared<Dict> args);
    void returnToLobby(Shared<Dict> args);
    bool isLTLGameLocked() const;
    void notifyChallengeOverShown();

    Shared<GameTimer> timer;
    // Empty stands for no choice, since `chosenGameKey` passes this text on as it is.
    std::string gameKey;
    // Zero until a target is set, so check it before dividing progress by it.
    int spinTarget = 0;
    int spinProgress = 0;
    bool isLTLOver = false;
    bool isSlotGameSelected = false;
    int64_t initialBet = 0;

    Ref<SceneObject> lobbyGameOptionSelectTemplate;
    Ref<SceneObject> lobbyLTLProgressIconTemplate;
    Ref<SceneObject> inGameIconTemplate;
    Ref<SceneObject> lobbySelectInfoTemplate;
    Ref<LTLLobbySelectInfo> lobbySelectInfo;
    // Fractions of one rather than percents, in rising order: of 40 spins they are 10, 20 and 30.
    std::array<float, 3> milestonePercents{0.25f, 0.5f, 0.75f};
    platform::Event<Shared<LikelyToLapse>> ltlTimerExpiredEvent;

private:
    // Owns the running event for the static functions. Being inline, it is one object shared by
    // all the files that include this header.
    static inline Shared<LikelyToLapse> current;

    void startExpirationCheck();
    Routine checkForLTLExpiration();
    static Ref<SceneObject> loadTemplate(const std::string& templateName);
    // The field comes in as a mutable reference, so the method can fill whichever template member
    // the caller names.
    Ref<SceneObject> instantiateTemplate(
        const std::string& templateName, Ref<SceneObject>& templateField, const Ref<SceneObject>& parent);
};

} // namespace casino
