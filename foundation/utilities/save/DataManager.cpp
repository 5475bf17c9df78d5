/*
 * Ties save models to records in an IDataSaver. Registering a model loads its record, repairs or
 * converts it where needed, and then subscribes the writes for value changes and disposal.
 * DeInitialize disposes the registered models, which triggers their final writes through those
 * subscriptions. The manager keeps references to the saver and pointers to the models and owns
 * neither, so both must outlive their use here.
 */
#include "foundation/utilities/save/DataManager.h"

#include "foundation/utilities/log/QDLog.h"
#include "foundation/utilities/save/ISaveModel.h"
#include "foundation/utilities/save/SaveDataVersioned.h"

#include <algorithm>

DataManager::DataManager(IDataSaver& saver, DataVersionValidator validator, bool isVersionValidationOn,
                         SaveDataJson::ToLocalTime toLocalTime)
    : _saver(saver), _validator(std::move(validator)), _isVersionValidationOn(isVersionValidationOn),
      _toLocalTime(std::move(toLocalTime)) {}

void DataManager::RegisterModel(ISaveModel& model) {
    // Loading comes before subscribing, so filling the data cannot set off a write through the
    // handlers added below.
    LoadRecord(model);
    if (model.SaveOnEveryValueChange()) {
        model.ValueChangedEvent().Add(Callback<void()>([this, &model] { WriteRecord(model); }));
    }
    model.DisposeEvent().Add(Callback<void()>([this, &model] {
        if (model.SaveOnDestroy()) WriteRecord(model);
    }));
    _models.push_back(&model);
}

void DataManager::UnRegisterModel(ISaveModel& model) { std::erase(_models, &model); }

void DataManager::DeInitialize() {
    // Walks a copy, so a Dispose that leads to UnRegisterModel does not disturb the loop. Models
    // go in reverse order of registration.
    const std::vector<ISaveModel*> models = _models;
    for (auto model = models.rbegin(); model != models.rend(); ++model)
        (*model)->Dispose();
}

void DataManager::LoadRecord(ISaveModel& model) {
    SaveDataVersioned& data = model.GetDataAsObject();
    const std::string key(model.SaveLoadKey());
    std::string text = _saver.Load(key, "");
    const bool isFresh = text.empty();
    // The store's text read answers the default for a number too; a second default tells them apart.
    if (isFresh && _saver.HasKey(key) && !_saver.Load(key, "-").empty()) {
        LoadDamagedRecord(model, _saver.LoadAnyAsText(key).value_or(""));
        return;
    }
    // A fresh record turns its defaults into text and then takes the same parse and version path
    // as a stored one.
    if (isFresh) text = SaveDataJson::Write(data, _toLocalTime);

    auto stored = SaveDataJson::ParseObject(text);
    if (!stored) {
        LoadDamagedRecord(model, text);
        return;
    }
    // Populate returns the members it refused; the others are filled, so one bad member does not
    // cost the whole record.
    const auto refused = SaveDataJson::Populate(data, *stored, _toLocalTime);
    const bool isRepaired = !refused.empty();
    for (const std::string& member : refused) {
        QDLog::LogError("Save record " + key + ": the stored " + member +
                            " has the wrong type and keeps its default value",
                        DebugColor::Red);
    }
    // The original text must be kept before a WriteRecord below replaces it with the repaired
    // data.
    if (isRepaired) KeepDamagedCopy(key, text);

    if (_isVersionValidationOn) {
        // The validator gets the text as it was loaded, not the populated data, so a conversion
        // works from the stored members.
        auto checked = _validator.CheckVersionAndGetConvertedJson(data.Version(), text, key);
        if (checked.IsConverted) {
            if (auto converted = SaveDataJson::ParseObject(checked.Json)) {
                SaveDataJson::Populate(data, *converted, _toLocalTime);
            }
            WriteRecord(model);
            // The converted record has just been written, so the write at the end is not needed.
            return;
        }
    }
    // A record that loaded whole and needed no conversion is not written back.
    if (isFresh || isRepaired) WriteRecord(model);
}

void DataManager::LoadDamagedRecord(ISaveModel& model, const std::string& storedText) {
    SaveDataVersioned& data = model.GetDataAsObject();
    const std::string key(model.SaveLoadKey());
    QDLog::LogError("Save record " + key +
                        " is damaged (not a JSON object); it starts from its defaults and " +
                        "the damaged text is kept under " + key + std::string(DamagedCopySuffix),
                    DebugColor::Red);
    KeepDamagedCopy(key, storedText);
    // Defaults, stamped with the code version: old single-value keys are not copied over what was lost.
    data.CurrentVersion = std::string(data.Version());
    // Replaces the damaged record, so the next load finds a JSON object under the key.
    WriteRecord(model);
}

void DataManager::KeepDamagedCopy(std::string_view key, std::string_view text) {
    _saver.Save(std::string(key) + std::string(DamagedCopySuffix), text);
}

void DataManager::WriteRecord(ISaveModel& model) {
    const std::string_view key = model.SaveLoadKey();
    // A failed write is logged and not thrown; the model keeps its data in memory and the caller
    // is not told.
    if (!_saver.Save(key, SaveDataJson::Write(model.GetDataAsObject(), _toLocalTime))) {
        QDLog::LogError("Save record " + std::string(key) + " could not be written", DebugColor::Red);
    }
}
