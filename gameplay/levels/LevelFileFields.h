/*
 * Tables tie a key of the level file to a struct member through a pointer to member, and the Read
 * and Write templates walk such a table to move values between JSON and the struct. The type of
 * the table's entries selects the number or the flag overload. Both directions take their defaults
 * from a freshly built owner, so a field that Write leaves out comes back from Read with the same
 * value. A further plain field therefore needs only a row in a table that is already read and
 * written.
 */
#pragma once

#include "gameplay/levels/JsonLayout.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "gameplay/levels/LevelTemplate.h"
#include "gameplay/levels/NumberRange.h"

#include <cstddef>
#include <string>
#include <string_view>

// The plain fields of a level file, each listed once with its key and range, so that the reader
// and the writer cannot disagree about them.

/// A number of an authored struct: its key in the file, where it lives, what it accepts.
template <class Owner> struct NumberField {
    // A view, so it must point at text that outlives the table, as the string literals below do.
    std::string_view Key;
    // Names the member without an object; `values.*field.Member` applies it to a particular one.
    float Owner::*Member;
    NumberRange Range;
};

/// A true-or-false of an authored struct.
template <class Owner> struct FlagField {
    std::string_view Key;
    bool Owner::*Member;
};

namespace level_fields {

// Excludes 0, unlike kNotNegative: the durations below may be 0, while speeds, lengths and scales
// may not.
inline constexpr NumberRange kPositive = NumberRange::Above(0);
inline constexpr NumberRange kNotNegative = NumberRange::AtLeast(0);
inline constexpr NumberRange kFraction = NumberRange::Between(0, 1);

// The keys belong to the file format and need not resemble the member names; a changed key no
// longer matches existing level files.
inline constexpr FlagField<SlotTemplate> kSlotFlags[] = {
    {"locked", &SlotTemplate::IsLocked},
    {"marked", &SlotTemplate::SwapStateOnPlayerFinishMove},
    {"blocked", &SlotTemplate::IsBlocked},
};

// The same keys as for slots, but a table of its own, since a pointer to member is bound to its
// struct.
inline constexpr FlagField<PinTemplate> kPinFlags[] = {
    {"locked", &PinTemplate::IsLocked},
    {"marked", &PinTemplate::SwapStateOnPlayerFinishMove},
    {"blocked", &PinTemplate::IsBlocked},
};

inline constexpr NumberField<PinTemplate> kPinNumbers[] = {
    {"raycastRadius", &PinTemplate::RaycastRadius, kNotNegative},
};

inline constexpr NumberField<PinMovementValues> kMovementNumbers[] = {
    {"maxSpeed", &PinMovementValues::MaxSpeed, kPositive},
    {"maxForce", &PinMovementValues::MaxForce, kPositive},
    {"stoppingDistance", &PinMovementValues::StoppingDistance, kPositive},
    {"smooth", &PinMovementValues::Smooth, kFraction},
};

inline constexpr FlagField<PinMovementValues> kMovementFlags[] = {
    {"movable", &PinMovementValues::IsMovable},
};

// The vertical offset alone takes any range, so it may be negative.
inline constexpr NumberField<PinAnimationValues> kAnimationNumbers[] = {
    {"moveUpDistance", &PinAnimationValues::MoveUpDistance, kPositive},
    {"moveUpTime", &PinAnimationValues::MoveUpTime, kNotNegative},
    {"moveDownTime", &PinAnimationValues::MoveDownTime, kNotNegative},
    {"collapseMoveTime", &PinAnimationValues::CollapseMoveTime, kNotNegative},
    {"verticalOffset", &PinAnimationValues::VerticalOffset, NumberRange::Any()},
    {"bounceUpScale", &PinAnimationValues::BounceUpScale, kPositive},
    {"bounceUpTime", &PinAnimationValues::BounceUpTime, kNotNegative},
    {"bounceDownTime", &PinAnimationValues::BounceDownTime, kNotNegative},
};

// A range judges one field by itself, so a rule between two fields, such as minimum against
// maximum length, cannot be expressed in a table.
inline constexpr NumberField<RopeElementTemplate> kElementNumbers[] = {
    {"ropeMinLength", &RopeElementTemplate::RopeMinLength, kPositive},
    {"ropeMaxLength", &RopeElementTemplate::RopeMaxLength, kPositive},
    {"ropeHighlightThreshold", &RopeElementTemplate::RopeHighlightThreshold, kPositive},
    {"ropeHighlightOffset", &RopeElementTemplate::RopeHighlightOffset, kFraction},
    {"ropePinMoveConstrain", &RopeElementTemplate::RopePinMoveConstrain, kPositive},
};

// Separate from kElementNumbers, so a caller must pass both tables to cover all of these numbers.
inline constexpr NumberField<RopeElementTemplate> kElementShapeNumbers[] = {
    {"particleRadius", &RopeElementTemplate::ParticleRadius, kPositive},
};

inline constexpr NumberField<RopeCursorTemplate> kCursorNumbers[] = {
    {"mu", &RopeCursorTemplate::Mu, kFraction},
};

inline constexpr FlagField<RopeCursorTemplate> kCursorFlags[] = {
    {"direction", &RopeCursorTemplate::Direction},
};

/// Reads each field into `values`; an absent one keeps the default of `Owner`.
template <class Owner, size_t N>
void Read(JsonObjectReader& entry, Owner& values, const NumberField<Owner> (&fields)[N]) {
    // The fallback comes from a new `Owner`, not from `values`, so whatever `values` held in these
    // fields before is overwritten. Having a fallback also makes each member optional.
    const Owner defaults{};
    for (const NumberField<Owner>& field : fields)
        values.*field.Member = entry.Number(field.Key, field.Range, defaults.*field.Member);
}

template <class Owner, size_t N>
void Read(JsonObjectReader& entry, Owner& values, const FlagField<Owner> (&fields)[N]) {
    const Owner defaults{};
    for (const FlagField<Owner>& field : fields)
        values.*field.Member = entry.Flag(field.Key, defaults.*field.Member);
}

/// Writes each field that differs from the default of `Owner`.
template <class Owner, size_t N>
void Write(nlohmann::ordered_json& json, const Owner& values, const NumberField<Owner> (&fields)[N]) {
    const Owner defaults{};
    for (const NumberField<Owner>& field : fields) {
        // The exact comparison is intended: a "moveUpTime" of 0.3f equals its default and is left
        // out, while 0.4f is written as 0.4.
        if (values.*field.Member != defaults.*field.Member)
            json[std::string(field.Key)] = JsonLayout::Number(values.*field.Member);
    }
}

template <class Owner, size_t N>
void Write(nlohmann::ordered_json& json, const Owner& values, const FlagField<Owner> (&fields)[N]) {
    const Owner defaults{};
    for (const FlagField<Owner>& field : fields) {
        // What gets written depends on the default: "movable" starts as true and so appears only
        // as false, while "locked" appears only as true.
        if (values.*field.Member != defaults.*field.Member)
            json[std::string(field.Key)] = values.*field.Member;
    }
}

} // namespace level_fields
