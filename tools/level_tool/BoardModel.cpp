/*
 * Models a level as pins on cells and straight ropes between them, to tell which moves are
 * possible and which ropes a move sets free without running the physics. The constructor turns the
 * level into indexed tables and a start state; the other methods read those tables and a state
 * passed in, so states can be copied and explored freely. A state holds each pin's cell, a parity
 * that flips with each move, and a layer for each rope element. Geometry is judged with margins,
 * and what falls between touching and apart is reported as unsure instead of being guessed.
 */
#include "tools/level_tool/BoardModel.h"

#include "gameplay/levels/StandardPinColliders.h"
#include "tools/level_tool/PlaneGeometry.h"
#include "tools/level_tool/RopeLaying.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using pr::Vector2;

namespace {

float BodyRadius(const PinTemplate& pin) {
    // The standing body is the pin's first collider; pins without authored ones get the standard set.
    return pin.Colliders.empty() ? StandardPinColliders::Body().Radius : pin.Colliders.front().Radius;
}

} // namespace

// Builds the tables in the order they depend on each other: cells, pins, elements, and then the
// start layers and clearance, which read all of them. Pin and element indexes follow the level's
// listing order.
BoardModel::BoardModel(const LevelTemplate& level, BoardMargins margins)
    : _columns(level.Grid.Columns), _rows(level.Grid.Rows), _grid(level.Grid), _margins(margins) {
    _slots.resize(static_cast<size_t>(CellCount()));
    for (int cell = 0; cell < CellCount(); ++cell)
        _centers.push_back(_grid.CellCenter(CellAt(cell)));
    for (int cell = 0; cell < CellCount(); ++cell) {
        SlotTemplate slot = level.Grid.SlotAt(CellAt(cell));
        _slots[cell] = {slot.Figure, slot.IsLocked, slot.SwapStateOnPlayerFinishMove, slot.IsBlocked};
    }
    std::map<std::string, int, std::less<>> pinIndex;
    for (const PinTemplate& pin : level.Pins) {
        pinIndex[pin.Id] = static_cast<int>(_pins.size());
        Pin model;
        model.Id = pin.Id;
        model.IsStatic = pin.Kind == PinKind::Static;
        model.Figure = pin.Figure;
        model.IsLocked = pin.IsLocked || !pin.Movement.IsMovable;
        model.IsMarked = pin.SwapStateOnPlayerFinishMove;
        model.StartsBlocked = pin.IsBlocked;
        model.LiftHeight = pin.Animation.MoveUpDistance;
        // One radius, the largest of all pins, stands for each pin in the distance tests, which
        // errs towards calling a place too tight.
        _pinBodyRadius = std::max(_pinBodyRadius, BodyRadius(pin));
        if (model.IsStatic) {
            _staticPins.push_back(static_cast<int>(_pins.size()));
            _hasStaticPins = true;
        }
        _pins.push_back(model);
        // Cells are stored in eight signed bits, with -1 for a pin that has left, so a cell index
        // has to stay at or below 127.
        _start.Cells.push_back(static_cast<std::int8_t>(CellIndex(pin.Slot)));
    }
    std::vector<int> elementsAt(_pins.size(), 0);
    for (const RopeTemplate& rope : level.Ropes) {
        int ropeIndex = static_cast<int>(_ropes.size());
        _ropes.emplace_back();
        for (const RopeElementTemplate& element : rope.Elements) {
            // A rope naming a pin that is not in the level makes the lookup throw.
            Element model{pinIndex.at(element.Begin), pinIndex.at(element.End),     element.RopeMaxLength,
                          element.ParticleRadius,     element.RopePinMoveConstrain, ropeIndex};
            for (int pin : {model.Begin, model.End}) {
                _pins[pin].Rope = ropeIndex;
                ++elementsAt[pin];
            }
            _ropes.back().push_back(static_cast<int>(_elements.size()));
            _elements.push_back(model);
        }
    }
    // A pin used by two elements, such as m in a-m and m-b, is a middle pin.
    for (size_t pin = 0; pin < _pins.size(); ++pin)
        _pins[pin].IsMiddle = elementsAt[pin] > 1;
    // The layers need the start cells and the elements, so this cannot move further up.
    _start.Layers = StoredLayers(level);
    _startClear = ShapesClear(_start);
}

