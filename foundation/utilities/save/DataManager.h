#pragma once

#include "foundation/utilities/save/DataVersionValidator.h"
#include "foundation/utilities/save/IDataManager.h"
#include "foundation/utilities/save/IDataSaver.h"
#include "foundation/utilities/save/SaveDataJson.h"

#include <string>
#include <string_view>
#include <vector>

/// Loads the record of every model that registers, converts it to the code version, and writes the
/// whole record after each change until the model is disposed.
///
/// A stored text that is not a JSON object, or a stored value of the wrong type, is bad input: the
/// error is logged, the text as it was is kept under "<key>.corrupt" (the last one only), the
/// record takes its defaults where the text cannot be read, and the repaired record is written.
class DataManager final : public IDataManager {
public:
    static constexpr std::string_view DamagedCopySuffix = ".corrupt";

    DataManager(IDataSaver& saver, DataVersionValidator validator, bool isVersionValidationOn = true,
                SaveDataJson::ToLocalTime toLocalTime = {});
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    void RegisterModel(ISaveModel& model) override;
    void UnRegisterModel(ISaveModel& model) override;

    /// The first registered model that is a T; null when there is none.
    template <class T> T* GetSaveModel() const {
        for (ISaveModel* model : _models) {
            if (auto* found = dynamic_cast<T*>(model)) return found;
        }
        return nullptr;
    }

    /// Disposes the models from the last registered to the first; nothing is written.
    void DeInitialize();

private:
    void LoadRecord(ISaveModel& model);
    void LoadDamagedRecord(ISaveModel& model, const std::string& storedText);
    void KeepDamagedCopy(std::string_view key, std::string_view text);
    void WriteRecord(ISaveModel& model);

    IDataSaver& _saver;
    DataVersionValidator _validator;
    bool _isVersionValidationOn;
    SaveDataJson::ToLocalTime _toLocalTime;
    std::vector<ISaveModel*> _models;
};
