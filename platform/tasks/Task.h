#pragma once

#include "platform/scene/Ref.h"
#include "platform/tasks/Flow.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace pr {

template <class T> class Task;

namespace detail {

template <class P>
concept TaskPromiseType = std::is_base_of_v<TaskPromiseBase, P>;

/// Hands control back to the awaiting task, or ends the flow when this task is its root.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <TaskPromiseType P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finishing) const noexcept {
        P& promise = finishing.promise();
        if (promise.continuation) {
            promise.flow->SetCurrent(promise.parent);
            return promise.continuation;
        }
        promise.flow->FinishRoot(promise.error);
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T> struct TaskPromiseCommon : TaskPromiseBase {
    Task<T> get_return_object() noexcept;
    // Lazy: a task starts when awaited or handed to Forget, so it always belongs to a flow.
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T> struct TaskPromise : TaskPromiseCommon<T> {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }
    std::optional<T> result;
};

template <> struct TaskPromise<void> : TaskPromiseCommon<void> {
    void return_void() noexcept {}
    void TakeResult() {}
};

} // namespace detail

/// A main-thread coroutine that yields a T. It starts when awaited (by another task) or when
/// started with Forget / StartRoutine; awaiting runs it at once up to its first wait. Destroying a
/// task frees its frame and everything it awaits. Coroutines take their parameters by value and
/// are never capturing lambdas.
template <class T = void> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }

    /// The task, and with it the whole flow awaiting it, ends silently once `owner` is destroyed.
    Task&& OwnedBy(Ref<SceneObject> owner) && {
        if (!_handle) throw std::logic_error("an empty task cannot be owned");
        _handle.promise().owner = std::move(owner);
        _handle.promise().hasOwner = true;
        return std::move(*this);
    }

    /// Gives up the frame (to a flow that will own it).
    Handle Release() { return std::exchange(_handle, {}); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return false; }
        template <detail::TaskPromiseType P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            promise_type& child = handle.promise();
            child.flow = awaiting.promise().flow;
            child.parent = &awaiting.promise();
            child.continuation = awaiting;
            child.flow->SetCurrent(&child);
            return handle;
        }
        T await_resume() {
            promise_type& child = handle.promise();
            if (child.error) std::rethrow_exception(child.error);
            return child.TakeResult();
        }
    };

    Awaiter operator co_await() & { return {Checked()}; }
    Awaiter operator co_await() && { return {Checked()}; }

private:
    Handle Checked() const {
        if (!_handle) throw std::logic_error("awaiting an empty task");
        if (_handle.done() || _handle.promise().flow)
            throw std::logic_error("a task can be awaited only once");
        return _handle;
    }
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

template <class T> Task<T> detail::TaskPromiseCommon<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(static_cast<TaskPromise<T>&>(*this)));
}

} // namespace pr
