#pragma once

/// What an enumeration declares so that the enumeration functions can walk it: one entry per name,
/// in any order, aliases repeated:
///
///     template <> struct EnumTraits<Fruit> {
///         static constexpr std::array Values{Fruit::Apple, Fruit::Pear};
///     };
template <class T> struct EnumTraits;
