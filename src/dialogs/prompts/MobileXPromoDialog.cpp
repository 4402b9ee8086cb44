/*
 * Advertises another app picked by a promotion key, from which the names of the picture, the texts
 * and the live-data address are built. isEnabled tells whether the offer applies to this player.
 * showDialog passes the key along in the dialog's arguments, and init reads it back for the texts
 * and for a later tap on download. The package id map and openStorePage also serve
 * XPromoPQNSlotsUnlockDialog.
 */
#include "dialogs/prompts/MobileXPromoDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "media/text/Localize.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/net/ExternalLinks.h"
#include "platform/render/Renderer.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "services/AppsManager.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

REGISTER_COMPONENT(MobileXPromoDialog, DialogBase);

REGISTER_RESET(MobileXPromoDialog);

void MobileXPromoDialog::describe(Description<MobileXPromoDialog>& type)
{
    type.method("downloadClicked", &MobileXPromoDialog::downloadClicked)
        .method("closeClicked", &MobileXPromoDialog::closeClicked)
        .field("creativeTexture", &MobileXPromoDialog::creativeTexture)
        .field("titleLabel", &MobileXPromoDialog::titleLabel)
        .field("descriptionLabel", &MobileXPromoDialog::descriptionLabel);
}

// Builds a new map from the config at each call, so a caller may keep or change its copy freely.
OrderedMap<std::string, std::string> MobileXPromoDialog::xpromoAppIdMap()
{
    const Shared<const DataNode> settings = Resources::data("Config/promoted_apps");
    OrderedMap<std::string, std::string> ids;
    for (const auto& [key, id] : settings->members())
        ids.set(key, id.asString());
    return ids;
}

bool MobileXPromoDialog::isEnabled(const std::string& xPromoKey)
{
    const std::string packageId = xpromoAppIdMap().valueOr(xPromoKey);
    // A key whose id is empty counts as not installed, and then only the experiment and the
    // persona flag decide.
    const bool isInstalled = !packageId.empty() && AppsManager::isBundleIdInstalled(packageId);
    return ExperimentWrapper::MobileToMobileXPromo::isInExperiment() && isInBraqPersona && !isInstalled;
}

std::string MobileXPromoDialog::carouselImagePath(const std::string& xPromoKey)
{
    // No key gives no path. Otherwise the key and the experiment's variant choose the picture:
    // "abc" with variant 2 gives "lobby_carousel/xpromo/abc_2_CarouselBG.jpg".
    if (xPromoKey.empty())
        return {};
    return formatText(
        CAROUSEL_IMAGE_PATH_FORMAT, xPromoKey, ExperimentWrapper::MobileToMobileXPromo::creativeVariant());
}

void MobileXPromoDialog::showDialog(const std::string& xPromoKey)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "mobile_xpromo", formatText(IMAGE_PATH_FORMAT, xPromoKey), Dict::create(D::OPTION, xPromoKey), true);
}

void MobileXPromoDialog::openStorePage(const std::string& address)
{
    if (!address.empty())
        ExternalLinks::open(CommonText::appendQuerystring(address, sdk::QorvexConstantsGame::advertisingTrackSuffix()));
}

void MobileXPromoDialog::init()
{
    countDialog("xpromo", "view", "xpromo_creative");
    // Must come before the texts, whose names are built from the key: "abc" gives
    // "mobile_xpromo_abc_title".
    xPromoKey = dialogArgs->getWithDefault(D::OPTION, "");
    titleLabel->setText(Localize::textTitle(formatText(TITLE_LOC_FORMAT, xPromoKey)));
    descriptionLabel->setText(Localize::textTitle(formatText(DESCRIPTION_LOC_FORMAT, xPromoKey)));
    downloadedTextureToRenderer(creativeTexture, 0);
}

void MobileXPromoDialog::downloadClicked()
{
    countDialog("xpromo", "click", "download");
    Dialog::close(this);

    // The live-data name holds the key in capitals, so "abc" looks up "XPROMO_URL_ABC". Without an
    // entry the address is empty, and the dialog closes without opening a page.
    const std::string address = Data::liveData->getString(formatText(LIVE_DATA_URL_FORMAT, toUpper(xPromoKey)), "");
    const std::string variant = std::to_string(ExperimentWrapper::MobileToMobileXPromo::creativeVariant());
    // A "{0}" in the address becomes the creative variant: with variant 2, "page{0}" turns into
    // "page2". Trimming lets an address of blanks count as empty in openStorePage.
    openStorePage(trim(replaceAll(address, "{0}", variant)));
}

void MobileXPromoDialog::closeClicked()
{
    Dialog::close(this);
    countDialog("xpromo", "click", "close");
}

void MobileXPromoDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &MobileXPromoDialog::checkBackButton});
}

} // namespace casino
