#pragma once

class ISaveModel;

/// Where save models register: registering loads the model's record and starts saving its changes.
class IDataManager {
public:
    virtual ~IDataManager() = default;
    virtual void RegisterModel(ISaveModel& model) = 0;
    virtual void UnRegisterModel(ISaveModel& model) = 0;
};
