/*
 * Binds named experiments to static readers that the rest of the game calls, such as
 * ExperimentWrapper::AgeGate::ageRequirement(). An alias is enough where only the accessor's own
 * answers are wanted; a struct derives from the accessor and adds typed readers, which hand a
 * variable's name, and sometimes a default, to lookup(). The quoted names are the contract with
 * the data, so a C++ name can change freely while a string cannot. Some structs declare their own
 * isInExperiment(), which hides the accessor's by name, so the answer depends on the type through
 * which it is called. LockedLobby and LobbyGames derive from no accessor.
 */
#pragma once

#include "core/Common.h"
#include "services/experiments/ExperimentAccessors.h"

namespace casino {

class PurchasablePackage;

/// Tells which experiments the player is in, and with what values: one accessor for each experiment.
class ExperimentWrapper {
public:
    static constexpr const char* PLATFORM = "android";

    using BigSlice = IrkaAccessor<"big_slice">;
    using BuyPageProgressive = IrkaAccessor<"buypage_progressive", Caching::UntilFound>;
    using CharmWithPurchase = IrkaAccessor<"charm_with_purchase">;
    using ConfirmMaxBet = IrkaAccessor<"confirm_max_bet">;
    using DailyBonusReducedTime = IrkaAccessor<"reduced_bonus_collection">;
    using DailyChallengeQuest = IrkaAccessor<"quest_daily_challenge">;
    using DelayedCharmRedemption = IrkaAccessor<"delayed_charm_redemption">;
    using DeluxeGames = IrkaAccessor<"deluxe_games">;
    using GiftedSpinsVipMultiplier = IrkaAccessor<"gifted_spins_vip_multiplier">;
    using IncreaseBigSliceChance = IrkaAccessor<"big_slice_increase_chance">;
    using JackpotUnlockGame = IrkaAccessor<"jackpot_unlock_game">;
    using LapsedGameUnlock = IrkaAccessor<"mvlm_game_unlock_lapsers">;
    using LevelUpPassive = IrkaAccessor<"level_up_passive">;
    using LinkedVipNetwork = IrkaAccessor<"linked_vip", Caching::UntilFound>;
    using LocalNotificationHourlyBonus = IrkaAccessor<"local_notification_hourly_bonus">;
    using MigrationGameUnlock = IrkaAccessor<"mobile_game_unlock">;
    using NativeMobileSharing = IrkaAccessor<"mobile_native_sharing">;
    using NeedCreditsThreeOptions = IrkaAccessor<"out_of_coins">;
    using OutOfCoinsPriority = IrkaAccessor<"out_of_coins_sale_priority">;
    using PathToRichesQuest = IrkaAccessor<"quest_path_to_riches">;
    using PushNotificationJackpot = IrkaAccessor<"push_notif_progressive_jackpot">;
    using PushNotificationSoftPrompt = IrkaAccessor<"push_notif_soft_prompt">;
    using RainyDayPercentMore = IrkaAccessor<"rainy_day_percent_more">;
    using RobustChallengesIrka = IrkaAccessor<"challenge_campaigns">;
    using Subscriptions = IrkaAccessor<"subscriptions", Caching::UntilFound>;
    using UnlockAllGames = IrkaAccessor<"unlock_all_games", Caching::UntilFound>;
    using Win10LiveTile = IrkaAccessor<"live_tiles">;

    using CreditSweepstakes = LegacyAccessor<"mvl_coin_sweepstakes", Variants::AboveOne>;
    using InstalledApps = LegacyAccessor<"mvlm_installed_apps", Variants::Two>;
    using MobileIdentity = LegacyAccessor<"mvl_persistent_identity", Variants::Two>;
    using RaceToRichesQuest = LegacyAccessor<"mvlm_quest_race_to_riches", Variants::Two>;
    using SoftwareUpdateDialog = LegacyAccessor<"mvlm_update_kindle", Variants::Two>;
    using UpdatedTOS = LegacyAccessor<"mvl_tos_update_dialog", Variants::AboveOne>;
    using WatchToEarnOld = LegacyAccessor<"mvlm_w2e_on_off", Variants::AboveOne>;
    using XPromoPQNSlotsGameUnlock = LegacyAccessor<"mvlm_xpromo_pqn_slots_gameunlock", Variants::Two>;
    using QadeXPromo = LegacyAccessor<"mvlm_qade_x_promo", Variants::Two>;

    // 21 is the default handed to the lookup, so a gate without a configured age falls back to 21
    // and not to 0, which would let everyone through.
    struct AgeGate : IrkaAccessor<"age_gate", Caching::UntilFound> {
        static int ageRequirement() { return lookup().number("age_requirement", 21); }
    };