// Derives which rope lies on top from the heights of the stored shapes at each crossing. Where the
// shapes give no consistent answer it returns all zeros, and LiftsClear then refuses to lift
// crossed elements because their layers are equal.
std::vector<std::int8_t> BoardModel::StoredLayers(const LevelTemplate& level) const {
    // Filled by the same loops as the element table, so an index means the same element in both.
    std::vector<const RopeElementTemplate*> templates;
    for (const RopeTemplate& rope : level.Ropes)
        for (const RopeElementTemplate& element : rope.Elements)
            templates.push_back(&element);
    int count = static_cast<int>(_elements.size());
    std::vector<std::int8_t> flat(static_cast<size_t>(count), 0);
    // over[a] lists the elements a lies on.
    std::vector<std::vector<int>> over(static_cast<size_t>(count));
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            if (_elements[a].Rope == _elements[b].Rope) continue;
            auto crossing = PlaneGeometry::Cross(
                PinPosition(_start, _elements[a].Begin), PinPosition(_start, _elements[a].End),
                PinPosition(_start, _elements[b].Begin), PinPosition(_start, _elements[b].End));
            if (!crossing) continue;
            float ha = RopeLaying::HeightNear(*templates[a], crossing->point);
            float hb = RopeLaying::HeightNear(*templates[b], crossing->point);
            // With radii of 0.1 and 0.1, heights less than 0.05 apart count as lying in each
            // other.
            float apart = 0.5f * std::min(_elements[a].Radius, _elements[b].Radius);
            // Laid through each other: neither can be lifted off, and no layering tells it.
            if (std::fabs(ha - hb) < apart) return flat;
            over[ha > hb ? a : b].push_back(ha > hb ? b : a);
        }
    // Each element one layer above the highest it lies on; a loop of crossings has no layering.
    std::vector<std::int8_t> layers(flat);
    // Raises layers until nothing changes. For c on b on a the result is 0 for a, 1 for b and 2
    // for c. Without a loop, count elements settle within count passes; a loop keeps raising its
    // members, so the passes run out and the flat layering is returned.
    for (int pass = 0; pass <= count; ++pass) {
        bool changed = false;
        for (int a = 0; a < count; ++a)
            for (int b : over[a])
                if (layers[a] <= layers[b]) {
                    layers[a] = static_cast<std::int8_t>(layers[b] + 1);
                    changed = true;
                }
        if (!changed) return layers;
    }
    return flat;
}

Vector2 BoardModel::CellCenter(int cell) const { return _centers[static_cast<size_t>(cell)]; }

// The pin must still be on the board: a removed pin has cell -1, which is no index into the
// centres.
Vector2 BoardModel::PinPosition(const State& state, int pin) const { return CellCenter(state.Cells[pin]); }

// A marked pin changes between blocked and free with each move. One that starts blocked is free
// after one move, when parity is 1, and blocked again after two. A locked pin answers false
// because its lock is tested separately.
bool BoardModel::IsPinBlocked(const State& state, int pin) const {
    const Pin& p = _pins[pin];
    if (p.IsLocked || !p.IsMarked) return false;
    // A middle pin is toggled by both its elements and so keeps its state.
    bool toggled = state.Parity != 0 && !p.IsMiddle;
    return p.StartsBlocked != toggled;
}

// Unlike a middle pin, a marked slot follows the parity without exception.
bool BoardModel::IsSlotBlocked(const State& state, int cell) const {
    const Slot& s = _slots[cell];
    if (s.IsLocked || !s.IsMarked) return false;
    return s.StartsBlocked != (state.Parity != 0);
}

