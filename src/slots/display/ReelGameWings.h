#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

/// The two side panels of a machine's background, for screens wider than its art.
class ReelGameWings : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<ReelGameWings>& type);

    Ref<MeshRenderer> leftMeshFilter;
    Ref<MeshRenderer> rightMeshFilter;

protected:
    void onCreate() override;
    void update() override;

    virtual bool isBigWin() const { return false; }
};

} // namespace casino