    struct BuyPageBooster : IrkaAccessor<"buy_page_booster"> {
        // Sets nothing up itself: it passes on the accessor's answer about whether the player is
        // in.
        static bool init() { return isInExperiment(); }

        /// The window in the server's Unix time, or 0 when either end is not given.
        static int startTimeInSecs();
        // Callers have to test for 0 before comparing with the clock. Taken as a time, 0 is the
        // start of 1970 and would look like a window long past.
        static int endTimeInSecs();

    private:
        static int windowEnd(const char* variable);
    };

    // The art and the numbers are separate flags, so a player can have new art with old numbers or
    // the reverse. Code that draws the page must cope with all four combinations.
    struct BuyPageV2 : IrkaAccessor<"buy_page_v2"> {
        static bool shouldShowNewArt() { return lookup().flag("new_art"); }
        static bool shouldShowNewNumbers() { return lookup().flag("new_numbers"); }
    };

    struct BuyPageVersionThree : IrkaAccessor<"buy_page_v3"> {
        static std::string bannerImage() { return lookup().text("banner_image", "default"); }
    };

    struct BuyUpsellRebuy : IrkaAccessor<"buypage_upsell_rebuy"> {
        // Hides the accessor's function of the same name. The unqualified call in isUpsellIndex()
        // therefore gets this stricter or looser answer, not the accessor's.
        static bool isInExperiment();
        static int numPackages() { return lookup().number("num_packages"); }
        // The bound is inclusive: with num_packages at 2, index 2 qualifies and index 3 does not.
        // Membership is tested first, so the count is not read for a player who is out.
        static bool isUpsellIndex(int index) { return isInExperiment() && numPackages() >= index; }
    };

    struct DailyChallengeQuest2 : IrkaAccessor<"quest_daily_challenge_lite2"> {
        static std::string bigWinMotdText() { return lookup().text("biggest_win_text"); }
        static std::string bigWinMotdFooterText() { return lookup().text("event_motd_footer"); }
    };

    struct Ftue : IrkaAccessor<"ftue"> {
        enum class FtueMode { NONE, AUTO_SELECT, ON_LOAD_SELECT, PLAY_THEN_SELECT };

        // Membership follows from the mode, so the two cannot disagree: NONE means out, and each
        // other mode means in. For that reason currentMode() must not call this function, or the
        // two would call each other without end.
        static bool isInExperiment() { return currentMode() != FtueMode::NONE; }
        static FtueMode currentMode();
    };

    struct HyperEconomy : IrkaAccessor<"hyper_economy"> {
        // Needs both answers, so a show_intro flag left on has no effect for a player outside the
        // experiment.
        static bool isIntroEnabled() { return isInExperiment() && lookup().flag("show_intro"); }
    };

    struct IncentivizedInviteLite : IrkaAccessor<"incentivized_invite_lite"> {
        static int baseIncentiveAmount() { return lookup().number("base_incentive_amount"); }
        static int rewardSchedule() { return lookup().number("reward_schedule"); }
        static int maxCollects() { return lookup().number("max_collects"); }
        static int maxEscalations() { return lookup().number("max_escalations"); }
        static int installsUntilNextEscalation() { return lookup().number("installs_until_next_escalation"); }
        // The result has 64 bits although the base amount is an int, so callers should keep it in
        // an int64_t; storing it in an int could cut off a large amount.
        static int64_t getIncentiveAmountForNextInstall(int numInvites);
    };

    struct IncentivizedPNSignUp : IrkaAccessor<"pn_incentive"> {
        static int value() { return lookup().number("pn_incentive_amount"); }
    };

    struct LikelyToLapseExperiment : IrkaAccessor<"ltl_reengagement"> {
        // The factor of 60 turns minutes into seconds: an event_length of 1440 gives 86400, one
        // day. The product is an int, so lengths above 35791394 minutes do not fit.
        static int eventLengthSeconds() { return lookup().number("event_length") * 60; }
    };

    // Two cases without a configured game are kept apart. When there is no data for the experiment
    // at all, the built-in key is used, so a new player still gets a game. When there is data, its
    // gameKey stands even if it is empty, which lets the server ask for no game.
    struct LoadGameFTUE : IrkaAccessor<"ftue_quick_play", Caching::UntilFound> {
        /// Empty for no game.
        static std::string gameKey() { return experimentData() ? lookup().text("gameKey") : "plimsett01"; }
    };

