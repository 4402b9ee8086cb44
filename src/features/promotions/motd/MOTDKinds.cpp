/*
 * Fills the table of messages that have a class of their own, pairing each message key with a new
 * object of its kind. The key is what ties a message to its behaviour, so two keys may lead to the
 * same kind, each with a separate object.
 */
#include "features/promotions/motd/MOTDKinds.h"

#include "features/promotions/motd/MOTDDialogDataDynamic.h"

namespace casino {

// A member of the base class, but defined here because it has to know every kind. A new kind needs
// its class in MOTDKinds.h and a row here.
void MOTDDialogData::addFixedKinds()
{
    // Keys don't follow one pattern: some begin with "motd_", some end with "_motd" and others
    // have neither, so copy them exactly.
    addMotdData("buy_page_perk", makeShared<MOTDDialogDataBuyPagePerk>());
    addMotdData("coin_sweepstakes_motd", makeShared<MOTDDialogDataCreditSweepstakes>());
    addMotdData("daily_challenge", makeShared<MOTDDialogDataDailyChallenge>());
    // Made through create() rather than makeShared, because the class also keeps this object for
    // instance(), which show and MOTDDialog rely on.
    addMotdData("dynamic_motd", MOTDDialogDataDynamic::create());
    addMotdData("deluxe_games", makeShared<MOTDDialogDataDeluxeGames>());
    addMotdData("early_access", makeShared<MOTDDialogDataEarlyAccess>());
    addMotdData("gifted_spins_vip_multiplier", makeShared<MOTDDialogDataGiftedSpinsVipMultiplier>());
    addMotdData("happy_hour_sale", makeShared<MOTDDialogDataHappyHourSale>());
    addMotdData("increase_mystery_gift_chance", makeShared<MOTDDialogDataIncreaseMysteryGiftChance>());
    addMotdData("increase_big_slice_chance", makeShared<MOTDDialogDataIncreaseBigSliceChance>());
    addMotdData("jackpot_unlock_game", makeShared<MOTDDialogDataJackpotUnlockGame>());
    addMotdData("level_up_bonus_coins", makeShared<MOTDDialogDataLevelUpBonusCoins>());
    addMotdData("linked_vip_program", makeShared<MOTDDialogDataLinkedVIPProgram>());
    addMotdData("motd_big_slice", makeShared<MOTDDialogDataBigSlice>());
    addMotdData("motd_charms", makeShared<MOTDDialogDataCharms>());
    addMotdData("motd_charm_with_buy", makeShared<MOTDDialogDataCharmWithBuy>());
    // The same kind as "daily_challenge" above, in a second object, so both keys follow the same
    // rules.
    addMotdData("motd_daily_challenge", makeShared<MOTDDialogDataDailyChallenge>());
    addMotdData("motd_daily_race", makeShared<MOTDDialogDataDailyRace>());
    // This object looks for its game once and keeps the result, so the choice lasts as long as the
    // object registered here.
    addMotdData("motd_doublespinvip", makeShared<MOTDDialogDataDoubleFreeSpins>());
    addMotdData("motd_multiprogressive_jackpot", makeShared<MOTDDialogDataMultiProgressive>());
    addMotdData("jxt_path_to_riches", makeShared<MOTDDialogDataPathToRiches>());
    // This kind does not override noShowReason, so its explanation is the base class's; the same
    // holds for "motd_doublespinvip".
    addMotdData("motd_race_to_riches", makeShared<MOTDDialogDataRaceToRiches>());
    addMotdData("motd_race_to_riches_map", makeShared<MOTDDialogDataRaceToRichesMap>());
    addMotdData("motd_rainy_day", makeShared<MOTDDialogDataRainyDay>());
    // The key says "ramp_down" where the class says Maintenance; search by key when tracing a
    // message.
    addMotdData("motd_rainy_day_ramp_down", makeShared<MOTDDialogDataRainyDayMaintenance>());
    addMotdData("payer_reactivation_sale", makeShared<MOTDDialogDataPayerReactivationSale>());
    addMotdData("popcorn_sale", makeShared<MOTDDialogDataPopcornSale>());
    addMotdData("rainy_day_event", makeShared<MOTDDialogDataRainyDayEvent>());
    addMotdData("reduced_daily_bonus_time", makeShared<MOTDDialogDataReducedDailyBonusTime>());
    addMotdData("motd_new_voz", makeShared<MOTDDialogDataVOZ>());
    addMotdData("robust_challenges", makeShared<MOTDDialogDataRobustChallenges>());
    addMotdData("jxt_sneak_preview", makeShared<MOTDDialogDataSneakPreview>());
    // Registered although its shouldShow answers false, so that the key can still be found when an
    // action opens it.
    addMotdData("software_update", makeShared<MOTDDialogDataSoftwareUpdate>());
    // Three keys share the starter dialog's kind: this one and the two designs. The part after the
    // colon belongs to the key.
    addMotdData("starter_dialog", makeShared<MOTDDialogDataStarterDialog>());
    addMotdData("starter_pack:design1", makeShared<MOTDDialogDataStarterDialog>());
    addMotdData("starter_pack:design2", makeShared<MOTDDialogDataStarterDialog>());
    addMotdData("super_streak_motd", makeShared<MOTDDialogDataSuperStreak>());
    addMotdData("subscriptions_motd", makeShared<MOTDDialogDataSubscriptions>());
    addMotdData("subscriptions_lapsed_motd", makeShared<MOTDDialogDataSubscriptionsLapsed>());
    addMotdData("subscriptions_lapsing_motd", makeShared<MOTDDialogDataSubscriptionsLapsing>());
    addMotdData("targeted_sale_dialog", makeShared<MOTDDialogDataTargetedSale>());
    addMotdData("tos_update", makeShared<MOTDDialogDataTOSUpdate>());
    addMotdData("tournaments", makeShared<MOTDDialogDataTournaments>());
    addMotdData("two_for_one_sale", makeShared<MOTDDialogDataTwoForOneSale>());
    addMotdData("unlock_all_games", makeShared<MOTDDialogDataUnlockAllGames>());
    addMotdData("vip_phone_collection", makeShared<MOTDDialogDataVIPPhone>());
    addMotdData("vip_sale", makeShared<MOTDDialogDataVIPSale>());
    addMotdData("watch_to_earn", makeShared<MOTDDialogDataWatchToEarn>());
    addMotdData("charm_announce", makeShared<MOTDDialogDataCharmAnnounce>());
}

} // namespace casino
