#pragma once

#include <type_traits>

/// Marker of every message type. A plain message is a value message: every handler receives its own
/// copy, so nothing a handler does to it reaches the sender or the other handlers.
struct IMessage {};

/// Marker of a shared message: the sender makes one object per dispatch and every handler of that
/// dispatch receives that same object.
struct ISharedMessage : IMessage {};

template <class T> inline constexpr bool IsMessage = std::is_base_of_v<IMessage, T>;
template <class T> inline constexpr bool IsSharedMessage = std::is_base_of_v<ISharedMessage, T>;

/// How a handler receives a message of type T: a copy for value messages, the sender's object for
/// shared ones.
template <class T> using MessageArg = std::conditional_t<IsSharedMessage<T>, T&, T>;
