#include "gameplay/levels/LevelTemplateReader.h"

#include "gameplay/levels/JsonObjectReader.h"

namespace {

using Json = JsonObjectReader::Json;

constexpr NumberRange kGridSide = NumberRange::Between(1, 64);
constexpr NumberRange kParticleCount = NumberRange::Between(2, 1000);
constexpr NumberRange kAnyInteger = NumberRange::Any();
constexpr NumberRange kPositive = NumberRange::Above(0);
constexpr NumberRange kNotNegative = NumberRange::AtLeast(0);
constexpr NumberRange kFraction = NumberRange::Between(0, 1);
constexpr NumberRange kFieldOfView = NumberRange::Inside(0, 180);

GridCoordinate ReadCoordinate(JsonObjectReader& owner, std::string_view key) {
    const Json* member = owner.Member(key, true);
    if (member == nullptr) return {};
    JsonObjectReader cell(*member, owner.PathOf(key), owner.Errors());
    const GridCoordinate coordinate{cell.Integer("column", kAnyInteger), cell.Integer("row", kAnyInteger)};
    cell.RefuseUnknownMembers();
    return coordinate;
}

pr::Vector2 ReadCellSize(JsonObjectReader& grid) {
    const Json* member = grid.Member("cellSize", true);
    if (member == nullptr) return {};
    JsonObjectReader size(*member, grid.PathOf("cellSize"), grid.Errors());
    const pr::Vector2 value{size.Number("x", kPositive), size.Number("y", kPositive)};
    size.RefuseUnknownMembers();
    return value;
}

SlotTemplate ReadSlot(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    SlotTemplate slot;
    slot.Cell = {entry.Integer("column", kAnyInteger), entry.Integer("row", kAnyInteger)};
    slot.Figure = entry.Text("figure", std::string(kNoFigure));
    slot.IsLocked = entry.Flag("locked", false);
    slot.SwapStateOnPlayerFinishMove = entry.Flag("marked", false);
    slot.IsBlocked = entry.Flag("blocked", false);
    entry.RefuseUnknownMembers();
    return slot;
}

GridTemplate ReadGrid(JsonObjectReader& level) {
    GridTemplate grid;
    const Json* member = level.Member("grid", true);
    if (member == nullptr) return grid;
    JsonObjectReader entry(*member, level.PathOf("grid"), level.Errors());
    grid.Rows = entry.Integer("rows", kGridSide);
    grid.Columns = entry.Integer("columns", kGridSide);
    grid.CellSize = ReadCellSize(entry);
    grid.GridPivot = entry.Vector3("gridPivot");
    grid.IsFlipped = entry.Flag("flipped", false);
    grid.Slots = entry.List<SlotTemplate>("slots", false, [&](const Json& slot, std::string path) {
        return ReadSlot(slot, std::move(path), level.Errors());
    });
    entry.RefuseUnknownMembers();
    return grid;
}

PinColliderTemplate ReadCollider(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    PinColliderTemplate collider;
    collider.Shape = static_cast<PinColliderShape>(entry.Choice("shape", kPinColliderShapeNames));
    collider.Center = entry.Vector3("center", pr::Vector3{});
    if (collider.Shape == PinColliderShape::Box) {
        const Json* size = entry.Member("size", true);
        if (size != nullptr) {
            JsonObjectReader sides(*size, entry.PathOf("size"), errors);
            collider.Size = {sides.Number("x", kPositive), sides.Number("y", kPositive),
                             sides.Number("z", kPositive)};
            sides.RefuseUnknownMembers();
        }
    } else {
        collider.Radius = entry.Number("radius", kPositive);
        if (collider.Shape == PinColliderShape::Capsule) collider.Height = entry.Number("height", kPositive);
    }
    entry.RefuseUnknownMembers();
    return collider;
}

PinMovementValues ReadMovement(JsonObjectReader& pin) {
    PinMovementValues movement;
    const Json* member = pin.Member("movement", false);
    if (member == nullptr) return movement;
    JsonObjectReader entry(*member, pin.PathOf("movement"), pin.Errors());
    movement.MaxSpeed = entry.Number("maxSpeed", kPositive, movement.MaxSpeed);
    movement.MaxForce = entry.Number("maxForce", kPositive, movement.MaxForce);
    movement.StoppingDistance = entry.Number("stoppingDistance", kPositive, movement.StoppingDistance);
    movement.Smooth = entry.Number("smooth", kFraction, movement.Smooth);
    movement.IsMovable = entry.Flag("movable", movement.IsMovable);
    entry.RefuseUnknownMembers();
    return movement;
}

PinAnimationValues ReadAnimation(JsonObjectReader& pin) {
    PinAnimationValues animation;
    const Json* member = pin.Member("animation", false);
    if (member == nullptr) return animation;
    JsonObjectReader entry(*member, pin.PathOf("animation"), pin.Errors());
    animation.MoveUpDistance = entry.Number("moveUpDistance", kPositive, animation.MoveUpDistance);
    animation.MoveUpTime = entry.Number("moveUpTime", kNotNegative, animation.MoveUpTime);
    animation.MoveDownTime = entry.Number("moveDownTime", kNotNegative, animation.MoveDownTime);
    animation.CollapseMoveTime = entry.Number("collapseMoveTime", kNotNegative, animation.CollapseMoveTime);
    animation.VerticalOffset = entry.Number("verticalOffset", NumberRange::Any(), animation.VerticalOffset);
    animation.BounceUpScale = entry.Number("bounceUpScale", kPositive, animation.BounceUpScale);
    animation.BounceUpTime = entry.Number("bounceUpTime", kNotNegative, animation.BounceUpTime);
    animation.BounceDownTime = entry.Number("bounceDownTime", kNotNegative, animation.BounceDownTime);
    entry.RefuseUnknownMembers();
    return animation;
}

PinTemplate ReadPin(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    PinTemplate pin;
    pin.Id = entry.Text("id");
    pin.Kind = static_cast<PinKind>(entry.Choice("kind", kPinKindNames, 0));
    pin.Slot = ReadCoordinate(entry, "slot");
    pin.Colliders =
        entry.List<PinColliderTemplate>("colliders", false, [&](const Json& item, std::string at) {
            return ReadCollider(item, std::move(at), errors);
        });
    // A static pin never moves, so none of the movable pin's fields apply to it.
    if (pin.Kind == PinKind::Movable) {
        pin.Figure = entry.Text("figure", std::string(kNoFigure));
        pin.IsLocked = entry.Flag("locked", false);
        pin.SwapStateOnPlayerFinishMove = entry.Flag("marked", false);
        pin.IsBlocked = entry.Flag("blocked", false);
        pin.RaycastRadius = entry.Number("raycastRadius", kNotNegative, pin.RaycastRadius);
        pin.Movement = ReadMovement(entry);
        pin.Animation = ReadAnimation(entry);
    }
    entry.RefuseUnknownMembers();
    return pin;
}

RopeAttachmentTemplate ReadAttachment(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    RopeAttachmentTemplate attachment;
    attachment.Pin = entry.Text("pin");
    attachment.Particle = entry.Integer("particle", kAnyInteger);
    attachment.Type = static_cast<RopeAttachmentType>(entry.Choice("type", kRopeAttachmentTypeNames, 0));
    entry.RefuseUnknownMembers();
    return attachment;
}

RopeCursorTemplate ReadCursor(JsonObjectReader& element) {
    RopeCursorTemplate cursor;
    const Json* member = element.Member("cursor", false);
    if (member == nullptr) return cursor;
    JsonObjectReader entry(*member, element.PathOf("cursor"), element.Errors());
    cursor.Mu = entry.Number("mu", kFraction, cursor.Mu);
    cursor.Direction = entry.Flag("direction", cursor.Direction);
    entry.RefuseUnknownMembers();
    return cursor;
}

/// The stored particle state: "Positions" and "Velocities" are read by name, other members are
/// the engine's own and are ignored.
std::optional<RopeSerializationData> ReadSaveData(JsonObjectReader& element) {
    const Json* member = element.Member("ropeSaveData", false);
    if (member == nullptr) return std::nullopt;
    JsonObjectReader entry(*member, element.PathOf("ropeSaveData"), element.Errors());
    const auto readVector = [&](const Json& item, std::string path) {
        return JsonObjectReader::ReadVector4(item, std::move(path), element.Errors());
    };
    RopeSerializationData state;
    state.Positions = entry.List<pr::Vector4>("Positions", true, readVector);
    state.Velocities = entry.List<pr::Vector4>("Velocities", true, readVector);
    return state;
}

RopeElementTemplate ReadElement(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    RopeElementTemplate element;
    element.Begin = entry.Text("begin");
    element.End = entry.Text("end");
    element.RopeMinLength = entry.Number("ropeMinLength", kPositive, element.RopeMinLength);
    element.RopeMaxLength = entry.Number("ropeMaxLength", kPositive, element.RopeMaxLength);
    element.RopeHighlightThreshold =
        entry.Number("ropeHighlightThreshold", kPositive, element.RopeHighlightThreshold);
    element.RopeHighlightOffset = entry.Number("ropeHighlightOffset", kFraction, element.RopeHighlightOffset);
    element.RopePinMoveConstrain =
        entry.Number("ropePinMoveConstrain", kPositive, element.RopePinMoveConstrain);
    element.ParticleCount = entry.Integer("particleCount", kParticleCount, element.ParticleCount);
    element.ParticleRadius = entry.Number("particleRadius", kPositive, element.ParticleRadius);
    if (entry.Has("attachments")) {
        element.Attachments =
            entry.List<RopeAttachmentTemplate>("attachments", false, [&](const Json& item, std::string at) {
                return ReadAttachment(item, std::move(at), errors);
            });
    } else {
        element.Attachments = element.DefaultAttachments();
    }
    element.Cursor = ReadCursor(entry);
    element.RopeSaveData = ReadSaveData(entry);
    entry.RefuseUnknownMembers();
    return element;
}

RopeTemplate ReadRope(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    RopeTemplate rope;
    rope.Elements = entry.List<RopeElementTemplate>("elements", true, [&](const Json& item, std::string at) {
        return ReadElement(item, std::move(at), errors);
    });
    entry.RefuseUnknownMembers();
    return rope;
}

pr::Bounds ReadBounds(JsonObjectReader& camera, const pr::Bounds& fallback) {
    const Json* member = camera.Member("bounds", false);
    if (member == nullptr) return fallback;
    JsonObjectReader entry(*member, camera.PathOf("bounds"), camera.Errors());
    pr::Bounds bounds;
    bounds.center = entry.Vector3("center");
    const Json* extents = entry.Member("extents", true);
    if (extents != nullptr) {
        // A flat box is fine (the grid's box is one); a box without width or depth frames nothing.
        JsonObjectReader sides(*extents, entry.PathOf("extents"), camera.Errors());
        bounds.extents = {sides.Number("x", kPositive), sides.Number("y", kNotNegative),
                          sides.Number("z", kPositive)};
        sides.RefuseUnknownMembers();
    }
    entry.RefuseUnknownMembers();
    return bounds;
}

LevelCameraTemplate ReadCamera(JsonObjectReader& level, const GridTemplate& grid) {
    LevelCameraTemplate camera;
    camera.Bounds = grid.Bounds();
    const Json* member = level.Member("camera", false);
    if (member == nullptr) return camera;
    JsonObjectReader entry(*member, level.PathOf("camera"), level.Errors());
    camera.Bounds = ReadBounds(entry, camera.Bounds);
    camera.FieldOfView = entry.Number("fieldOfView", kFieldOfView, camera.FieldOfView);
    entry.RefuseUnknownMembers();
    return camera;
}

std::optional<BackgroundTemplate> ReadBackground(JsonObjectReader& level) {
    const Json* member = level.Member("background", false);
    if (member == nullptr) return std::nullopt;
    JsonObjectReader entry(*member, level.PathOf("background"), level.Errors());
    BackgroundTemplate background;
    background.Sprite = entry.Text("sprite");
    background.Position = entry.Vector3("position", pr::Vector3{});
    entry.RefuseUnknownMembers();
    return background;
}

std::optional<TutorialTemplate> ReadTutorial(JsonObjectReader& level) {
    const Json* member = level.Member("tutorial", false);
    if (member == nullptr) return std::nullopt;
    JsonObjectReader entry(*member, level.PathOf("tutorial"), level.Errors());
    TutorialTemplate tutorial;
    tutorial.Pin = entry.Text("pin");
    tutorial.Slot = ReadCoordinate(entry, "slot");
    entry.RefuseUnknownMembers();
    return tutorial;
}

LevelMove ReadMove(const Json& value, std::string path, DataErrorLog& errors) {
    JsonObjectReader entry(value, std::move(path), errors);
    LevelMove move;
    move.Pin = entry.Text("pin");
    move.Slot = ReadCoordinate(entry, "slot");
    entry.RefuseUnknownMembers();
    return move;
}

LevelTemplate ReadLevel(const Json& document, DataErrorLog& errors) {
    JsonObjectReader root(document, "", errors);
    LevelTemplate level;
    level.Time = root.Number("time", kPositive, level.Time);
    level.Grid = ReadGrid(root);
    level.Pins = root.List<PinTemplate>("pins", true, [&](const Json& item, std::string path) {
        return ReadPin(item, std::move(path), errors);
    });
    level.Ropes = root.List<RopeTemplate>("ropes", true, [&](const Json& item, std::string path) {
        return ReadRope(item, std::move(path), errors);
    });
    level.Camera = ReadCamera(root, level.Grid);
    level.Background = ReadBackground(root);
    level.Tutorial = ReadTutorial(root);
    level.Solution = root.List<LevelMove>("solution", false, [&](const Json& item, std::string path) {
        return ReadMove(item, std::move(path), errors);
    });
    root.RefuseUnknownMembers();
    return level;
}

} // namespace

DataResult<LevelTemplate> LevelTemplateReader::Read(std::string_view text, std::string_view levelName) {
    DataErrorLog errors{std::string(levelName)};
    const std::optional<Json> document = JsonObjectReader::Parse(text, errors);
    if (!document) return DataResult<LevelTemplate>::Refused(errors.TakeErrors());
    LevelTemplate level = ReadLevel(*document, errors);
    if (errors.HasErrors()) return DataResult<LevelTemplate>::Refused(errors.TakeErrors());
    return DataResult<LevelTemplate>::Accepted(std::move(level));
}
