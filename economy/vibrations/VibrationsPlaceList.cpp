/*
 * Lists the haptic type for each named place, in the form the VibrationsService constructor takes.
 * The service stops at the first entry with a matching id, so a second entry for the same place
 * would have no effect.
 */
#include "economy/vibrations/VibrationsPlaceList.h"

std::vector<VibrationsService::VibrationTypeByPlaceId> AuthoredVibrationPlaces() {
    using T = VibrationType;
    // Entries leave out IsDisabled, which stays false. VibrationsService itself plays
    // "ToggleVibration" after the switch changes, so renaming that id here alone would silence it.
    return {
        {"ClickedPlayLevel", T::NormalImpact},
        {"ClickedRestart", T::Easy},
        {"ClickedPause", T::Easy},
        {"ClickedSettings", T::Easy},
        {"ClickedEnterMainScreen", T::Easy},
        {"ClickedClosePopup", T::Easy},
        {"ClickedKeepPlaying", T::NormalImpact},
        {"ClickedGiveUp", T::Warning},
        {"ClickedRequestUseBooster", T::LightImpact},
        {"ClickedGetUnlockedBooster", T::Complete},
        {"ClickedPurchase", T::NormalImpact},
        {"ClickedOpenStore", T::Easy},
        {"ClickedOpenMainOffer", T::Easy},
        {"ClickedOpenMetaLocations", T::Easy},
        {"ClickedSwitchMetaLocation", T::Easy},
        {"ClickedBackInMetaLocations", T::Easy},
        {"ClickedContinueInMetaLocations", T::Complete},
        {"ClickedRewardRegular", T::NormalImpact},
        {"ClickedRewardMultiplier", T::NormalImpact},
        {"CoinsBounce", T::LightImpact},
        {"SpendingMetaCurrency", T::LightImpact},
        {"ToggleVibration", T::ShortComplete},
    };
}
