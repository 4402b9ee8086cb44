#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Scales its object so that a camera of orthographic size 1 sees `manualHeight` units from bottom to top.
class UiRoot : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<UiRoot>& type);

    int manualHeight = 1536;

protected:
    void onCreate() override { update(); }
    void update() override;
    int updateOrder() const override { return -30; }
};

} // namespace platform
