/*
 * The static texts and lists of Glb get their storage and starting values here. Those without a
 * value start empty. Static objects of different source files have no fixed order of construction
 * between them, so the initialiser of a static object elsewhere must not count on these values.
 */
#include "app/Glb.h"

namespace casino {

// Defined here so that the many files that include the header do not each compile their construction.

std::string Glb::stageName;
std::string Glb::appNamespace;
std::string Glb::appId;
std::string Glb::appDomain;
std::string Glb::dataUrl;
std::string Glb::requestUrl;
std::string Glb::ogObjectBaseUrl;
std::string Glb::statsUrl;
std::string Glb::loginUrl;
std::string Glb::minClientVersion;
std::string Glb::clientSocialURL;
std::string Glb::MOTD_KEY;
std::string Glb::pqnSlotsClientAppstoreURL;
List<std::string> Glb::devicesForceReloadOnResume;
std::string Glb::NEED_CREDITS_DEFAULT_PACKAGE = "coin_package_25";
std::string Glb::STARTER_PACK_DEFAULT_PACKAGE;
// The braces fill the list in this order, which is the order that code walking the list will meet.
List<std::string> Glb::BUY_PAGE_DEFAULT_PACKAGES = {
    "coin_package_2", "coin_package_5", "coin_package_25", "coin_package_50", "coin_package_75", "coin_package_100"};
std::string Glb::DYNAMIC_MOTD_JSON_STRING;
std::string Glb::CHECK_PAYMENT;
std::string Glb::HELP_LINK_FORUM = "https://lucky-reels.example/forum";
std::string Glb::HELP_LINK_TERMS = "https://lucky-reels.example/terms";
std::string Glb::HELP_LINK_PRIVACY = "https://lucky-reels.example/privacy";
std::string Glb::FACEBOOK_LINK_APPLICATIONS = "https://social.example/settings/applications";
// This list and the next stay empty until readGlobalArrays has run.
List<Shared<JSON>> Glb::popcornSalePackages;
List<Shared<JSON>> Glb::progressiveJackpots;
std::string Glb::EARLY_ACCESS_WAGER_SET;

} // namespace casino