bool BoardModel::IsPickable(const State& state, int pin) const {
    const Pin& p = _pins[pin];
    int cell = state.Cells[pin];
    // The cell test has to come first, since a removed pin's -1 must not reach the slot lookup.
    return cell >= 0 && !p.IsStatic && !p.IsLocked && !IsPinBlocked(state, pin) &&
           !IsSlotBlocked(state, cell);
}

bool BoardModel::IsAvailable(const State& state, int cell) const {
    if (_slots[cell].IsLocked || IsSlotBlocked(state, cell)) return false;
    // Removed pins hold -1 and match no cell, so their slots become available again.
    return std::find(state.Cells.begin(), state.Cells.end(), cell) == state.Cells.end();
}

// How far a loose rope can bow sideways: pulled out at its middle it forms two sides of half its
// length. With length 5 and span 4 that is 0.5 * sqrt(25 - 16) = 1.5. A rope stretched to its
// length or beyond has none.
float BoardModel::Sag(const State& state, int element) const {
    const Element& e = _elements[element];
    Vector2 span = PinPosition(state, e.End) - PinPosition(state, e.Begin);
    float slack = e.Length * e.Length - Vector2::Dot(span, span);
    return slack > 0 ? 0.5f * std::sqrt(slack) : 0.0f;
}

// Tests each element at the pin, so a middle pin must satisfy both of its ropes. The target may be
// neither too far for the lifted rope nor too close to the fixed end, and the way there must not
// let the rope go loose.
bool BoardModel::Reaches(const State& state, int pin, int cell) const {
    Vector2 from = PinPosition(state, pin), target = CellCenter(cell);
    float lift = _pins[pin].LiftHeight;
    for (const Element& e : _elements) {
        if (e.Begin != pin && e.End != pin) continue;
        Vector2 fixed = PinPosition(state, e.Begin == pin ? e.End : e.Begin);
        // Squared lengths first: most cells lie outside the ring the rope reaches.
        Vector2 span = target - fixed;
        float squared = Vector2::Dot(span, span);
        float longest = e.Length + _margins.liftedStretchShare * e.StopStretch,
              shortest = _margins.tautShare * e.Length;
        // The lift counts only towards the upper limit, where the rope runs up to the raised pin;
        // the lower limit concerns the span once the pin is down.
        if (squared + lift * lift > longest * longest || squared < shortest * shortest) return false;
        // The closest point of the straight way decides. With length 1, lift 0.6 and a zero
        // margin, the way must stay at least 0.8 from the fixed pin, since 0.64 + 0.36 = 1.
        float nearest = PlaneGeometry::PointSegmentDistance(fixed, from, target);
        if (std::sqrt(nearest * nearest + lift * lift) < e.Length + _margins.liftedTautness) return false;
    }
    return true;
}

// While the pin travels, its rope sweeps the triangle between the fixed pin, the start and the
// target. The rope climbs from the fixed pin to the raised one, so only the part near the fixed
// pin is low enough to hit something.
bool BoardModel::SweepIsClear(const State& state, int pin, int cell) const {
    Vector2 from = PinPosition(state, pin), to = CellCenter(cell);
    for (const Element& e : _elements) {
        if (e.Begin != pin && e.End != pin) continue;
        int fixedPin = e.Begin == pin ? e.End : e.Begin;
        Vector2 fixed = PinPosition(state, fixedPin);
        // Shrinks the triangle towards the fixed pin: a share of 0.5 puts its other two corners
        // halfway along the rope.
        auto part = [&](float share) {
            return PlaneGeometry::Triangle{fixed, fixed + (from - fixed) * share,
                                           fixed + (to - fixed) * share};
        };
        PlaneGeometry::Triangle overPins = part(_margins.lowOverPins);
        PlaneGeometry::Box pinsBox = PlaneGeometry::Box::Around({overPins[0], overPins[1], overPins[2]});
        const float pinReach = _pinBodyRadius + e.Radius + _margins.pinGap;
        for (int other = 0; other < PinCount(); ++other) {
            if (other == pin || other == fixedPin || state.Cells[other] < 0) continue;
            Vector2 at = PinPosition(state, other);
            // The boxes reject distant pins cheaply; only the rest need the exact distance.
            if (pinsBox.ApartFrom(PlaneGeometry::Box::Around({at}), pinReach)) continue;
            if (PlaneGeometry::PointTriangleDistance(at, overPins) < pinReach) return false;
        }
        PlaneGeometry::Triangle overRopes = part(_margins.lowOverRopes);
        PlaneGeometry::Box ropesBox = PlaneGeometry::Box::Around({overRopes[0], overRopes[1], overRopes[2]});
        for (const Element& f : _elements) {
            bool joinsMoved = f.Begin == pin || f.End == pin;
            bool joinsFixed = f.Begin == fixedPin || f.End == fixedPin;
            // Elements at the fixed pin touch the triangle's corner, so their distance would be 0
            // and refuse each move; those at the moved pin travel along. Looking at one end is
            // enough for presence, because a rope's pins leave together.
            if (joinsMoved || joinsFixed || state.Cells[f.Begin] < 0) continue;
            Vector2 f0 = PinPosition(state, f.Begin), f1 = PinPosition(state, f.End);
            const float ropeReach = e.Radius + f.Radius + _margins.ropeGap;
            if (ropesBox.ApartFrom(PlaneGeometry::Box::Around({f0, f1}), ropeReach)) continue;
            if (PlaneGeometry::SegmentTriangleDistance(f0, f1, overRopes) < ropeReach) return false;
        }
    }
    return true;
}

