#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
}

namespace casino {

/// The pay-table page of what a machine's base game does beside its line pays: a sentence for each of its features,
/// as its data tells them. A machine with any has a page list of its own, with this page after the symbols.
class PaytableFeatureList : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableFeatureList>& type);

    static constexpr const char* TITLE_KEY = "paytable_features_title";

protected:
    void onStart() override;

private:
    Ref<RichText> title;
    Ref<RichText> rows;
};

} // namespace casino
