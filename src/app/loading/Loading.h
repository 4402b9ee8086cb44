#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The loading screen.
class Loading : public RuxoCoroutineBehaviour {
public:
    // TODO(loading): show the screen. Until then these members answer as an inactive feature would.
    enum class LoadingTransactionTarget { NONE, LOBBY_LOGIN, LOBBY, GAME };
    enum class LoadingTransactionResult { NONE, SUCCESS, FAIL };
    static Held<Loading> instance() { return nullptr; }
    static bool isLoading() { return false; }
    static void show(LoadingTransactionTarget loadingTarget) {}
    static void hide(LoadingTransactionResult result, GenericDelegate callback = {}) {}
    void setStageLabel(const std::string& text) {}
    bool isLoggingIn = false;
};

} // namespace casino
