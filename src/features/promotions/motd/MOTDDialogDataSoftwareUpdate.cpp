/*
 * Decides whether the software update prompt is due and explains a refusal. It compares the
 * Android version in the device's system string with the prompt's minimum, part by part.
 */
#include "features/promotions/motd/MOTDKinds.h"

#include "dialogs/prompts/SoftwareUpdateDialog.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"
#include "services/experiments/ExperimentWrapper.h"

#include <sstream>

namespace casino {

namespace {

constexpr const char* LOAD_COUNT = "softwareUpdateCount";
constexpr const char* VIEW_COUNT = "softwareUpdateViewCount";

List<std::string> split(const std::string& text, char separator)
{
    List<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// Reads the leading digits, so "19a" gives 19; text without a number, or one too large, gives 0.
int64_t number(const std::string& text)
{
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::string MOTDDialogDataSoftwareUpdate::noShowReason() const
{
    std::string reason = MOTDDialogData::noShowReason();
    if (!ExperimentWrapper::SoftwareUpdateDialog::isInExperiment())
        reason += "Not in SoftwareUpdateDialog experiment.\n";
    if (!isValidViewCheckCount())
        reason += "Have shown the dialog before, and it has not been 3 loads yet, or we have shown it three times.\n";
    if (!isNewerVersionAvailable())
        reason += "Already using the latest version.\n";
    return reason;
}

void MOTDDialogDataSoftwareUpdate::show()
{
    SoftwareUpdateDialog::showDialog(keyName);
}

// With one view stored, loads of 0, 1 and 2 are refused and the next call passes. Without a view
// it passes at once.
bool MOTDDialogDataSoftwareUpdate::isValidViewCheckCount() const
{
    const int loads = Settings::getInt(LOAD_COUNT, 0);
    const int views = Settings::getInt(VIEW_COUNT, 0);
    if (views <= 3 && (loads > 2 || views < 1))
        return true;
    // A refused call stores one more load, so asking noShowReason also moves the count.
    Settings::setInt(LOAD_COUNT, loads + 1);
    return false;
}

// The string needs at least four words, such as "Android OS 9 / x". With a minimum of "10" that
// one answers true; other systems answer false.
bool MOTDDialogDataSoftwareUpdate::isNewerVersionAvailable() const
{
    const List<std::string> parts = split(Device::facts().operatingSystem, ' ');
    return parts.count() > 3 && parts[0] == "Android" && parts[1] == "OS"
        && compareVersion(parts[2], SoftwareUpdateDialog::minVersion) < 0;
}

// Parts compare as numbers: "4.10" against "4.9" gives 1, though as text "10" sorts before "9".
// Parts beyond the shorter version are not compared.
int MOTDDialogDataSoftwareUpdate::compareVersion(const std::string& versionOne, const std::string& versionTwo)
{
    const List<std::string> one = split(versionOne, '.');
    const List<std::string> two = split(versionTwo, '.');
    for (int i = 0; i < std::min(one.count(), two.count()); ++i) {
        if (one[i] == two[i])
            continue;
        const int64_t first = number(one[i]);
        const int64_t second = number(two[i]);
        return first < second ? -1 : first > second ? 1 : 0;
    }
    return 0;
}

} // namespace casino
