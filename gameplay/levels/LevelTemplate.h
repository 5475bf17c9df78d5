#pragma once

#include "gameplay/levels/RopeSerializationData.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The authored data of one level, as a level file holds it. The level builder turns it into the
// board's objects; every default below is the value an unauthored field takes.

/// The figure name of slots and pins that carry no figure (figure id 0).
inline constexpr std::string_view kNoFigure = "none";

/// A cell of the grid: columns run along world x, rows along world z.
struct GridCoordinate {
    int Column = 0;
    int Row = 0;
    bool operator==(const GridCoordinate&) const = default;
};

/// The slot of one cell, where it differs from a plain slot (no figure, not locked, not marked).
struct SlotTemplate {
    GridCoordinate Cell;
    std::string Figure{kNoFigure};
    /// The slot never takes a pin.
    bool IsLocked = false;
    /// Marked: the slot's blocked state toggles after each player move to another slot.
    bool SwapStateOnPlayerFinishMove = false;
    /// The starting blocked state of a marked slot.
    bool IsBlocked = false;
    bool operator==(const SlotTemplate&) const = default;
};

/// The grid of slots: every cell holds a slot; `Slots` lists those that are not plain.
struct GridTemplate {
    int Rows = 1;
    int Columns = 1;
    /// x: a column's width along world x; y: a row's depth along world z.
    pr::Vector2 CellSize{1, 1};
    /// The world corner of column 0, row 0.
    pr::Vector3 GridPivot;
    /// The grid starts half-turned about its centre (columns mirrored).
    bool IsFlipped = false;
    std::vector<SlotTemplate> Slots;

    bool Contains(GridCoordinate cell) const;
    /// The slot of a cell of the grid: its entry in `Slots`, or a plain slot.
    SlotTemplate SlotAt(GridCoordinate cell) const;
    /// World x and z of the cell's centre.
    pr::Vector2 CellCenter(GridCoordinate cell) const;
    /// The grid's flat box at the pivot's height.
    pr::Bounds Bounds() const;
    bool operator==(const GridTemplate&) const = default;
};

enum class PinKind { Movable, Static };
inline constexpr std::array<std::string_view, 2> kPinKindNames{"movable", "static"};

enum class PinColliderShape { Capsule, Sphere, Box };
inline constexpr std::array<std::string_view, 3> kPinColliderShapeNames{"capsule", "sphere", "box"};

/// One collider of a pin, in the pin's local space; a capsule stands along the pin's up axis.
struct PinColliderTemplate {
    PinColliderShape Shape = PinColliderShape::Capsule;
    pr::Vector3 Center;
    /// Capsules and spheres.
    float Radius = 0;
    /// Capsules: the whole height, caps included.
    float Height = 0;
    /// Boxes: the full size along each axis.
    pr::Vector3 Size;
    bool operator==(const PinColliderTemplate&) const = default;
};

/// How a held pin follows the finger.
struct PinMovementValues {
    float MaxSpeed = 4;
    float MaxForce = 1;
    float StoppingDistance = 1;
    /// How fast the rope's stretch slows the pin (0: never).
    float Smooth = 0.25f;
    bool IsMovable = true;
    bool operator==(const PinMovementValues&) const = default;
};

/// The pin's lift, insert, collapse and bounce timings and sizes.
struct PinAnimationValues {
    /// The world height of a lifted pin.
    float MoveUpDistance = 0.5f;
    float MoveUpTime = 0.3f;
    float MoveDownTime = 0.3f;
    float CollapseMoveTime = 0.3f;
    float VerticalOffset = 0.17f;
    float BounceUpScale = 1.1f;
    float BounceUpTime = 0.2f;
    float BounceDownTime = 0.2f;
    bool operator==(const PinAnimationValues&) const = default;
};

