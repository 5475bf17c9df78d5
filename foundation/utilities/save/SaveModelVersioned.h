#pragma once

#include "foundation/utilities/save/SaveModelBase.h"

#include <string_view>
#include <variant>

/// The model of a versioned record: it owns the record, is never saved on destroy, and hooks the
/// `ValueChanged` of every reactive field of its record, so each change writes the whole record.
/// A model that raises events of its own overrides the two hooks and calls these.
template <class T> class SaveModelVersioned : public SaveModelBase<T> {
public:
    using DataType = T;
    using SaveModelBase<T>::SaveModelBase;

    T& Data() override { return _data; }
    std::string_view SaveLoadKey() const override { return _data.SaveKey(); }
    bool SaveOnDestroy() const override { return false; }

protected:
    void SubscribeOnDataChanges() override {
        DoSubscribeOnDataChanges();
        this->DisposeEvent().Add({this, &SaveModelVersioned::UnSubscribeOnDispose});
    }

    virtual void DoSubscribeOnDataChanges() {
        ForEachReactiveField([this](auto& field) { field.ValueChanged.Add(ChangeHandler()); });
    }
    virtual void DoUnSubscribeOnDataChanges() {
        ForEachReactiveField([this](auto& field) { field.ValueChanged.Remove(ChangeHandler()); });
    }

    Callback<void()> ChangeHandler() {
        return {static_cast<SaveModelBase<T>*>(this), &SaveModelBase<T>::OnValueChangedInvoke};
    }

private:
    void UnSubscribeOnDispose() { DoUnSubscribeOnDataChanges(); }

    template <class Action> void ForEachReactiveField(const Action& action) {
        for (const SaveField& field : _data.Fields()) {
            std::visit(
                [&](auto* value) {
                    if constexpr (!std::is_same_v<decltype(value), SaveIntMap*>) action(*value);
                },
                field.Value);
        }
    }

    T _data;
};
