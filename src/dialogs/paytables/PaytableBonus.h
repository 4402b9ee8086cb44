#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

class Dict;

/// One bonus game on a pay-table page: its picture, name and description.
class PaytableBonus : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableBonus>& type);

    static constexpr const char* PAYTABLE_IMAGE_POSTFIX = "_paytable";

    void init(const std::string& gameKey, const std::string& bonusGameKey);
    void hide();

private:
    void gamePicLoaded(std::string filename, Value texObject, Shared<Dict> data);
    void gamePicFailed(std::string filename, Shared<Dict> data);

    Ref<TextureWidget> icon;
    Ref<RichText> title;
    Ref<RichText> description;
};

} // namespace casino
