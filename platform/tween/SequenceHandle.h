#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <memory>

namespace pr {

/// A handle to a sequence, with the calls that fill it. A tween goes into a sequence only before
/// it has started and only once; from then on the sequence moves it.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence& sequence) : TweenHandle(sequence) {}

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);

private:
    Sequence* GetSequence() const;
    /// The tween taken out of the manager for this sequence, or null (with an error) when it
    /// cannot join.
    std::unique_ptr<Tween> Adopt(const TweenHandle& tween) const;
};

} // namespace pr
