#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenMath.h"

#include <functional>
#include <utility>

namespace pr {

/// A tween of one value from what its getter reads when it starts to `end`, written through its
/// setter on every update.
template <class T> class Tweener final : public Tween {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override { _start = _getter(); }
    void Evaluate(int64_t loop, double fraction) override {
        T offset{};
        bool incremental = GetLoopType() == LoopType::Incremental && loop > 0;
        if (incremental) offset = TweenMath<T>::Offset(_start, _end, loop);
        T from = incremental ? TweenMath<T>::Add(_start, offset) : _start;
        T to = incremental ? TweenMath<T>::Add(_end, offset) : _end;
        _setter(TweenMath<T>::Lerp(from, to, EasedAt(loop, fraction)));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

} // namespace pr
