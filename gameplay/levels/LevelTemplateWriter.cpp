/*
 * Turns a LevelTemplate back into JSON, leaving out optional members that hold their default so
 * that the text shows what the level sets itself. ToJson builds the tree from one function for
 * each kind of object, and Write formats that tree through JsonLayout. Members appear in the order
 * the code adds them, because ordered_json keeps insertion order. Defaults are mostly taken from
 * freshly built templates, as in LevelTemplateReader, so a member left out here gets the same
 * value back on reading.
 */
#include "gameplay/levels/LevelTemplateWriter.h"

#include "gameplay/levels/JsonLayout.h"
#include "gameplay/levels/LevelFileFields.h"

namespace {

using Json = nlohmann::ordered_json;

Json Vector(pr::Vector2 v) { return Json{{"x", JsonLayout::Number(v.x)}, {"y", JsonLayout::Number(v.y)}}; }

Json Vector(pr::Vector3 v) {
    return Json{
        {"x", JsonLayout::Number(v.x)}, {"y", JsonLayout::Number(v.y)}, {"z", JsonLayout::Number(v.z)}};
}

Json Vector(pr::Vector4 v) {
    return Json{{"x", JsonLayout::Number(v.x)},
                {"y", JsonLayout::Number(v.y)},
                {"z", JsonLayout::Number(v.z)},
                {"w", JsonLayout::Number(v.w)}};
}

Json Cell(GridCoordinate cell) { return Json{{"column", cell.Column}, {"row", cell.Row}}; }

// Compares exactly, with no tolerance: a value that is merely close to the default is still
// written, because the reader would otherwise replace it with the default.
void PutNumber(Json& object, const char* key, float value, float fallback) {
    if (value != fallback) object[key] = JsonLayout::Number(value);
}

// T is deduced from both arguments, so the value and its fallback must have the very same type.
template <class T> void Put(Json& object, const char* key, const T& value, const T& fallback) {
    if (value != fallback) object[key] = value;
}

/// Only a non-empty object is written.
void PutObject(Json& object, const char* key, Json value) {
    if (!value.empty()) object[key] = std::move(value);
}

Json SlotJson(const SlotTemplate& slot) {
    // Column and row sit directly in the slot's object, where ReadSlot looks for them, and not
    // under a nested `slot` as for a pin.
    Json json{{"column", slot.Cell.Column}, {"row", slot.Cell.Row}};
    const SlotTemplate plain;
    Put(json, "figure", slot.Figure, plain.Figure);
    level_fields::Write(json, slot, level_fields::kSlotFlags);
    return json;
}

Json GridJson(const GridTemplate& grid) {
    Json json{{"rows", grid.Rows},
              {"columns", grid.Columns},
              {"cellSize", Vector(grid.CellSize)},
              {"gridPivot", Vector(grid.GridPivot)}};
    Put(json, "flipped", grid.IsFlipped, false);
    if (!grid.Slots.empty()) {
        Json& slots = json["slots"] = Json::array();
        for (const SlotTemplate& slot : grid.Slots)
            slots.push_back(SlotJson(slot));
    }
    return json;
}

Json ColliderJson(const PinColliderTemplate& collider) {
    Json json{{"shape", kPinColliderShapeNames[static_cast<size_t>(collider.Shape)]}};
    // The reader falls back to the zero vector, so a centered collider needs no member.
    if (collider.Center != pr::Vector3{}) json["center"] = Vector(collider.Center);
    // Writes the members ReadCollider reads for the shape: size for a box, radius for the others,
    // and height for a capsule alone.
    if (collider.Shape == PinColliderShape::Box) {
        json["size"] = Vector(collider.Size);
        return json;
    }
    json["radius"] = JsonLayout::Number(collider.Radius);
    if (collider.Shape == PinColliderShape::Capsule) json["height"] = JsonLayout::Number(collider.Height);
    return json;
}

Json MovementJson(const PinMovementValues& movement) {
    Json json = Json::object();
    level_fields::Write(json, movement, level_fields::kMovementNumbers);
    level_fields::Write(json, movement, level_fields::kMovementFlags);
    return json;
}

Json AnimationJson(const PinAnimationValues& animation) {
    Json json = Json::object();
    level_fields::Write(json, animation, level_fields::kAnimationNumbers);
    return json;
}

Json PinJson(const PinTemplate& pin) {
    const PinTemplate standard;
    // The doubled braces make an object with one member; a single pair around the two strings
    // would make an array.
    Json json{{"id", pin.Id}};
    if (pin.Kind != standard.Kind) json["kind"] = kPinKindNames[static_cast<size_t>(pin.Kind)];
    json["slot"] = Cell(pin.Slot);
    // The reader returns from a static pin before these members, so they are written for a movable
    // pin only. Colliders belong to both kinds and stand outside the test.
    if (pin.Kind == PinKind::Movable) {
        Put(json, "figure", pin.Figure, standard.Figure);
        level_fields::Write(json, pin, level_fields::kPinFlags);
        level_fields::Write(json, pin, level_fields::kPinNumbers);
    }
    if (!pin.Colliders.empty()) {
        Json& colliders = json["colliders"] = Json::array();
        for (const PinColliderTemplate& collider : pin.Colliders)
            colliders.push_back(ColliderJson(collider));
    }
    if (pin.Kind == PinKind::Movable) {
        PutObject(json, "movement", MovementJson(pin.Movement));
        PutObject(json, "animation", AnimationJson(pin.Animation));
    }
    return json;
}

Json AttachmentsJson(const std::vector<RopeAttachmentTemplate>& attachments) {
    Json json = Json::array();
    for (const RopeAttachmentTemplate& attachment : attachments) {
        Json entry{{"pin", attachment.Pin}, {"particle", attachment.Particle}};
        // The reader gives an attachment without `type` the first entry of
        // kRopeAttachmentTypeNames, so leaving it out is right only while Dynamic is that entry.
        if (attachment.Type != RopeAttachmentType::Dynamic)
            entry["type"] = kRopeAttachmentTypeNames[static_cast<size_t>(attachment.Type)];
        json.push_back(std::move(entry));
    }
    return json;
}

// The capitalized keys are the ones ReadSaveData looks up. Other members of a stored state are
// ignored on reading, so they do not come back when the level is written.
Json SaveDataJson(const RopeSerializationData& state) {
    Json positions = Json::array();
    for (const pr::Vector4& position : state.Positions)
        positions.push_back(Vector(position));
    Json velocities = Json::array();
    for (const pr::Vector4& velocity : state.Velocities)
        velocities.push_back(Vector(velocity));
    return Json{{"Positions", std::move(positions)}, {"Velocities", std::move(velocities)}};
}

Json ElementJson(const RopeElementTemplate& element) {
    // Attachments name their pins, so the standard element takes over this element's pins before
    // its default attachments are compared. Otherwise they would differ in every element.
    RopeElementTemplate standard;
    standard.Begin = element.Begin;
    standard.End = element.End;
    Json json{{"begin", element.Begin}, {"end", element.End}};
    level_fields::Write(json, element, level_fields::kElementNumbers);
    Put(json, "particleCount", element.ParticleCount, standard.ParticleCount);
    level_fields::Write(json, element, level_fields::kElementShapeNumbers);
    // An empty list differs from the defaults and is written as an empty array, which the reader
    // keeps apart from an absent one.
    if (element.Attachments != standard.DefaultAttachments())
        json["attachments"] = AttachmentsJson(element.Attachments);
    Json cursor = Json::object();
    level_fields::Write(cursor, element.Cursor, level_fields::kCursorNumbers);
    level_fields::Write(cursor, element.Cursor, level_fields::kCursorFlags);
    PutObject(json, "cursor", std::move(cursor));
    if (element.RopeSaveData) json["ropeSaveData"] = SaveDataJson(*element.RopeSaveData);
    return json;
}

Json RopeJson(const RopeTemplate& rope) {
    Json elements = Json::array();
    for (const RopeElementTemplate& element : rope.Elements)
        elements.push_back(ElementJson(element));
    return Json{{"elements", std::move(elements)}};
}

// Bounds equal to the grid's box are left out, and the reader derives them from the grid again.
// The framing then follows the grid if its size is edited in the file. With the field of view at
// its default too, the object stays empty and ToJson drops it.
Json CameraJson(const LevelCameraTemplate& camera, const GridTemplate& grid) {
    const LevelCameraTemplate standard;
    Json json = Json::object();
    if (camera.Bounds != grid.Bounds())
        json["bounds"] =
            Json{{"center", Vector(camera.Bounds.center)}, {"extents", Vector(camera.Bounds.extents)}};
    PutNumber(json, "fieldOfView", camera.FieldOfView, standard.FieldOfView);
    return json;
}

} // namespace

