/*
 * Builds the table of dialog types and answers lookups by key. populateAll() reads a single table,
 * which gatherDialogTypes() joins from the rows of the files under dialogs/, and each row's
 * DialogType enters itself into the shared map. Lookups fill the table on demand; templates are
 * loaded later, on first use. A theme rewrites the template path in place, so it has to be applied
 * before the template is loaded.
 */
#include "dialogs/DialogType.h"

#include "core/json/JSON.h"
#include "media/edition/SkuResources.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "ui/MobileUIUtil.h"

namespace casino {

namespace {

constexpr const char* tablePath = "Data/Dialog Types";
constexpr const char* rowsKey = "dialog_types";

/// The table has no file of its own: each feature keeps its rows in one under dialogs/.
std::optional<DataNode> gatherDialogTypes(const std::string& path)
{
    if (path != tablePath)
        return std::nullopt;

    DataNode rows = DataNode::array();
    // Rows keep the order in which the files are listed, which decides the winner when two share a
    // key.
    for (const std::string& file : Resources::listData("dialogs"))
        rows.items().append(Resources::data(file)->get(rowsKey).items());
    return DataNode::object({{rowsKey, rows}});
}

void forgetDialogTypes()
{
    // Emptying the map also lets populateAll() load the table again.
    DialogType::all.clear();
}

// Case does not matter: "bounce" is looked up as BOUNCE. Empty or unknown text logs a warning and
// gives the fallback.
template <typename E>
E valueFromText(const std::string& text, const char* warningPrefix, E fallback)
{
    const std::string name = toUpper(text);
    const std::optional<E> value = enumFromName<E>(name);
    if (!value)
        logWarning(warningPrefix + name);
    return value.value_or(fallback);
}

} // namespace

REGISTER_RESOURCE_PROVIDER(gatherDialogTypes);
REGISTER_SHUTDOWN(forgetDialogTypes);

DialogType::DialogType(const Shared<JSON>& row)
    : key(row->getString("key_name"))
    , leadsToPurchase(row->getBool("is_purchase_dialog"))
    , bundled(row->getBool("is_bundled"))
    , machineWords(row->getBool("shows_machine_words"))
    , arrivalPrompt(row->getBool("is_arrival_prompt"))
{
    if (MobileUIUtil::isSmallMobile())
        templatePath = row->getString("small_device_template");
    // Reached with an empty path on larger devices, and on small ones when the row names no
    // template for them.
    if (templatePath.empty())
        templatePath = row->getString("template");

    if (const Shared<JSON> animation = row->getJSON("animation"))
        readAnimation(*animation);

    // The first row with a key stays in force. A later one is not entered, so nothing keeps it
    // alive once populateAll() moves on.
    if (all.contains(key))
        logError(formatText("Duplicate dialog type detected: {0}, Dialog Types.txt needs fixing", key));
    else
        all.add(key, this);
}

void DialogType::readAnimation(const JSON& animation)
{
    // From here the getters take every value from this type and none from Dialog's defaults. A row
    // may leave out the times, which then stay at 0.25 s, but should name each position, scale and
    // ease to avoid the warning.
    hasCustomAnim = true;
    animInTime = animation.getFloat("in_time", animInTime);
    animOutTime = animation.getFloat("out_time", animOutTime);
    animInPos = getAnimPosFromText(animation.getString("in_position"));
    animInScale = getAnimScaleFromText(animation.getString("in_scale"));
    animInEase = getAnimEaseFromText(animation.getString("in_ease"));
    animOutPos = getAnimPosFromText(animation.getString("out_position"));
    animOutScale = getAnimScaleFromText(animation.getString("out_scale"));
    animOutEase = getAnimEaseFromText(animation.getString("out_ease"));
}

void DialogType::populateAll()
{
    // A failed load leaves the map empty, so the next lookup tries again.
    if (!all.empty())
        return;

    const std::optional<std::string> text = SkuResources::loadSkuSpecificResourceText(tablePath);
    if (!text) {
        logError("Could not find Dialog Types in Resources.");
        return;
    }
    const Shared<JSON> table = JSON::parse(*text);
    if (!table->isValid()) {
        logError("Dialog Types JSON is invalid!");
        return;
    }
    // The result can be dropped because the constructor puts the type into the map.
    for (const Shared<JSON>& row : table->getJsonArray(rowsKey))
        makeShared<DialogType>(row);
}

bool DialogType::exists(const std::string& keyName)
{
    // A failure early in start-up needs its dialog before the basic data has begun to load.
    populateAll();
    return all.contains(keyName);
}

Shared<DialogType> DialogType::find(const std::string& keyName, const std::string&)
{
    if (!exists(keyName))
        logError("DialogType not found for key: " + keyName);
    // An unknown key gives null, so callers have to test the result.
    return all.valueOr(keyName);
}

std::string DialogType::resourcePath() const
{
    // Without the parentheses the + would bind to the second root alone, and a bundled type would
    // lose its template path.
    return (bundled ? BUNDLED_TEMPLATE_ROOT_PATH : DIALOG_TEMPLATE_ROOT_PATH) + templatePath;
}

Ref<SceneObject> DialogType::dialogTemplate()
{
    // A failure is not remembered: the next call tries to load again, and logs again if that fails
    // too.
    if (!_template)
        _template = SkuResources::loadSkuSpecificResourceTemplate(resourcePath());
    if (!_template)
        logError(formatText("DialogType -- template getter -- attempted to load the template from path {0} and failed, "
                            "template was bundled: {1}",
            resourcePath(), bundled));
    return _template;
}

void DialogType::releaseTemplate()
{
    // While this reference is set, dialogTemplate() returns it and loads nothing.
    _template = nullptr;
    Templates::unload(resourcePath());
    Resources::forget(resourcePath());
}

void DialogType::setThemePath(const std::string& skinName)
{
    // With the skin "Gold", "Promo/{0}/Promo" becomes "Promo/Gold/Promo". No placeholder is left,
    // so another call changes nothing.
    templatePath = replaceAll(templatePath, "{0}", skinName);
}

void DialogType::applyTheme(const Shared<Dict>& args)
{
    // Missing arguments and a missing theme both give an empty name, which leaves the placeholder
    // open for a later theme.
    const std::string theme = args ? args->getWithDefault(D::THEME, "") : "";
    if (!theme.empty())
        setThemePath(theme);
}

Dialog::AnimPos DialogType::getAnimPosFromText(const std::string& text)
{
    return valueFromText(text, "Invalid anim position text in Dialog Type: ", Dialog::AnimPos::TOP);
}

Dialog::AnimScale DialogType::getAnimScaleFromText(const std::string& text)
{
    return valueFromText(text, "Invalid anim scale text in Dialog Type: ", Dialog::AnimScale::FULL);
}

Dialog::AnimEase DialogType::getAnimEaseFromText(const std::string& text)
{
    return valueFromText(text, "Invalid anim ease text in Dialog Type: ", Dialog::AnimEase::BACK);
}

} // namespace casino
