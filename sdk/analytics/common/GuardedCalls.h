#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace quendel {

/// Logs one adapter's failure, so the others still get the call.
void LogAdapterFailure(std::string_view operation, const std::type_info& adapter, std::string_view reason);

/// Calls `call` on every adapter of a snapshot of `adapters` (an adapter that registers another
/// during the call does not disturb the walk); a throwing adapter is logged and the rest still run.
template <class T, class Call>
void CallEachGuarded(const std::vector<std::shared_ptr<T>>& adapters, std::string_view operation,
                     Call&& call) {
    const std::vector<std::shared_ptr<T>> snapshot = adapters;
    for (const std::shared_ptr<T>& adapter : snapshot) {
        try {
            call(*adapter);
        } catch (const std::exception& error) {
            LogAdapterFailure(operation, typeid(*adapter), error.what());
        } catch (...) {
            LogAdapterFailure(operation, typeid(*adapter), "unknown exception");
        }
    }
}

/// Adds `item` unless it is absent or already there; answers whether it was added.
template <class T> bool AddOnce(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
    if (!item) return false;
    for (const std::shared_ptr<T>& present : list)
        if (present == item) return false;
    list.push_back(std::move(item));
    return true;
}

} // namespace quendel
