#pragma once

#include "foundation/utilities/save/DataVersionValidator.h"
#include "foundation/utilities/save/IDataManager.h"
#include "foundation/utilities/save/ISaveModel.h"
#include "foundation/utilities/save/SaveModelBase.h"
#include "platform/datetime/Calendar.h"
#include "platform/prefs/IPreferenceStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// What a record's converters may read: the store with the old single-value keys and the device's
/// calendar for old date-times.
struct SaveConverterContext {
    const pr::IPreferenceStore& Store;
    const pr::Calendar& Calendar;
};

/// One saved record as the save service needs it: its key, its converters and how to make its model.
struct SaveRecordEntry {
    std::string SaveKey;
    std::function<DataVersionValidator::ConverterList(const SaveConverterContext&)> CreateConverters;
    std::function<std::unique_ptr<ISaveModel>(IDataManager&)> CreateModel;
};

/// The records in the order in which they are created and loaded.
using SaveRecordsList = std::vector<SaveRecordEntry>;

/// The entry of the record of `Model`, converted by the one converter `makeConverter` makes from the
/// converter context.
template <class Model, class MakeConverter> SaveRecordEntry MakeSaveRecordEntry(MakeConverter makeConverter) {
    typename Model::DataType record;
    return SaveRecordEntry{
        std::string(record.SaveKey()),
        [makeConverter](const SaveConverterContext& context) {
            DataVersionValidator::ConverterList converters;
            converters.push_back(makeConverter(context));
            return converters;
        },
        [](IDataManager& dataManager) -> std::unique_ptr<ISaveModel> { return CreateSaveModel<Model>(dataManager); }};
}
