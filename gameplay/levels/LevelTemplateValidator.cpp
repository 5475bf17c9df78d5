/*
 * Finds the errors that show only when the parts of a level are compared, and collects them
 * instead of stopping at the first. Validate makes one LevelChecks per level and returns what its
 * Run gathers in _errors. The order inside Run matters: checking the ropes fills _pinUse, which
 * CheckPinUse then reads to find pins on no rope and to tell middle pins from end pins. Where a
 * check returns early, the checks after it would have nothing valid to work on or would repeat the
 * same error.
 */
#include "gameplay/levels/LevelTemplateValidator.h"

#include "gameplay/levels/DataErrorLog.h"
#include "gameplay/levels/StandardPinColliders.h"

#include <fmt/format.h>

#include <cmath>

#include <map>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// Error values use the level file's own member names, so a refused cell reads as it does in the
// JSON.
Json CellValue(GridCoordinate cell) { return Json{{"column", cell.Column}, {"row", cell.Row}}; }

Json VectorValue(const pr::Vector3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// The limit holds for each axis and not for the distance: (900, 900, 0) passes although it is
// about 1273 units from the origin. The limit itself is still within reach.
bool IsWithinReach(const pr::Vector3& v) {
    constexpr float reach = LevelTemplateValidator::BoardReach;
    return std::fabs(v.x) <= reach && std::fabs(v.y) <= reach && std::fabs(v.z) <= reach;
}

/// Which rope a pin belongs to and how many of its elements it joins.
struct PinUse {
    // -1 means no rope has claimed the pin yet, since rope indices start at 0.
    int Rope = -1;
    // Counted within the owning rope: 1 for an end pin, 2 for a middle pin.
    int Elements = 0;
};

/// One run of the checks over one level.
class LevelChecks {
public:
    // Keeps references to the level and the catalog, so both must outlive this object.
    LevelChecks(const LevelTemplate& level, std::string_view levelName, const FigureCatalog& figures)
        : _level(level), _figures(figures), _errors(std::string(levelName)) {}

    // Good for one call only: _pinIndex is not cleared, so a second run would refuse every pin id
    // as a duplicate.
    std::vector<DataError> Run() {
        // An unauthored camera frames the grid; a grid out of reach is refused once.
        if (CheckGridReach()) CheckCameraReach();
        CheckSlots();
        CheckPins();
        if (_level.Ropes.empty()) Refuse("ropes", Json::array(), "a level needs a rope to clear");
        for (size_t r = 0; r < _level.Ropes.size(); ++r)
            CheckRope(static_cast<int>(r));
        CheckPinUse();
        CheckTutorial();
        for (size_t m = 0; m < _level.Solution.size(); ++m)
            CheckMove(m);
        return _errors.TakeErrors();
    }

private:
    void Refuse(const std::string& path, const Json& value, std::string problem) {
        _errors.Refuse(path, &value, std::move(problem));
    }

    // Reports a place out of reach and returns false, which lets CheckGridReach stop there while
    // other callers ignore the answer. `what` becomes the subject of the message.
    bool CheckReach(const std::string& path, const pr::Vector3& place, std::string_view what) {
        if (IsWithinReach(place)) return true;
        Refuse(path, VectorValue(place),
               fmt::format("{} lies beyond the board's reach of {} units from the origin", what,
                           LevelTemplateValidator::BoardReach));
        return false;
    }

    // The far corner is looked at only when the pivot passes, so a misplaced grid gives one error
    // and not two. It is reported under cellSize, though it comes from the bounds of the whole
    // grid.
    bool CheckGridReach() {
        return CheckReach("grid.gridPivot", _level.Grid.GridPivot, "the grid's corner") &&
               CheckReach("grid.cellSize", _level.Grid.Bounds().Max(), "the grid's far corner");
    }

    // Both corners are tested, so a box can give two errors under the same path; the message tells
    // them apart. The background is checked here too and is therefore also passed over when the
    // grid is out of reach.
    void CheckCameraReach() {
        const pr::Bounds& box = _level.Camera.Bounds;
        CheckReach("camera.bounds", box.Min(), "the framed box's near corner");
        CheckReach("camera.bounds", box.Max(), "the framed box's far corner");
        if (_level.Background)
            CheckReach("background.position", _level.Background->Position, "the background");
    }

    // Returns false after refusing, so that callers can skip steps that need a real cell.
    bool CheckCell(const std::string& path, GridCoordinate cell) {
        if (_level.Grid.Contains(cell)) return true;
        Refuse(path, CellValue(cell),
               fmt::format("no such cell in a grid of {} columns and {} rows", _level.Grid.Columns,
                           _level.Grid.Rows));
        return false;
    }

    // Also runs for a figure the level left out. The reader stores kNoFigure for that in slots and
    // movable pins, so the catalog has to contain that name for such a level to pass.
    void CheckFigure(const std::string& path, const std::string& figure) {
        if (!_figures.Contains(figure))
            Refuse(path, figure, fmt::format("unknown figure; the figures are: {}", _figures.KnownNames()));
    }

    /// The game keeps only a marked, unlocked object blocked; anything else would be dropped unseen.
    void CheckBlocked(const std::string& path, bool isLocked, bool isMarked, bool isBlocked) {
        // Both callers pass SwapStateOnPlayerFinishMove as the mark. A blocked object passes only
        // when marked and unlocked; marked but locked, or not marked at all, is refused.
        if (isBlocked && (!isMarked || isLocked))
            Refuse(path + ".blocked", isBlocked, "only a marked object that is not locked can start blocked");
    }

    void CheckSlots() {
        std::map<std::pair<int, int>, size_t> described;
        for (size_t i = 0; i < _level.Grid.Slots.size(); ++i) {
            const SlotTemplate& slot = _level.Grid.Slots[i];
            const std::string path = fmt::format("grid.slots[{}]", i);
            if (CheckCell(path, slot.Cell)) {
                // try_emplace keeps the first entry, so a third slot for the same cell is also
                // reported against the first. Cells outside the grid are not recorded and bring
                // only their own error.
                const auto [entry, added] = described.try_emplace({slot.Cell.Column, slot.Cell.Row}, i);
                if (!added)
                    Refuse(path, CellValue(slot.Cell),
                           fmt::format("grid.slots[{}] already describes this cell", entry->second));
            }
            CheckFigure(path + ".figure", slot.Figure);
            CheckBlocked(path, slot.IsLocked, slot.SwapStateOnPlayerFinishMove, slot.IsBlocked);
        }
    }

    void CheckPins() {
        std::map<std::pair<int, int>, size_t> occupied;
        for (size_t i = 0; i < _level.Pins.size(); ++i) {
            const PinTemplate& pin = _level.Pins[i];
            const std::string path = fmt::format("pins[{}]", i);
            const auto [known, added] = _pinIndex.try_emplace(pin.Id, i);
            if (!added) Refuse(path + ".id", pin.Id, fmt::format("pins[{}] has the same id", known->second));
            CheckPinSlot(path + ".slot", pin.Slot, i, occupied);
            CheckFigure(path + ".figure", pin.Figure);
            CheckBlocked(path, pin.IsLocked, pin.SwapStateOnPlayerFinishMove, pin.IsBlocked);
        }
    }

    void CheckPinSlot(const std::string& path, GridCoordinate cell, size_t pin,
                      std::map<std::pair<int, int>, size_t>& occupied) {
        // SlotAt below is only asked about a cell that the grid contains.
        if (!CheckCell(path, cell)) return;
        if (_level.Grid.SlotAt(cell).IsLocked)
            Refuse(path, CellValue(cell), "the slot is locked and never holds a pin");
        // A pin in a locked slot is still recorded as standing there, so a second pin in that slot
        // is refused on both counts.
        const auto [standing, added] = occupied.try_emplace({cell.Column, cell.Row}, pin);
        if (!added)
            Refuse(path, CellValue(cell),
                   fmt::format("pins[{}] already stands in this slot", standing->second));
    }

    /// The pin of `id` when it exists and may join a rope element; refused otherwise.
    const PinTemplate* CheckElementPin(const std::string& path, const std::string& id) {
        const PinTemplate* pin = _level.FindPin(id);
        if (pin == nullptr) {
            Refuse(path, id, "no pin has this id");
        } else if (pin->Kind == PinKind::Static) {
            Refuse(path, id, "is a static pin; rope elements join movable pins");
            // A static pin is answered with null like an unknown id, so no use is noted for it and
            // the rope's chain is not followed.
            return nullptr;
        }
        return pin;
    }

    void CheckRope(int r) {
        const RopeTemplate& rope = _level.Ropes[r];
        const std::string path = fmt::format("ropes[{}]", r);
        if (rope.Elements.empty()) {
            Refuse(path + ".elements", Json::array(), "a rope needs at least one element");
            return;
        }
        // Stays true only while each element joins two different movable pins.
        bool pinsKnown = true;
        // Starts empty for each rope, while _pinUse spans the whole level.
        std::map<std::string, int> elementsOfPin;
        for (size_t e = 0; e < rope.Elements.size(); ++e) {
            const std::string elementPath = fmt::format("{}.elements[{}]", path, e);
            // CheckElement stands on the left of && so that it runs for every element. With the
            // operands swapped, the first bad element would cut off the checks of those after it.
            pinsKnown = CheckElement(rope.Elements[e], elementPath, r, elementsOfPin) && pinsKnown;
        }
        // A wrong pin id would look like a break in the chain, so the chain is followed only when
        // the pins are known. A single element is a chain by itself.
        if (pinsKnown && rope.Elements.size() > 1) CheckChain(rope, path);
    }

    bool CheckElement(const RopeElementTemplate& element, const std::string& path, int rope,
                      std::map<std::string, int>& elementsOfPin) {
        const PinTemplate* begin = CheckElementPin(path + ".begin", element.Begin);
        const PinTemplate* end = CheckElementPin(path + ".end", element.End);
        // Compares the pins found, not the ids. The null test keeps two unknown ids from being
        // reported as the same pin.
        if (begin != nullptr && begin == end)
            Refuse(path + ".end", element.End, "is the element's begin pin too");
        if (begin != nullptr) NotePinUse(path + ".begin", element.Begin, rope, elementsOfPin);
        // An element with one pin at both ends counts once for that pin.
        if (end != nullptr && end != begin) NotePinUse(path + ".end", element.End, rope, elementsOfPin);
        if (element.RopeMinLength > element.RopeMaxLength)
            Refuse(path + ".ropeMinLength", element.RopeMinLength,
                   fmt::format("must not exceed ropeMaxLength ({})", element.RopeMaxLength));
        CheckAttachments(element, path);
        CheckSaveData(element, path);
        return begin != nullptr && end != nullptr && begin != end;
    }

    // Claims the pin for the first rope that uses it. Use by another rope is refused and not
    // counted, so the owner's element count stays right.
    void NotePinUse(const std::string& path, const std::string& id, int rope,
                    std::map<std::string, int>& elementsOfPin) {
        PinUse& use = _pinUse[id];
        if (use.Rope >= 0 && use.Rope != rope) {
            Refuse(path, id, fmt::format("the pin already belongs to ropes[{}]", use.Rope));
            return;
        }
        use.Rope = rope;
        use.Elements = ++elementsOfPin[id];
        // Tests for exactly 3, so a pin joining five elements is reported once, at the third.
        if (use.Elements == 3)
            Refuse(path, id,
                   "the pin joins more than two elements of the rope; a middle pin joins exactly two");
    }

    void CheckAttachments(const RopeElementTemplate& element, const std::string& path) {
        const int count = element.ParticleCount;
        std::set<int> heldParticles;
        bool begin = false, end = false;
        for (size_t a = 0; a < element.Attachments.size(); ++a) {
            const RopeAttachmentTemplate& attachment = element.Attachments[a];
            const std::string at = fmt::format("{}.attachments[{}]", path, a);
            // The pin counts as tied even if the particle is refused below, so one bad particle
            // number does not also bring an error about an untied pin.
            begin = begin || attachment.Pin == element.Begin;
            end = end || attachment.Pin == element.End;
            if (attachment.Pin != element.Begin && attachment.Pin != element.End)
                Refuse(at + ".pin", attachment.Pin, "is neither the element's begin nor its end pin");
            // Negative numbers count from the end: with 10 particles, -10 to 9 is allowed and -1
            // is particle 9. The remainder below maps both -1 and 9 to 9, so an element naming
            // both is refused. A count below 1 fails this range test for every number, so the
            // remainder is never taken with zero.
            if (attachment.Particle < -count || attachment.Particle >= count) {
                Refuse(at + ".particle", attachment.Particle,
                       fmt::format("must lie between {} and {} for an element of {} particles", -count,
                                   count - 1, count));
            } else if (!heldParticles.insert((attachment.Particle + count) % count).second) {
                Refuse(at + ".particle", attachment.Particle,
                       "another attachment of the element holds this particle");
            }
        }
        const std::string listed = fmt::format("{} attachments", element.Attachments.size());
        if (!begin) Refuse(path + ".attachments", listed, "nothing ties the element to its begin pin");
        if (!end) Refuse(path + ".attachments", listed, "nothing ties the element to its end pin");
    }

    // Velocities are held to the same limit as positions, read as the distance covered in one
    // second. The w components are not checked.
    void CheckParticleReach(const RopeSerializationData& state, const std::string& path) {
        const auto check = [&](const std::vector<pr::Vector4>& list, std::string_view name,
                               std::string_view what) {
            for (size_t i = 0; i < list.size(); ++i)
                CheckReach(fmt::format("{}.{}[{}]", path, name, i), {list[i].x, list[i].y, list[i].z}, what);
        };
        check(state.Positions, "Positions", "the particle");
        check(state.Velocities, "Velocities", "a second's travel of the particle");
    }

    void CheckSaveData(const RopeElementTemplate& element, const std::string& path) {
        if (!element.RopeSaveData) return;
        CheckParticleReach(*element.RopeSaveData, path + ".ropeSaveData");
        const size_t positions = element.RopeSaveData->Positions.size();
        const size_t velocities = element.RopeSaveData->Velocities.size();
        const std::string at = path + ".ropeSaveData";
        // The number of particles is compared only once both lists agree in length, so one
        // mismatch gives one error. Extra entries are accepted: for 20 particles, 25 of each pass
        // and 19 of each are refused.
        if (velocities != positions) {
            Refuse(at + ".Velocities", fmt::format("{} entries", velocities),
                   fmt::format("must hold as many entries as Positions ({})", positions));
        } else if (positions < static_cast<size_t>(element.ParticleCount)) {
            Refuse(at + ".Positions", fmt::format("{} entries", positions),
                   fmt::format("must hold an entry for each of the element's {} particles",
                               element.ParticleCount));
        }
    }

    /// Elements of one rope must form one open chain: connected through shared pins, with two ends.
    void CheckChain(const RopeTemplate& rope, const std::string& path) {
        // Grows the set of reached pins from the first element, sweeping until a pass adds
        // nothing, so the order of the elements does not matter. With A-B, C-D, B-C the first
        // sweep passes over C-D and reaches B-C, and the second picks up C-D through pin C.
        std::set<std::string> reachedPins{rope.Elements[0].Begin, rope.Elements[0].End};
        std::vector<bool> reached(rope.Elements.size(), false);
        reached[0] = true;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t e = 0; e < rope.Elements.size(); ++e) {
                const RopeElementTemplate& element = rope.Elements[e];
                if (reached[e] ||
                    (!reachedPins.contains(element.Begin) && !reachedPins.contains(element.End)))
                    continue;
                reached[e] = grew = true;
                reachedPins.insert({element.Begin, element.End});
            }
        }
        // An open chain has one pin more than it has elements: A-B, B-C has three pins for two
        // elements. Adding C-A leaves three of each, which is a loop. The count says this only of
        // a connected rope, so a broken one gets an error for each unreached element instead.
        bool connected = true;
        for (size_t e = 0; e < rope.Elements.size(); ++e) {
            if (reached[e]) continue;
            connected = false;
            const RopeElementTemplate& element = rope.Elements[e];
            Refuse(fmt::format("{}.elements[{}]", path, e),
                   Json{{"begin", element.Begin}, {"end", element.End}},
                   "shares no pin with the rest of the rope; elements chain through shared middle pins");
        }
        // With every pin in at most two elements, a connected rope without an end pin is a loop.
        if (connected && reachedPins.size() == rope.Elements.size())
            Refuse(path + ".elements", fmt::format("{} elements", rope.Elements.size()),
                   "the elements close a loop; a rope runs between two end pins");
    }

    // Relies on _pinUse being complete, so every rope must have been checked before. Static pins
    // are skipped because they may not join a rope at all.
    void CheckPinUse() {
        for (size_t i = 0; i < _level.Pins.size(); ++i) {
            const PinTemplate& pin = _level.Pins[i];
            if (pin.Kind == PinKind::Static) continue;
            const auto use = _pinUse.find(pin.Id);
            const std::string path = fmt::format("pins[{}]", i);
            if (use == _pinUse.end()) {
                Refuse(path + ".id", pin.Id,
                       "the pin is on no rope; a movable pin follows the finger through its rope");
                // Without a rope there is no telling whether this is a middle or an end pin, so
                // its colliders are not judged.
                continue;
            }
            CheckColliderCount(pin, path + ".colliders", use->second.Elements == 2);
        }
    }

    /// The game tells a middle pin by its collider count, so authored colliders must agree with the ropes.
    void CheckColliderCount(const PinTemplate& pin, const std::string& path, bool isMiddlePin) {
        // With no authored colliders there is no count that could disagree with the ropes.
        if (pin.Colliders.empty()) return;
        // Both messages below spell the limit out in words, so they have to change together with
        // MaxEndPinColliders.
        const bool countsAsMiddle =
            static_cast<int>(pin.Colliders.size()) > StandardPinColliders::MaxEndPinColliders;
        const std::string count = fmt::format("{} colliders", pin.Colliders.size());
        if (isMiddlePin && !countsAsMiddle) Refuse(path, count, "a middle pin needs more than two colliders");
        if (!isMiddlePin && countsAsMiddle)
            Refuse(path, count, "an end pin has at most two colliders; more would make it a middle pin");
    }

    /// A pin the player can pick: it exists, is a movable pin, is not locked and may move.
    void CheckPickablePin(const std::string& path, const std::string& id) {
        const PinTemplate* pin = _level.FindPin(id);
        if (pin == nullptr) {
            Refuse(path, id, "no pin has this id");
        } else if (pin->Kind == PinKind::Static) {
            Refuse(path, id, "is a static pin and never moves");
        } else if (pin->IsLocked || !pin->Movement.IsMovable) {
            Refuse(path, id, "the pin can never be picked");
        }
    }

    void CheckTutorial() {
        if (!_level.Tutorial) return;
        CheckPickablePin("tutorial.pin", _level.Tutorial->Pin);
        CheckCell("tutorial.slot", _level.Tutorial->Slot);
    }

    // Judges each move against the level as it starts; moves are not played through, so whether
    // the target slot is free by then is not looked at.
    void CheckMove(size_t m) {
        const LevelMove& move = _level.Solution[m];
        CheckPickablePin(fmt::format("solution[{}].pin", m), move.Pin);
        CheckCell(fmt::format("solution[{}].slot", m), move.Slot);
    }

    const LevelTemplate& _level;
    const FigureCatalog& _figures;
    DataErrorLog _errors;
    // The first position in Pins of each id, against which later duplicates are reported.
    std::map<std::string, size_t> _pinIndex;
    // Filled by NotePinUse while the ropes are checked; a movable pin missing here afterwards is
    // on no rope.
    std::map<std::string, PinUse> _pinUse;
};

} // namespace

std::vector<DataError> LevelTemplateValidator::Validate(const LevelTemplate& level,
                                                        std::string_view levelName,
                                                        const FigureCatalog& figures) {
    return LevelChecks(level, levelName, figures).Run();
}
