#pragma once

#include "gameplay/grid/Cell.h"
#include "gameplay/grid/IGridUser.h"
#include "platform/scene/Ref.h"

/// A cell that holds one grid user (a scene component), which it places at its centre and
/// disposes with itself. A destroyed object reads as none.
template <class T> class CellObjectHandler : public Cell {
public:
    T* HandledObject() const { return _handledObject.Get(); }

    void HandleObject(T& obj) {
        _handledObject = pr::Ref<T>(obj);
        static_cast<IGridUser&>(obj).FitToCellCenter(_center, _size);
    }
    void ReleaseObject() { _handledObject.Reset(); }
    void Dispose() {
        if (T* obj = _handledObject.Get()) static_cast<IGridUser&>(*obj).Dispose();
        _handledObject.Reset();
    }

private:
    pr::Ref<T> _handledObject;
};
