#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The legal page of a licensed game's pay table.
class PaytableCopyright : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableCopyright>& type);

protected:
    void onStart() override;

private:
    Ref<RichText> titleLabel;
    Ref<RichText> bodyLabel;
};

} // namespace casino
