#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class SlotLicense;

/// The pages of one game's pay table. Its lists run in parallel.
class PaytableDialogIndex : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PaytableDialogIndex>& type);

    /// Builds the list for the current game: symbols, a page for each bonus game, and the legal page if it is licensed.
    void initInfo();
    /// The licence whose legal page a game shows: its own, or its group's.
    static Shared<SlotLicense> licenseOf(const std::string& gameKey);

    List<Ref<SceneObject>> pages;
    List<std::string> titleKeys;
    /// For a bonus page, the number of its first bonus game.
    List<int> typeOffset;
    std::string copyrightTitleLoc;
    std::string copyrightBodyLoc;

private:
    void addPage(const std::string& name, const std::string& titleKey, int offset);
};

} // namespace casino
