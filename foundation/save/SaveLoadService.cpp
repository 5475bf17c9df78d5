/*
 * Builds the converters, the saver and the data manager, then the models that load through them.
 */
#include "foundation/save/SaveLoadService.h"

#include "foundation/utilities/log/QDLog.h"

SaveLoadService::~SaveLoadService() { UnLoad(); }

void SaveLoadService::Load(pr::IPreferenceStore& store, const pr::Calendar& calendar, const SaveRecordsList& records) {
    if (_dataManager) {
        QDLog::LogError("SaveLoadService is loaded already", DebugColor::Red);
        return;
    }
    const SaveConverterContext context{store, calendar};
    DataVersionValidator::ConverterMap converters;
    // A repeated SaveKey overwrites the converters of the earlier record.
    for (const SaveRecordEntry& record : records) converters[record.SaveKey] = record.CreateConverters(context);

    // Made before the data manager, which is given a reference to it.
    _saver = std::make_unique<PreferencesExtraSaveCallDataSaver>(store);
    _dataManager = std::make_unique<DataManager>(
        *_saver, DataVersionValidator(std::move(converters)), true,
        [&calendar](const pr::DateTime& stored) { return calendar.ToLocal(stored); });
    for (const SaveRecordEntry& record : records) _models.push_back(record.CreateModel(*_dataManager));
}

void SaveLoadService::UnLoad() {
    // The manager object stays set, so a later Load is still refused and logged.
    if (_dataManager) _dataManager->DeInitialize();
}
