#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The texts of a dialog that the server words, such as a campaign's for one state of a mission.
class DialogData {
public:
    explicit DialogData(const Shared<JSON>& data = nullptr) { parse(data); }

    void parse(const Shared<JSON>& data);

    std::string titleText;
    std::string description;
    std::string backgroundImageURL;
    std::string buttonText;
    std::string buttonPath;
};

} // namespace casino