    struct MobileToMobileXPromo : IrkaAccessor<"xpromo_creative", Caching::UntilFound> {
        // The variant number alone decides: 0 or less is out, 1 or more is in.
        // lookup().isEnabled() is not asked, so switching the experiment off has to show in
        // creative_variant too.
        static bool isInExperiment() { return creativeVariant() > 0; }
        static int creativeVariant() { return lookup().number("creative_variant"); }
    };

    struct PlayerLoveWeek : IrkaAccessor<"player_love_week"> {
        // An enabled experiment without a theme counts as out. Code that has seen true here can
        // therefore rely on a theme name that is not empty.
        static bool isInExperiment() { return lookup().isEnabled() && !themeName().empty(); }
        static std::string themeName() { return lookup().text("theme_name"); }

        /// By day, from 0.
        static List<std::string> eventImages();
    };

    struct PopcornSaleExtraSurfacing : IrkaAccessor<"popcorn_sale_extra_surfacing"> {
        // Handed on unchanged in the hours that the key names. The caller converts it, unlike the
        // cooldown in SegmentedDynamicMOTD, which is already in seconds.
        static int cooldownTime() { return lookup().number("rtl_cooldown_hrs"); }
        static bool shouldShowBuyPageClose() { return lookup().flag("buy_page_close"); }
        static bool shouldShowRTL() { return lookup().flag("return_to_lobby"); }
    };

    struct PopcornVariantTest : IrkaAccessor<"popcorn_asset_test"> {
        static std::string templateName() { return lookup().text("template"); }
        static std::string theme() { return lookup().text("theme"); }
    };

    struct PurchaseMultiplier : IrkaAccessor<"postbuy_purchasemultiplier"> {
        static bool isActiveOnAllPackages() { return lookup().flag("active_on_all_packages"); }
    };

    struct RainyDay : IrkaAccessor<"segmented_rainy_day_fund"> {
        static bool isMaintenanceEnabled() { return lookup().flag("show_maintenance"); }
        static bool shouldShowMaintenance();
        // The old logic needs both answers to be no. A player outside the experiment for whom
        // show_maintenance is on does not get it, and neither does anyone inside.
        static bool shouldUseOldLogic() { return !isInExperiment() && !isMaintenanceEnabled(); }
    };

    // The default of 4 stands twice, once for no experiment data and once for data that lacks
    // cooldown_days. Change both together, or the two cases will give different cooldowns.
    struct RainyDayPurchaseDialogCooldown : IrkaAccessor<"rainy_day_fund_purchase"> {
        /// In days.
        static int cooldown() { return experimentData() ? lookup().number("cooldown_days", 4) : 4; }
    };

    struct SegmentedDynamicMOTD : IrkaAccessor<"segmented_dynamic_motd"> {
        // Enabled is not enough: the message must also be marked for this platform, so one aimed
        // elsewhere leaves the player out here.
        static bool isInExperiment() { return lookup().isEnabled() && isValidForPlatform(); }
        // The key spells the platform out and is not built from PLATFORM, so changing that
        // constant does not change which flag is read.
        static bool isValidForPlatform() { return lookup().flag("show_device_android"); }
        static int uniqueId();
        /// Fills a message of the day's MOTDDialogData from the variables. A template, so that the experiments need not
        /// know the promotions that they feed.
        template <typename MessageData>
        static void setDialogData(MessageData& dialogData)
        {
            // Held by reference, so the fields below are read through one lookup, without asking
            // for it again for each variable.
            ExperimentLookup& variables = lookup();
            dialogData.keyName = variables.text("key_name");
            // The high default puts a message without an index behind those with ordinary small
            // ones wherever messages are sorted upwards.
            dialogData.sortIndex = variables.number("sort_index", 99999);
            dialogData.appearance = variables.text("appearance");
            dialogData.locTitle = variables.text("loc_key_title");
            dialogData.locBodyText = variables.text("loc_key_body_text");
            dialogData.imageBackground = variables.text("background_image");
            dialogData.locAction1 = variables.text("loc_key_action_1_text");
            // This key starts like those of the localised texts, but its value goes into the
            // command that the button runs. The button's label comes from the matching key that
            // ends in _text.
            dialogData.commandAction1 = variables.text("loc_key_action_1_string");
            dialogData.locAction2 = variables.text("loc_key_action_2_text");
            dialogData.commandAction2 = variables.text("loc_key_action_2_string");
            dialogData.shouldShowAppEntry = variables.flag("show_location_entry");
            dialogData.shouldShowVip = variables.flag("show_location_vip");
            dialogData.shouldShowRTL = variables.flag("show_location_rtl");
            dialogData.maxViews = variables.number("max_views");
            // The default keeps the statistics name from being blank when the message brings none.
            dialogData.statName = variables.text("stat_name", "dynamic_motd");
            // The variable counts hours and the field holds seconds: a show_cooldown of 24 becomes
            // 86400.
            dialogData.cooldown = variables.number("show_cooldown") * Common::SECONDS_PER_HOUR;
        }
    };