// Lists moves by pin and then by cell. The cheap tests on state and figure come before the
// geometric ones, and a drop back into the pin's own cell is not listed.
std::vector<BoardModel::Move> BoardModel::LegalMoves(const State& state) const {
    std::vector<Move> moves;
    for (int pin = 0; pin < PinCount(); ++pin) {
        if (!IsPickable(state, pin) || !LiftsClear(state, pin)) continue;
        for (int cell = 0; cell < CellCount(); ++cell) {
            if (cell == state.Cells[pin] || !IsAvailable(state, cell)) continue;
            if (_slots[cell].Figure != _pins[pin].Figure) continue;
            if (Reaches(state, pin, cell) && SweepIsClear(state, pin, cell)) moves.push_back({pin, cell});
        }
    }
    return moves;
}

bool BoardModel::Joins(int element, int pin) const {
    return _elements[element].Begin == pin || _elements[element].End == pin;
}

bool BoardModel::Crosses(const State& state, int first, int second) const {
    const Element& a = _elements[first];
    const Element& b = _elements[second];
    return PlaneGeometry::Cross(PinPosition(state, a.Begin), PinPosition(state, a.End),
                                PinPosition(state, b.Begin), PinPosition(state, b.End))
        .has_value();
}

// Every element at the pin must lie strictly above each present element it crosses, apart from
// those that share the pin. Equal layers refuse the lift too.
bool BoardModel::LiftsClear(const State& state, int pin) const {
    int count = static_cast<int>(_elements.size());
    for (int moved = 0; moved < count; ++moved) {
        if (!Joins(moved, pin)) continue;
        for (int other = 0; other < count; ++other) {
            if (Joins(other, pin) || state.Cells[_elements[other].Begin] < 0) continue;
            if (Crosses(state, moved, other) && state.Layers[moved] <= state.Layers[other]) return false;
        }
    }
    return true;
}

