#pragma once

#include "foundation/utilities/save/IDataManager.h"
#include "foundation/utilities/save/ISaveModel.h"
#include "foundation/utilities/save/SaveDataVersioned.h"

#include <memory>
#include <type_traits>

/// The base of the save models: the data manager, the three events and the disposal steps.
/// A model comes to life in two steps, `CreateSaveModel` does both: construction, then `Initialize`,
/// which registers the model (its record loads) and hooks its record's changes.
template <class T> class SaveModelBase : public ISaveModel {
    static_assert(std::is_base_of_v<SaveDataVersioned, T>, "a save model holds a saved record");

public:
    explicit SaveModelBase(IDataManager& dataManager) : _dataManager(dataManager) {}
    ~SaveModelBase() override {
        if (_isRegistered) _dataManager.UnRegisterModel(*this);
    }
    SaveModelBase(const SaveModelBase&) = delete;
    SaveModelBase& operator=(const SaveModelBase&) = delete;

    Event<>& SaveEvent() override { return _saveEvent; }
    Event<>& ValueChangedEvent() override { return _valueChangedEvent; }
    Event<>& DisposeEvent() override { return _disposeEvent; }
    bool SaveOnEveryValueChange() const override { return true; }
    bool SaveOnDestroy() const override { return true; }
    SaveDataVersioned& GetDataAsObject() override { return Data(); }

    virtual T& Data() = 0;
    virtual void Save() { _saveEvent.Invoke(); }
    /// Announces a change of the record; the data manager writes it.
    void OnValueChangedInvoke() { _valueChangedEvent.Invoke(); }

    void Initialize() {
        _dataManager.RegisterModel(*this);
        _isRegistered = true;
        if (SaveOnEveryValueChange()) SubscribeOnDataChanges();
    }

    void Dispose() override {
        if (_isDisposed || !_isRegistered) return;
        _isDisposed = true;
        _disposeEvent.Invoke();
        _saveEvent.Clear();
        _valueChangedEvent.Clear();
        _disposeEvent.Clear();
        _isRegistered = false;
        _dataManager.UnRegisterModel(*this);
    }
    bool IsDisposed() const { return _isDisposed; }

protected:
    virtual void SubscribeOnDataChanges() = 0;

    IDataManager& _dataManager;

private:
    Event<> _saveEvent;
    Event<> _valueChangedEvent;
    Event<> _disposeEvent;
    bool _isRegistered = false;
    bool _isDisposed = false;
};

/// Makes a save model and brings it to life: its record is loaded when this returns.
template <class Model> std::unique_ptr<Model> CreateSaveModel(IDataManager& dataManager) {
    auto model = std::make_unique<Model>(dataManager);
    model->Initialize();
    return model;
}
