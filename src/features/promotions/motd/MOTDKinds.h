#pragma once

#include "features/promotions/MOTDDialogData.h"

namespace casino {

/// A feature's message that reads its record but never shows.
class InactiveMOTDDialogData : public MOTDDialogData {
public:
    bool shouldShow() const override { return false; }
    void show() override {}
};

// TODO(promotions): each of these needs its own eligibility and dialog.
class MOTDDialogDataBigSlice : public InactiveMOTDDialogData {};
class MOTDDialogDataBuyPagePerk : public InactiveMOTDDialogData {};
class MOTDDialogDataCharmAnnounce : public InactiveMOTDDialogData {};
class MOTDDialogDataCharmWithBuy : public InactiveMOTDDialogData {};
class MOTDDialogDataCharms : public InactiveMOTDDialogData {};
class MOTDDialogDataCreditSweepstakes : public InactiveMOTDDialogData {};
class MOTDDialogDataDailyChallenge : public InactiveMOTDDialogData {};
class MOTDDialogDataDailyRace : public InactiveMOTDDialogData {};
class MOTDDialogDataDeluxeGames : public InactiveMOTDDialogData {};
class MOTDDialogDataDoubleFreeSpins : public InactiveMOTDDialogData {};
class MOTDDialogDataEarlyAccess : public InactiveMOTDDialogData {};
class MOTDDialogDataGiftedSpinsVipMultiplier : public InactiveMOTDDialogData {};
class MOTDDialogDataHappyHourSale : public InactiveMOTDDialogData {};
class MOTDDialogDataIncreaseBigSliceChance : public InactiveMOTDDialogData {};
class MOTDDialogDataIncreaseMysteryGiftChance : public InactiveMOTDDialogData {};
class MOTDDialogDataJackpotUnlockGame : public InactiveMOTDDialogData {};
class MOTDDialogDataLevelUpBonusCoins : public InactiveMOTDDialogData {};
class MOTDDialogDataLinkedVIPProgram : public InactiveMOTDDialogData {};
class MOTDDialogDataMultiProgressive : public InactiveMOTDDialogData {};
class MOTDDialogDataPathToRiches : public InactiveMOTDDialogData {};
class MOTDDialogDataPayerReactivationSale : public InactiveMOTDDialogData {};
class MOTDDialogDataPopcornSale : public InactiveMOTDDialogData {};
class MOTDDialogDataRaceToRiches : public InactiveMOTDDialogData {};
class MOTDDialogDataRaceToRichesMap : public InactiveMOTDDialogData {};
class MOTDDialogDataRainyDay : public InactiveMOTDDialogData {};
class MOTDDialogDataRainyDayEvent : public InactiveMOTDDialogData {};
class MOTDDialogDataRainyDayMaintenance : public InactiveMOTDDialogData {};
class MOTDDialogDataReducedDailyBonusTime : public InactiveMOTDDialogData {};
class MOTDDialogDataRobustChallenges : public InactiveMOTDDialogData {};
class MOTDDialogDataSneakPreview : public InactiveMOTDDialogData {};
class MOTDDialogDataSoftwareUpdate : public InactiveMOTDDialogData {};
class MOTDDialogDataStarterDialog : public InactiveMOTDDialogData {};
class MOTDDialogDataSubscriptions : public InactiveMOTDDialogData {};
class MOTDDialogDataSubscriptionsLapsed : public InactiveMOTDDialogData {};
class MOTDDialogDataSubscriptionsLapsing : public InactiveMOTDDialogData {};
class MOTDDialogDataSuperStreak : public InactiveMOTDDialogData {};
class MOTDDialogDataTOSUpdate : public InactiveMOTDDialogData {};
class MOTDDialogDataTargetedSale : public InactiveMOTDDialogData {};
class MOTDDialogDataTournaments : public InactiveMOTDDialogData {};
class MOTDDialogDataTwoForOneSale : public InactiveMOTDDialogData {};
class MOTDDialogDataUnlockAllGames : public InactiveMOTDDialogData {};
class MOTDDialogDataVIPPhone : public InactiveMOTDDialogData {};
class MOTDDialogDataVIPSale : public InactiveMOTDDialogData {};
class MOTDDialogDataVOZ : public InactiveMOTDDialogData {};
class MOTDDialogDataWatchToEarn : public InactiveMOTDDialogData {};

} // namespace casino