// Puts the pin down, relayers the ropes and removes those left without contact. The move is not
// checked here, so callers should pass one that the rules allow. When the result is not sure, Next
// holds the moved pin and the new layers, but no rope has been taken off.
BoardModel::Outcome BoardModel::Apply(const State& state, Move move) const {
    Outcome outcome;
    outcome.Next = state;
    outcome.Next.Cells[move.Pin] = static_cast<std::int8_t>(move.Cell);
    outcome.Next.Parity ^= 1;
    // The moved elements come down over everything; the layers are kept as dense ranks so that
    // equal boards give equal states.
    std::vector<std::int8_t>& layers = outcome.Next.Layers;
    // Needs at least one rope element, since an empty list has no maximum.
    std::int8_t top = *std::max_element(layers.begin(), layers.end());
    for (int element = 0; element < static_cast<int>(_elements.size()); ++element)
        if (Joins(element, move.Pin)) layers[element] = static_cast<std::int8_t>(top + 1);
    // For example, layers 0, 1, 2 with the first element moved become 3, 1, 2, and their ranks 2,
    // 0, 1. Without this the numbers would grow with each move.
    std::vector<std::int8_t> ranks(layers);
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    for (std::int8_t& layer : layers)
        layer = static_cast<std::int8_t>(std::lower_bound(ranks.begin(), ranks.end(), layer) - ranks.begin());
    // From a clear board only the moved pin's elements and the moved pin can have come too close.
    bool clear = _startClear ? ShapesClearAround(outcome.Next, move.Pin) : ShapesClear(outcome.Next);
    if (!clear) {
        outcome.Sure = false;
        return outcome;
    }
    // The pass reads every contact first and then removes all free ropes at once, so a rope held
    // only by a rope leaving in this pass stays until the next one.
    for (int rope = 0; rope < RopeCount(); ++rope) {
        if (!IsPresent(outcome.Next, rope)) continue;
        Contact contact = RopeContact(outcome.Next, rope);
        if (contact == Contact::Unsure) {
            outcome.Sure = false;
            return outcome;
        }
        if (contact == Contact::Apart) outcome.RemovedRopes.push_back(rope);
    }
    // Clearing the cells of all the rope's pins at once is what IsPresent relies on; a middle pin
    // is simply cleared twice.
    for (int rope : outcome.RemovedRopes)
        for (int element : _ropes[rope])
            for (int pin : {_elements[element].Begin, _elements[element].End})
                outcome.Next.Cells[pin] = -1;
    return outcome;
}

// Judges two elements as straight lines widened by their possible sag. Only a clear crossing
// counts as touching; lines that are merely close are unsure, as the real ropes may or may not
// meet.
BoardModel::Contact BoardModel::ElementContact(const State& state, int first, int second) const {
    const Element& a = _elements[first];
    const Element& b = _elements[second];
    Vector2 a0 = PinPosition(state, a.Begin), a1 = PinPosition(state, a.End);
    Vector2 b0 = PinPosition(state, b.Begin), b1 = PinPosition(state, b.End);
    float sag = Sag(state, first) + Sag(state, second);
    if (PlaneGeometry::Box::Around({a0, a1}).ApartFrom(PlaneGeometry::Box::Around({b0, b1}),
                                                       a.Radius + b.Radius + _margins.ropeGap + sag))
        return Contact::Apart;
    // The crossing must lie well away from all four pins and be steep enough, or a small shift of
    // the ropes could undo it. Lines at 30 degrees, for instance, have a sine of 0.5 to compare
    // with the margin.
    if (auto crossing = PlaneGeometry::Cross(a0, a1, b0, b1)) {
        float clearance = _margins.crossingClearance + sag;
        std::array<Vector2, 4> ends{a0, a1, b0, b1};
        bool clearOfPins = std::all_of(ends.begin(), ends.end(), [&](Vector2 end) {
            return Vector2::Distance(end, crossing->point) >= clearance;
        });
        return clearOfPins && crossing->sine >= _margins.crossingSine ? Contact::Touching : Contact::Unsure;
    }
    float gap = PlaneGeometry::SegmentDistance(a0, a1, b0, b1) - a.Radius - b.Radius;
    return gap >= _margins.ropeGap + sag ? Contact::Apart : Contact::Unsure;
}

BoardModel::Contact BoardModel::StaticContact(const State& state, int element, int staticPin) const {
    const Element& e = _elements[element];
    float sag = Sag(state, element);
    float distance = PlaneGeometry::PointSegmentDistance(
        PinPosition(state, staticPin), PinPosition(state, e.Begin), PinPosition(state, e.End));
    // The sag is added to the distance, so the rope must press on the pin even when bowed away
    // from it.
    if (distance + sag <= _margins.staticPress) return Contact::Touching;
    return distance >= _pinBodyRadius + e.Radius + _margins.pinGap + sag ? Contact::Apart : Contact::Unsure;
}

