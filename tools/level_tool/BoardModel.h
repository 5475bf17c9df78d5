#pragma once

#include "gameplay/levels/LevelTemplate.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

/// The margins of the model's decisions, in world units unless said otherwise.
struct BoardMargins {
    /// Gap, beyond both ropes' thickness, at which two ropes surely lie apart.
    float ropeGap = 0.08f;
    /// Gap, beyond a pin's body and the rope's thickness, a rope keeps from pins it does not end at.
    float pinGap = 0.04f;
    /// A rope whose centre line passes this near a static pin's axis surely presses on it.
    float staticPress = 0.04f;
    /// A crossing this far from every pin of both ropes surely holds.
    float crossingClearance = 0.12f;
    /// The crossing angle's sine below which two ropes run too alike to call.
    float crossingSine = 0.25f;
    /// Share of the rope's stop stretch (ropePinMoveConstrain) a lifted pin may stretch it by.
    float liftedStretchShare = 0.4f;
    /// A rope kept at least this share of its length between its pins lies nearly straight.
    float tautShare = 0.88f;
    /// Stretch a lifted pin's rope keeps all along the pin's way, so it hangs straight from its
    /// other pin instead of sagging onto the board.
    float liftedTautness = 0.0f;
    /// Share of a moved rope, from its fixed end, too low to pass over standing pins.
    float lowOverPins = 0.85f;
    /// Share of a moved rope, from its fixed end, lying on the board and pushing other ropes.
    float lowOverRopes = 0.3f;
};

/// A geometric stand-in for a level's board, for searching solutions: pins stand in cells, each
/// rope element is a straight capsule between its two pins, and the game's rules of a move (which
/// pin may be picked, where it may go, which pins and slots toggle) and of the free-rope pass are
/// played on it. Where the geometry is too close to call, the model answers "unsure" and the search
/// stays away from it, so whatever it finds keeps clear margins in the real game.
class BoardModel {
public:
    /// Where every pin stands (a cell index, or -1 once its rope left the board), the parity of
    /// the moves made to another slot, which tells the blocked state of every marked pin and slot,
    /// and each element's layer: where two elements cross, the one of the higher layer lies on top
    /// (equal layers: laid through each other, neither on top).
    struct State {
        std::vector<std::int8_t> Cells;
        std::uint8_t Parity = 0;
        std::vector<std::int8_t> Layers;
        bool operator==(const State&) const = default;
    };

    struct Move {
        int Pin = 0;
        int Cell = 0;
        bool operator==(const Move&) const = default;
    };

    enum class Contact { Apart, Touching, Unsure };

    /// What a move leads to: the state after the free-rope pass and the ropes that pass removed.
    struct Outcome {
        State Next;
        std::vector<int> RemovedRopes;
        /// False: some rope's contact or shape cannot be called; the move is not to be played.
        bool Sure = true;
    };

    explicit BoardModel(const LevelTemplate& level, BoardMargins margins = {});

    State Start() const { return _start; }
    int CellCount() const { return _columns * _rows; }
    int CellIndex(GridCoordinate cell) const { return cell.Column + cell.Row * _columns; }
    GridCoordinate CellAt(int index) const { return {index % _columns, index / _columns}; }
    int PinCount() const { return static_cast<int>(_pins.size()); }
    const std::string& PinId(int pin) const { return _pins[pin].Id; }
    int RopeCount() const { return static_cast<int>(_ropes.size()); }
    bool HasStaticPins() const { return _hasStaticPins; }

    bool IsPinBlocked(const State& state, int pin) const;
    bool IsSlotBlocked(const State& state, int cell) const;
    /// The player may pick the pin now: a movable, unlocked, unblocked pin in an unblocked slot.
    bool IsPickable(const State& state, int pin) const;
    /// The slot may take a pin now: not locked, empty, not blocked.
    bool IsAvailable(const State& state, int cell) const;

    /// The moves the model vouches for: a pickable pin to an available slot of its figure that its
    /// ropes reach well within their stretch limit, keeping them nearly straight and hanging taut
    /// from their other pins on the way, lifted off every rope they cross (they lie on top of
    /// it), without their sweep dragging a standing pin or another rope along.
    std::vector<Move> LegalMoves(const State& state) const;
    /// The move played (its ropes land on top of whatever they cross), the marked pins and slots
    /// toggled, and the free ropes removed.
    Outcome Apply(const State& state, Move move) const;

    Contact ElementContact(const State& state, int first, int second) const;
    Contact StaticContact(const State& state, int element, int staticPin) const;
    /// Touching: held by another rope or a static pin; Apart: free.
    Contact RopeContact(const State& state, int rope) const;
    /// Every rope on the board keeps clear of the pins it does not end at (static pins aside,
    /// which it either presses on or clears).
    bool ShapesClear(const State& state) const;
    /// ShapesClear for a board that was clear before `movedPin` moved.
    bool ShapesClearAround(const State& state, int movedPin) const;
    bool IsPresent(const State& state, int rope) const;
    bool IsCleared(const State& state) const;

private:
    struct Pin {
        std::string Id;
        bool IsStatic = false;
        std::string Figure;
        bool IsLocked = false;
        bool IsMarked = false;
        bool StartsBlocked = false;
        bool IsMiddle = false;
        float LiftHeight = 0;
        int Rope = -1;
    };
    struct Slot {
        std::string Figure;
        bool IsLocked = false;
        bool IsMarked = false;
        bool StartsBlocked = false;
    };
    struct Element {
        int Begin = 0;
        int End = 0;
        float Length = 0;
        float Radius = 0;
        float StopStretch = 0;
        int Rope = 0;
    };

    pr::Vector2 CellCenter(int cell) const;
    pr::Vector2 PinPosition(const State& state, int pin) const;
    /// How far a slack rope may wander from the line between its pins.
    float Sag(const State& state, int element) const;
    bool Reaches(const State& state, int pin, int cell) const;
    bool SweepIsClear(const State& state, int pin, int cell) const;
    /// Every element the pin moves lies on top of each element it crosses.
    bool LiftsClear(const State& state, int pin) const;
    bool Joins(int element, int pin) const;
    /// The element keeps clear of the pin (or presses on it surely, a static pin).
    bool ElementClearOf(const State& state, int element, int pin, float sag) const;
    bool Crosses(const State& state, int first, int second) const;
    /// The layers of the stored shapes: which element lies on which where they cross.
    std::vector<std::int8_t> StoredLayers(const LevelTemplate& level) const;

    int _columns = 1;
    int _rows = 1;
    GridTemplate _grid;
    std::vector<Pin> _pins;
    std::vector<Slot> _slots;
    std::vector<pr::Vector2> _centers;
    std::vector<Element> _elements;
    std::vector<std::vector<int>> _ropes;
    std::vector<int> _staticPins;
    bool _hasStaticPins = false;
    float _pinBodyRadius = 0;
    BoardMargins _margins;
    State _start;
    bool _startClear = false;
};