nlohmann::ordered_json LevelTemplateWriter::ToJson(const LevelTemplate& level) {
    Json json = Json::object();
    PutNumber(json, "time", level.Time, LevelTemplate{}.Time);
    json["grid"] = GridJson(level.Grid);
    // ordered_json stores its members in a vector, so adding another member can invalidate this
    // reference. The pins are therefore all added before `ropes` is created, and the ropes before
    // the members that follow.
    Json& pins = json["pins"] = Json::array();
    for (const PinTemplate& pin : level.Pins)
        pins.push_back(PinJson(pin));
    Json& ropes = json["ropes"] = Json::array();
    for (const RopeTemplate& rope : level.Ropes)
        ropes.push_back(RopeJson(rope));
    PutObject(json, "camera", CameraJson(level.Camera, level.Grid));
    if (level.Background)
        json["background"] =
            Json{{"sprite", level.Background->Sprite}, {"position", Vector(level.Background->Position)}};
    if (level.Tutorial)
        json["tutorial"] = Json{{"pin", level.Tutorial->Pin}, {"slot", Cell(level.Tutorial->Slot)}};
    if (!level.Solution.empty()) {
        Json& solution = json["solution"] = Json::array();
        for (const LevelMove& move : level.Solution)
            solution.push_back(Json{{"pin", move.Pin}, {"slot", Cell(move.Slot)}});
    }
    return json;
}

std::string LevelTemplateWriter::Write(const LevelTemplate& level) {
    return JsonLayout::Format(ToJson(level));
}
