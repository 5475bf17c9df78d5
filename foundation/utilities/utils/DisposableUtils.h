#pragma once

#include <initializer_list>
#include <ranges>

namespace Utils {

/// Releasing many things at once: anything with a Dispose(), reached through a pointer.
class DisposableUtils final {
public:
    /// Disposes each present item in order; null items are skipped.
    template <std::ranges::range Items> static void DisposeAll(const Items& items) {
        for (const auto& item : items)
            Dispose(item);
    }
    template <class Item> static void DisposeAll(std::initializer_list<Item> items) {
        for (const auto& item : items)
            Dispose(item);
    }
    template <class Pointer> static void Dispose(const Pointer& item) {
        if (item) item->Dispose();
    }
};

} // namespace Utils
