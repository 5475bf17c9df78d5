#pragma once

#include "foundation/save/SaveDataKey.h"
#include "foundation/utilities/save/SaveDataVersioned.h"
#include "foundation/utilities/save/SaveModelVersioned.h"

/// The saved no-ads flag and the play time counted toward the first interstitial.
class SaveDataAds final : public SaveDataVersioned {
public:
    ReactivePropertyBool IsNoAdsActivated{false};
    ReactivePropertyInt AdsPassedDelayInSec{0};

    std::string_view SaveKey() const override { return SaveDataKey::SaveDataAds; }
    SaveFields Fields() override {
        return {{SaveDataKey::IsNoAdsActivated, &IsNoAdsActivated},
                {SaveDataKey::AdsPassedDelayInSec, &AdsPassedDelayInSec}};
    }
};

/// The model of the ads record; raises `EventIsNoAdsActivatedUpdated` with the new flag after each
/// change of it has been written.
class SaveModelAds final : public SaveModelVersioned<SaveDataAds> {
public:
    using SaveModelVersioned::SaveModelVersioned;

    Event<bool> EventIsNoAdsActivatedUpdated;

protected:
    void DoSubscribeOnDataChanges() override {
        SaveModelVersioned::DoSubscribeOnDataChanges();
        Data().IsNoAdsActivated.ValueChanged.Add({this, &SaveModelAds::OnIsNoAdsActivatedChanged});
    }
    void DoUnSubscribeOnDataChanges() override {
        SaveModelVersioned::DoUnSubscribeOnDataChanges();
        Data().IsNoAdsActivated.ValueChanged.Remove({this, &SaveModelAds::OnIsNoAdsActivatedChanged});
    }

private:
    void OnIsNoAdsActivatedChanged() { EventIsNoAdsActivatedUpdated.Invoke(Data().IsNoAdsActivated.Value()); }
};
