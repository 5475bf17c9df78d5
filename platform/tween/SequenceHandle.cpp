/*
 * Fills a sequence through its handle. A call that adds a tween looks up the live sequence first,
 * and only then lets Adopt move the tween's ownership from the manager into the sequence. In that
 * order a dead sequence costs nothing: the tween stays with the manager and plays on its own. Each
 * call returns the handle, so a chain runs through even when the sequence is gone.
 */
#include "platform/tween/SequenceHandle.h"

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

namespace pr {

// The cast is unchecked and relies on the handle having been built from a Sequence; null stays
// null.
Sequence* SequenceHandle::GetSequence() const { return static_cast<Sequence*>(Get()); }

std::unique_ptr<Tween> SequenceHandle::Adopt(const TweenHandle& tween) const {
    Tween* child = tween.Get();
    std::unique_ptr<Tween> taken;
    // Comparing with Get() keeps a sequence from being put into itself. A tween already inside a
    // sequence has left the manager's list, so Take gives null for it.
    if (child && child != Get()) taken = TweenManager::Current().Take(*child);
    if (!taken) Log::Error("a tween can join a sequence only once, before it has started");
    return taken;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence())
        if (auto child = Adopt(tween)) sequence->Append(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence())
        if (auto child = Adopt(tween)) sequence->Join(std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    if (Sequence* sequence = GetSequence())
        if (auto child = Adopt(tween)) sequence->Insert(at, std::move(child));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) sequence->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (Sequence* sequence = GetSequence()) sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    if (Sequence* sequence = GetSequence()) sequence->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace pr
