#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

/// Announces the themed lobby's campaign and leads to it.
class DuvaVuVuMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "voz_new_motd";

    static void describe(Description<DuvaVuVuMOTD>& type);

    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}
    void playClicked();
    void closeClicked();

protected:
    void update() override;
};

} // namespace casino