    struct SneakPreview : IrkaAccessor<"sneak_preview"> {
        static bool isInExperiment();
    };

    struct StarterPackIrka : IrkaAccessor<"starter_pack_increase"> {
        static bool isInExperiment();
        static int bonusPercent() { return lookup().number("starter_pack_coins_bonus_percent"); }
        static int strikethroughAmount() { return lookup().number("starter_pack_strikethrough_amount"); }
        static int countdownTimer() { return lookup().number("starter_pack_countdown_timer"); }
        static int featureCooldown() { return lookup().number("starter_pack_feature_cooldown"); }
        static std::string creditPackageName() { return lookup().text("coin_package"); }
        // creditPackageName() gives just the text of the coin_package variable, while this hands
        // out a package object, so callers that need more than the name should come here.
        static Shared<PurchasablePackage> creditPackage();
        static std::string artPackage() { return lookup().text("dialog_art_package"); }
    };

    struct SuperStreak : IrkaAccessor<"super_streak", Caching::UntilFound> {
        // The default of 1 is neutral: multiplying by it leaves the amount as it was, where 0
        // would wipe it out.
        static float multiplier() { return lookup().real("super_streak_multiplier", 1); }
    };

    struct Tournaments : IrkaAccessor<"tournaments"> {
        /// The shares of the prize for the first three places.
        static List<float> prizePlaceMultipliers();
    };

    struct VIPPhoneDialogSurfacing : IrkaAccessor<"vip_phone_number"> {
        static int coinRewardAmount() { return lookup().number("coin_reward_amount"); }
    };

    struct VOZChallenges : IrkaAccessor<"challenge_voz"> {
        static bool isInExperiment();
        // Asks the lookup at each call, whereas unlockLevel below is a stored number that starts
        // at 0 and keeps its value until something assigns it. The two can differ, so choose
        // deliberately between them.
        static int levelLock() { return lookup().number("level_lock"); }
        /// The level that the experiment last gave for the challenges to unlock at; the campaign reads it as
        /// VOZCampaign::unlockLevel.
        static inline int unlockLevel = 0;
    };

    // The three surface flags each speak for one place in the game and do not call
    // isInExperiment(). A caller that needs membership as well as the place has to ask both.
    struct WatchToEarn : IrkaAccessor<"w2e_main", Caching::UntilFound> {
        static bool isInExperiment();
        static int maxViews() { return lookup().number("max_views"); }
        static int maxAccepts() { return lookup().number("max_accepts"); }
        static bool shouldShowDailyBonusCollect() { return lookup().flag("surface_point_daily_bonus_collect"); }
        static bool shouldShowDailyBonusLobbyButton() { return lookup().flag("surface_point_daily_bonus_lobby"); }
        static bool shouldShowOutOfCredits() { return lookup().flag("surface_point_ooc"); }
    };

    // A fixed answer in the shape of an experiment: callers keep asking for a variant, but no
    // lookup takes place and the result is 3 for every player.
    struct LockedLobby {
        static constexpr int VARIANT_RESOLUTION = 3;
        static int variant() { return VARIANT_RESOLUTION; }
    };

    // The inline answers ignore the key and are the same for every game, even an unknown or empty
    // one: normal, enabled, variant 2 and not high limit. Callers must not take isGameEnabled() as
    // proof that a game exists.
    struct LobbyGames {
        static bool isGameNormal(const std::string& gameKey) { return true; }
        static int getGameVariant(const std::string& gameKey) { return 2; }
        static bool isGameHighLimit(const std::string& gameKey) { return false; }
        static bool isGameEarlyAccess(const std::string& gameKey);
        static bool isGameEnabled(const std::string& gameKey) { return true; }
        static std::string getGameExperimentName(const std::string& gameKey);
    };

    /// Draws the developer panel's page of experiments.
    static void displayVariants(bool active, bool inactive, bool showLobbies, bool isHiRes, const std::string& filter);

    static void resetStaticClassData();

private:
    static void displayLegacyExperiments(
        bool active, bool inactive, bool showLobbies, bool isHiRes, const std::string& filter);
    static void displayVariant(const std::string& experimentName, int variant, bool isHiRes);
    // Takes no active, inactive or lobby choice, so this listing cannot narrow itself by them;
    // just the text filter reaches it.
    static void displayIrkaExperiments(bool isHiRes, const std::string& filter);
};

} // namespace casino