/// A pin standing in a slot. A static pin never moves and uses only its id, slot and colliders.
struct PinTemplate {
    std::string Id;
    PinKind Kind = PinKind::Movable;
    GridCoordinate Slot;
    std::string Figure{kNoFigure};
    /// The pin can never be picked.
    bool IsLocked = false;
    /// Marked: the pin's blocked state toggles after each player move to another slot.
    bool SwapStateOnPlayerFinishMove = false;
    /// The starting blocked state of a marked pin.
    bool IsBlocked = false;
    float RaycastRadius = 0.01f;
    /// Empty: the standard colliders for an end or a middle pin (StandardPinColliders).
    std::vector<PinColliderTemplate> Colliders;
    PinMovementValues Movement;
    PinAnimationValues Animation;
    bool operator==(const PinTemplate&) const = default;
};

enum class RopeAttachmentType { Dynamic, Static };
inline constexpr std::array<std::string_view, 2> kRopeAttachmentTypeNames{"dynamic", "static"};

/// Ties one particle of an element to one of the element's two pins.
struct RopeAttachmentTemplate {
    std::string Pin;
    /// Index in the element's particles; negative counts from the end (-1: the last).
    int Particle = 0;
    RopeAttachmentType Type = RopeAttachmentType::Dynamic;
    bool operator==(const RopeAttachmentTemplate&) const = default;
};

/// Where the length cursor adds or removes particles (0: first particle, 1: last) and on which side.
struct RopeCursorTemplate {
    float Mu = 0.5f;
    bool Direction = true;
    bool operator==(const RopeCursorTemplate&) const = default;
};

/// One simulated rope between two movable pins.
struct RopeElementTemplate {
    std::string Begin;
    std::string End;
    float RopeMinLength = 0.65f;
    float RopeMaxLength = 1.0f;
    float RopeHighlightThreshold = 0.8f;
    float RopeHighlightOffset = 0.8f;
    float RopePinMoveConstrain = 0.7f;
    /// Particles of the element at its maximum length.
    int ParticleCount = 20;
    float ParticleRadius = 0.05f;
    /// As read: the authored list, or the first particle on `Begin` and the last on `End`.
    std::vector<RopeAttachmentTemplate> Attachments;
    RopeCursorTemplate Cursor;
    /// None: the element keeps the shape the engine builds.
    std::optional<RopeSerializationData> RopeSaveData;

    /// The attachments an element has when none are authored.
    std::vector<RopeAttachmentTemplate> DefaultAttachments() const;
    bool operator==(const RopeElementTemplate&) const = default;
};

/// One coloured rope: elements chained through shared middle pins.
struct RopeTemplate {
    std::vector<RopeElementTemplate> Elements;
    bool operator==(const RopeTemplate&) const = default;
};

/// The level camera's framing: the box to fit into the view and the vertical field of view.
struct LevelCameraTemplate {
    pr::Bounds Bounds;
    float FieldOfView = 60;
    bool operator==(const LevelCameraTemplate&) const = default;
};

/// The picture behind the board and where it comes to rest.
struct BackgroundTemplate {
    std::string Sprite;
    pr::Vector3 Position;
    bool operator==(const BackgroundTemplate&) const = default;
};

/// On tutorial levels: the only pin the player may pick and the slot the hint points at.
struct TutorialTemplate {
    std::string Pin;
    GridCoordinate Slot;
    bool operator==(const TutorialTemplate&) const = default;
};

/// One move of a solution: drag this pin into this slot.
struct LevelMove {
    std::string Pin;
    GridCoordinate Slot;
    bool operator==(const LevelMove&) const = default;
};

/// One level as authored.
struct LevelTemplate {
    /// The level's time in seconds.
    float Time = 10;
    GridTemplate Grid;
    std::vector<PinTemplate> Pins;
    /// In authored order (the order of the colour schemes).
    std::vector<RopeTemplate> Ropes;
    /// As read: unauthored bounds frame the grid's box.
    LevelCameraTemplate Camera;
    std::optional<BackgroundTemplate> Background;
    std::optional<TutorialTemplate> Tutorial;
    /// An ordered list of moves that clears the board.
    std::vector<LevelMove> Solution;

    const PinTemplate* FindPin(std::string_view id) const;
    bool operator==(const LevelTemplate&) const = default;
};
