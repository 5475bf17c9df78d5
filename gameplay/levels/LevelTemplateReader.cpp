/*
 * Builds a LevelTemplate from JSON text, with one small function for each kind of object.
 * LevelTemplateReader::Read hands ReadLevel to DataFile::Read, and ReadLevel passes the other
 * functions on as callbacks for nested objects and lists, so the calls follow the shape of the
 * JSON. The functions share no state: they read through the JsonObjectReader they are given and
 * return a value. The keys and defaults used here must match those of LevelTemplateWriter, or a
 * level would change when written and read again.
 */
#include "gameplay/levels/LevelTemplateReader.h"

#include "gameplay/levels/DataFile.h"
#include "gameplay/levels/JsonObjectReader.h"
#include "gameplay/levels/LevelFileFields.h"

namespace {

using Json = JsonObjectReader::Json;
using UnknownMembers = JsonObjectReader::UnknownMembers;

constexpr NumberRange kGridSide = NumberRange::Between(1, 64);
constexpr NumberRange kParticleCount = NumberRange::Between(2, 1000);
// Cells and attachment particles are read without a range because their limits depend on other
// fields: the grid's columns and rows, or the element's particleCount. The validator checks them.
constexpr NumberRange kAnyInteger = NumberRange::Any();
using level_fields::kNotNegative;
using level_fields::kPositive;
constexpr NumberRange kFieldOfView = NumberRange::Inside(0, 180);

// Reads column and row from the object it is given. Pins, moves and the tutorial nest that object
// under `slot`, while a grid slot carries both members directly.
GridCoordinate ReadCell(JsonObjectReader& cell) {
    return {cell.Integer("column", kAnyInteger), cell.Integer("row", kAnyInteger)};
}

SlotTemplate ReadSlot(JsonObjectReader& entry) {
    SlotTemplate slot;
    slot.Cell = ReadCell(entry);
    slot.Figure = entry.Text("figure", std::string(kNoFigure));
    level_fields::Read(entry, slot, level_fields::kSlotFlags);
    return slot;
}

GridTemplate ReadGrid(JsonObjectReader& entry) {
    GridTemplate grid;
    grid.Rows = entry.Integer("rows", kGridSide);
    grid.Columns = entry.Integer("columns", kGridSide);
    // std::nullopt passes no default, unlike a collider's center, which falls back to the zero
    // vector.
    grid.CellSize = entry.Vector2("cellSize", std::nullopt, kPositive);
    grid.GridPivot = entry.Vector3("gridPivot");
    grid.IsFlipped = entry.Flag("flipped", false);
    grid.Slots = entry.List("slots", false, ReadSlot);
    return grid;
}

PinColliderTemplate ReadCollider(JsonObjectReader& entry) {
    PinColliderTemplate collider;
    // Choice yields a position in the name table that is cast straight to the enum, so the table's
    // order must agree with the enumerators' values. The writer indexes the same table the other
    // way.
    collider.Shape = static_cast<PinColliderShape>(entry.Choice("shape", kPinColliderShapeNames));
    collider.Center = entry.Vector3("center", pr::Vector3{});
    if (collider.Shape == PinColliderShape::Box) {
        collider.Size = entry.Vector3("size", std::nullopt, kPositive);
        return collider;
    }
    collider.Radius = entry.Number("radius", kPositive);
    if (collider.Shape == PinColliderShape::Capsule) collider.Height = entry.Number("height", kPositive);
    return collider;
}

PinMovementValues ReadMovement(JsonObjectReader& entry) {
    PinMovementValues movement;
    level_fields::Read(entry, movement, level_fields::kMovementNumbers);
    level_fields::Read(entry, movement, level_fields::kMovementFlags);
    return movement;
}

PinAnimationValues ReadAnimation(JsonObjectReader& entry) {
    PinAnimationValues animation;
    level_fields::Read(entry, animation, level_fields::kAnimationNumbers);
    return animation;
}

PinTemplate ReadPin(JsonObjectReader& entry) {
    PinTemplate pin;
    pin.Id = entry.Text("id");
    // The fallback 0 makes a pin without `kind` the first entry of kPinKindNames.
    pin.Kind = static_cast<PinKind>(entry.Choice("kind", kPinKindNames, 0));
    pin.Slot = entry.RequiredObject("slot", ReadCell);
    // Read ahead of the static pin's return because both kinds of pin can have colliders.
    pin.Colliders = entry.List("colliders", false, ReadCollider);
    // A static pin never moves, so none of the movable pin's fields apply to it.
    if (pin.Kind == PinKind::Static) return pin;
    pin.Figure = entry.Text("figure", std::string(kNoFigure));
    level_fields::Read(entry, pin, level_fields::kPinFlags);
    level_fields::Read(entry, pin, level_fields::kPinNumbers);
    pin.Movement = entry.Object("movement", ReadMovement).value_or(PinMovementValues{});
    pin.Animation = entry.Object("animation", ReadAnimation).value_or(PinAnimationValues{});
    return pin;
}

RopeAttachmentTemplate ReadAttachment(JsonObjectReader& entry) {
    RopeAttachmentTemplate attachment;
    attachment.Pin = entry.Text("pin");
    attachment.Particle = entry.Integer("particle", kAnyInteger);
    attachment.Type = static_cast<RopeAttachmentType>(entry.Choice("type", kRopeAttachmentTypeNames, 0));
    return attachment;
}

RopeCursorTemplate ReadCursor(JsonObjectReader& entry) {
    RopeCursorTemplate cursor;
    level_fields::Read(entry, cursor, level_fields::kCursorNumbers);
    level_fields::Read(entry, cursor, level_fields::kCursorFlags);
    return cursor;
}

pr::Vector4 ReadParticleVector(JsonObjectReader& entry) {
    constexpr NumberRange any = NumberRange::Any();
    return {entry.Number("x", any), entry.Number("y", any), entry.Number("z", any), entry.Number("w", any)};
}

/// The stored particle state: "Positions" and "Velocities" are read by name; other members are the
/// engine's own and are ignored.
RopeSerializationData ReadSaveData(JsonObjectReader& entry) {
    RopeSerializationData state;
    state.Positions = entry.List("Positions", true, ReadParticleVector, UnknownMembers::Ignore);
    state.Velocities = entry.List("Velocities", true, ReadParticleVector, UnknownMembers::Ignore);
    return state;
}

RopeElementTemplate ReadElement(JsonObjectReader& entry) {
    RopeElementTemplate element;
    element.Begin = entry.Text("begin");
    element.End = entry.Text("end");
    level_fields::Read(entry, element, level_fields::kElementNumbers);
    element.ParticleCount = entry.Integer("particleCount", kParticleCount, element.ParticleCount);
    level_fields::Read(entry, element, level_fields::kElementShapeNumbers);
    // The default attachments tie the element to its own pins, so begin and end have to be read by
    // now. An absent list takes those defaults, while an authored empty list stays empty and is
    // refused by the validator because it ties neither pin.
    element.Attachments = entry.Has("attachments") ? entry.List("attachments", false, ReadAttachment)
                                                   : element.DefaultAttachments();
    element.Cursor = entry.Object("cursor", ReadCursor).value_or(RopeCursorTemplate{});
    // Stays optional: without a stored state the validator skips its checks and the writer leaves
    // the member out.
    element.RopeSaveData = entry.Object("ropeSaveData", ReadSaveData, UnknownMembers::Ignore);
    return element;
}

RopeTemplate ReadRope(JsonObjectReader& entry) { return {entry.List("elements", true, ReadElement)}; }

pr::Bounds ReadBounds(JsonObjectReader& entry) {
    pr::Bounds bounds;
    bounds.center = entry.Vector3("center");
    // A flat box is fine (the grid's box is one); a box without width or depth frames nothing.
    bounds.extents = entry.RequiredObject("extents", [](JsonObjectReader& sides) {
        return pr::Vector3{sides.Number("x", kPositive), sides.Number("y", kNotNegative),
                           sides.Number("z", kPositive)};
    });
    return bounds;
}

// Takes the grid because a camera object without `bounds` frames the grid's box. A level with no
// camera object gets the same box in ReadLevel, with the default field of view.
LevelCameraTemplate ReadCamera(JsonObjectReader& entry, const GridTemplate& grid) {
    LevelCameraTemplate camera;
    camera.Bounds = entry.Object("bounds", ReadBounds).value_or(grid.Bounds());
    camera.FieldOfView = entry.Number("fieldOfView", kFieldOfView, camera.FieldOfView);
    return camera;
}

BackgroundTemplate ReadBackground(JsonObjectReader& entry) {
    return {entry.Text("sprite"), entry.Vector3("position", pr::Vector3{})};
}

TutorialTemplate ReadTutorial(JsonObjectReader& entry) {
    return {entry.Text("pin"), entry.RequiredObject("slot", ReadCell)};
}

LevelMove ReadMove(JsonObjectReader& entry) {
    return {entry.Text("pin"), entry.RequiredObject("slot", ReadCell)};
}

LevelTemplate ReadLevel(JsonObjectReader& root) {
    LevelTemplate level;
    level.Time = root.Number("time", kPositive, level.Time);
    level.Grid = root.RequiredObject("grid", ReadGrid);
    level.Pins = root.List("pins", true, ReadPin);
    level.Ropes = root.List("ropes", true, ReadRope);
    // The lambda holds a reference to level.Grid, so the grid must be read before the camera. In
    // the other order the default framing would come from a grid that is not filled in yet.
    const auto readCamera = [&](JsonObjectReader& camera) { return ReadCamera(camera, level.Grid); };
    level.Camera = root.Object("camera", readCamera).value_or(LevelCameraTemplate{level.Grid.Bounds()});
    level.Background = root.Object("background", ReadBackground);
    level.Tutorial = root.Object("tutorial", ReadTutorial);
    level.Solution = root.List("solution", false, ReadMove);
    return level;
}

} // namespace

DataResult<LevelTemplate> LevelTemplateReader::Read(std::string_view text, std::string_view levelName) {
    return DataFile::Read(text, levelName, ReadLevel);
}