// One certain contact settles the matter, whatever else is unsure, so it returns at once. A doubt
// counts only when nothing surely touches. Elements of the same rope do not hold each other, while
// a static pin alone can hold a rope.
BoardModel::Contact BoardModel::RopeContact(const State& state, int rope) const {
    bool unsure = false;
    for (int element : _ropes[rope]) {
        for (int other = 0; other < static_cast<int>(_elements.size()); ++other) {
            int otherRope = _elements[other].Rope;
            if (otherRope == rope || !IsPresent(state, otherRope)) continue;
            Contact contact = ElementContact(state, element, other);
            if (contact == Contact::Touching) return Contact::Touching;
            unsure = unsure || contact == Contact::Unsure;
        }
        for (int pin : _staticPins) {
            Contact contact = StaticContact(state, element, pin);
            if (contact == Contact::Touching) return Contact::Touching;
            unsure = unsure || contact == Contact::Unsure;
        }
    }
    return unsure ? Contact::Unsure : Contact::Apart;
}

// Says whether the straight line is a fair picture of the element near this pin. The element's own
// end pins and removed pins do not matter.
bool BoardModel::ElementClearOf(const State& state, int element, int pin, float sag) const {
    const Element& e = _elements[element];
    if (pin == e.Begin || pin == e.End || state.Cells[pin] < 0) return true;
    Vector2 e0 = PinPosition(state, e.Begin), e1 = PinPosition(state, e.End);
    Vector2 at = PinPosition(state, pin);
    if (PlaneGeometry::Box::Around({e0, e1}).ApartFrom(PlaneGeometry::Box::Around({at}),
                                                       _pinBodyRadius + e.Radius + _margins.pinGap + sag))
        return true;
    // A rope pressed firmly against a static pin is a known contact and passes; only the range
    // between pressing and apart fails.
    if (_pins[pin].IsStatic) return StaticContact(state, element, pin) != Contact::Unsure;
    float distance = PlaneGeometry::PointSegmentDistance(PinPosition(state, pin), PinPosition(state, e.Begin),
                                                         PinPosition(state, e.End));
    return distance >= _pinBodyRadius + e.Radius + _margins.pinGap + sag;
}

// Checks each present element against each pin. Elements are not compared with one another here,
// as their contacts are judged in RopeContact.
bool BoardModel::ShapesClear(const State& state) const {
    for (int element = 0; element < static_cast<int>(_elements.size()); ++element) {
        if (state.Cells[_elements[element].Begin] < 0) continue;
        float sag = Sag(state, element);
        for (int pin = 0; pin < PinCount(); ++pin)
            if (!ElementClearOf(state, element, pin, sag)) return false;
    }
    return true;
}

// Gives the same answer as ShapesClear if the board was clear before the move: other elements and
// pins have not moved relative to each other, so only pairs with the moved pin or its elements can
// have changed.
bool BoardModel::ShapesClearAround(const State& state, int movedPin) const {
    for (int element = 0; element < static_cast<int>(_elements.size()); ++element) {
        if (state.Cells[_elements[element].Begin] < 0) continue;
        float sag = Sag(state, element);
        if (Joins(element, movedPin)) {
            for (int pin = 0; pin < PinCount(); ++pin)
                if (!ElementClearOf(state, element, pin, sag)) return false;
        } else if (!ElementClearOf(state, element, movedPin, sag)) {
            return false;
        }
    }
    return true;
}

// The first element's begin pin speaks for the whole rope, because Apply clears all of a rope's
// pins together. A rope needs at least one element for this.
bool BoardModel::IsPresent(const State& state, int rope) const {
    return state.Cells[_elements[_ropes[rope].front()].Begin] >= 0;
}

// Only ropes count, so static pins may remain, and a board without ropes is cleared from the
// start.
bool BoardModel::IsCleared(const State& state) const {
    for (int rope = 0; rope < RopeCount(); ++rope)
        if (IsPresent(state, rope)) return false;
    return true;
}
