#pragma once

/// Marks a screen that is destroyed after it has been hidden and made again from its template when
/// it is next opened.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};
