#pragma once

#include "foundation/app/IService.h"
#include "foundation/save/SaveRecordsList.h"
#include "foundation/utilities/save/DataManager.h"
#include "foundation/utilities/save/PreferencesExtraSaveCallDataSaver.h"

#include <memory>
#include <vector>

/// Opens the saved records in their fixed order and keeps their models for the services.
/// `UnLoad` disposes the models (last to first) so nothing is written afterwards; the model objects
/// live on until the service goes, so services that unload later may still let go of them.
class SaveLoadService final : public IService {
public:
    SaveLoadService() = default;
    ~SaveLoadService() override;
    SaveLoadService(const SaveLoadService&) = delete;
    SaveLoadService& operator=(const SaveLoadService&) = delete;

    /// Creates the store saver and the data manager (version validation on), then each model in list
    /// order; each model loads its record while it is created. `store` and `calendar` must outlive
    /// the service.
    void Load(pr::IPreferenceStore& store, const pr::Calendar& calendar, const SaveRecordsList& records);
    void UnLoad();

    /// The first loaded model that is a T; null when there is none (or after UnLoad).
    template <class T> T* GetSaveModel() const { return _dataManager ? _dataManager->GetSaveModel<T>() : nullptr; }

private:
    std::unique_ptr<PreferencesExtraSaveCallDataSaver> _saver;
    std::unique_ptr<DataManager> _dataManager;
    std::vector<std::unique_ptr<ISaveModel>> _models;
};
