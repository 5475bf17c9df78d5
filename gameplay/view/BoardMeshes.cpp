#include "gameplay/view/BoardMeshes.h"

#include "gameplay/view/FigureOutlines.h"
#include "platform/math/Color.h"
#include "platform/render/FlatMesh.h"
#include "platform/render/MeshLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr float kSlotMarkHeight = 0.003f;
constexpr float kSlotHighlightHeight = 0.006f;
constexpr float kPinFigureHeight = BoardMeshes::PinHeadHeight + 0.005f;
constexpr float kSlotFigureRadius = 0.1f;
constexpr float kPinFigureRadius = 0.07f;
constexpr float kBlockedDiscRadius = 0.095f;
/// The screw slot of a static pin: arm length and half width.
constexpr float kScrewArm = 0.07f;
constexpr float kScrewHalfWidth = 0.018f;
constexpr float kOutlineWidth = 0.012f;

// The board is an evening meadow: dark enough that every rope colour reads on it at 3 : 1 or
// better, and the slots are darker holes in it with a light rim.
const pr::Color kSlotColor = pr::Color::FromBytes(8, 12, 22, 190);
const pr::Color kSlotRim = pr::Color::FromBytes(255, 255, 255, 90);
constexpr float kSlotRimWidth = 0.012f;
const pr::Color kSlotMark = pr::Color::FromBytes(235, 242, 255, 190);
// A locked slot is a light cap with its figure in near black on it.
const pr::Color kLockedCap = pr::Color::FromBytes(156, 163, 179);
const pr::Color kLockedMark = pr::Color::FromBytes(28, 28, 38);
const pr::Color kStartGlow = pr::Color::FromBytes(255, 255, 255, 70);
const pr::Color kSelected = pr::Color::FromBytes(255, 246, 190, 200);
const pr::Color kSelectedBlocked = pr::Color::FromBytes(255, 96, 80, 200);
const pr::Color kPinFigure = pr::Color::FromBytes(248, 248, 252);
// A blocked pin shows its figure light on a near-black disc: the disc tells it from a free pin
// at a glance, the figure still reads.
const pr::Color kBlockedDisc = pr::Color::FromBytes(22, 22, 32);
const pr::Color kBlockedFigure = pr::Color::FromBytes(213, 217, 227);
// A static pin is a light grey head with a dark screw slot: it never moves.
const pr::Color kStaticPin = pr::Color::FromBytes(156, 163, 179);
const pr::Color kStaticMark = pr::Color::FromBytes(28, 28, 38);
const pr::Color kDarkOutline = pr::Color::FromBytes(20, 20, 30, 200);
const pr::Color kDoor = pr::Color::FromBytes(150, 158, 176);
const pr::Color kMeadow = pr::Color::FromBytes(36, 64, 31);
const pr::Color kMeadowLight = pr::Color::FromBytes(42, 73, 36);
// The backdrop reaches past the view of any level camera.
constexpr float kBackdropHalfWidth = 8;
constexpr float kBackdropHalfDepth = 12;
constexpr float kStripeDepth = 0.5f;
constexpr float kStripeOverlap = 0.03f;

pr::FlatMeshPart Part(std::string_view figure, float radius, float height, const pr::Color& color) {
    pr::FlatMeshPart part;
    FigureOutlines::Of(figure, radius, part.outline);
    part.height = height;
    part.color = color;
    part.tinted = false;
    return part;
}

pr::FlatMeshPart Shaded(pr::FlatMeshPart part, float highlight, float shade) {
    part.highlight = highlight;
    part.shade = shade;
    return part;
}

pr::FlatMeshPart Outlined(pr::FlatMeshPart part) {
    part.outlineColor = kDarkOutline;
    part.outlineWidth = kOutlineWidth;
    return part;
}

void Add(std::string_view name, std::vector<pr::FlatMeshPart> parts,
         std::optional<pr::MeshShadow> shadow = std::nullopt) {
    if (name.empty()) return;
    pr::MeshLibrary::Register(
        std::make_shared<pr::FlatMesh>(std::string(name), std::move(parts), std::move(shadow)));
}

/// Pins stand in the light from the upper left; lifted, their shadows fall farther off.
pr::MeshShadow PinShadow() {
    pr::MeshShadow shadow;
    shadow.groundHeight = BoardMeshes::ShadowHeight;
    shadow.lightDirection = {0.35f, -1, -0.45f};
    shadow.style = {pr::Color(0, 0, 0, 0.32f), 0.04f};
    return shadow;
}

pr::FlatMeshPart Pulsing(pr::FlatMeshPart part) {
    part.pulse =
        pr::MaterialPulse{std::string(BoardMeshes::BounceValueProperty), BoardMeshes::HighlightPulseDepth};
    return part;
}

bool IsNone(const GameElementsFigureData& figure) { return figure.FigureId == 0; }

/// A plus sign across the static pin's head, seen whole from its middle.
pr::FlatMeshPart ScrewSlot() {
    pr::FlatMeshPart part;
    float a = kScrewArm, w = kScrewHalfWidth;
    part.outline = {{w, w},   {a, w},   {a, -w}, {w, -w}, {w, -a}, {-w, -a},
                    {-w, -w}, {-a, -w}, {-a, w}, {-w, w}, {-w, a}, {w, a}};
    part.height = kPinFigureHeight;
    part.color = kStaticMark;
    part.tinted = false;
    return part;
}

void AddBodies() {
    pr::FlatMeshPart slot = Shaded(Part("circle", BoardMeshes::SlotRadius, 0, kSlotColor), 0, 0.35f);
    slot.outlineColor = kSlotRim;
    slot.outlineWidth = kSlotRimWidth;
    Add(BoardMeshes::SlotBody, {slot});
    pr::FlatMeshPart pin = Outlined(
        Shaded(Part("circle", BoardMeshes::PinHeadRadius, BoardMeshes::PinHeadHeight, pr::Color::White()),
               0.5f, 0.45f));
    pin.tinted = true;
    Add(BoardMeshes::PinBody, {pin}, PinShadow());
    Add(BoardMeshes::StaticPinBody,
        {Outlined(Shaded(Part("circle", BoardMeshes::PinHeadRadius, BoardMeshes::PinHeadHeight, kStaticPin),
                         0.4f, 0.5f)),
         ScrewSlot()},
        PinShadow());
}

pr::FlatMeshPart Rect(float halfWidth, float halfDepth, float height, const pr::Color& color) {
    pr::FlatMeshPart part;
    part.outline = {
        {-halfWidth, -halfDepth}, {halfWidth, -halfDepth}, {halfWidth, halfDepth}, {-halfWidth, halfDepth}};
    part.height = height;
    part.color = color;
    part.tinted = false;
    return part;
}

/// A mown meadow: stripes of two greens as wide as a cell, across the whole view. Stripes, not
/// big round patches: the software renderer walks each triangle's bounding box, so shapes that
/// span the screen from one centre cost several times their area.
void AddMeadow() {
    std::vector<pr::FlatMeshPart> stripes;
    int count = static_cast<int>(2 * kBackdropHalfDepth / kStripeDepth);
    for (int i = 0; i < count; ++i) {
        float z = -kBackdropHalfDepth + (static_cast<float>(i) + 0.5f) * kStripeDepth;
        // Each reaches a little into the next, whose body covers the soft edge it would leave there.
        pr::FlatMeshPart stripe =
            Rect(kBackdropHalfWidth, kStripeDepth / 2 + kStripeOverlap, 0, i % 2 ? kMeadowLight : kMeadow);
        for (pr::Vector2& p : stripe.outline)
            p.y += z;
        stripes.push_back(std::move(stripe));
    }
    Add(BoardMeshes::MeadowBackground, std::move(stripes));
}

void AddSlotMeshes(const GameElementsFigureData& figure) {
    const std::string& name = figure.Name;
    const SlotFiguresData& slot = figure.SlotData;
    // A slot without a figure shows only its body while free.
    Add(slot.Available, IsNone(figure)
                            ? std::vector<pr::FlatMeshPart>{}
                            : std::vector{Part(name, kSlotFigureRadius, kSlotMarkHeight, kSlotMark)});
    std::vector<pr::FlatMeshPart> locked{
        Shaded(Part("circle", BoardMeshes::SlotRadius * 0.9f, kSlotMarkHeight, kLockedCap), 0.15f, 0.4f)};
    if (!IsNone(figure))
        locked.push_back(Part(name, kSlotFigureRadius, kSlotMarkHeight + 0.001f, kLockedMark));
    Add(slot.Locked, std::move(locked));
    Add(slot.StartPinHighlight,
        {Part("circle", BoardMeshes::SlotRadius + 0.03f, kSlotHighlightHeight, kStartGlow)});
    std::string_view shape = IsNone(figure) ? std::string_view("circle") : std::string_view(name);
    Add(slot.Selected, {Pulsing(Part(shape, BoardMeshes::SlotRadius, kSlotHighlightHeight, kSelected))});
    Add(slot.SelectedWhenBlocked,
        {Pulsing(Part(shape, BoardMeshes::SlotRadius, kSlotHighlightHeight, kSelectedBlocked))});
}

void AddPinMeshes(const GameElementsFigureData& figure) {
    const PinFiguresData& pin = figure.PinData;
    pr::FlatMeshPart disc = Part("circle", kBlockedDiscRadius, kPinFigureHeight, kBlockedDisc);
    if (IsNone(figure)) {
        // No figure to show; a blocked pin still reads as blocked by its dark centre.
        Add(pin.UsualMesh, {});
        Add(pin.LockedMesh, {disc});
        return;
    }
    Add(pin.UsualMesh,
        {Shaded(Part(figure.Name, kPinFigureRadius, kPinFigureHeight, kPinFigure), 0.2f, 0.15f)});
    Add(pin.LockedMesh,
        {disc, Part(figure.Name, kPinFigureRadius * 0.8f, kPinFigureHeight + 0.001f, kBlockedFigure)});
}

} // namespace

pr::FlatMeshPart BoardMeshes::BlockerDoor(float side) {
    pr::FlatMeshPart door;
    FigureOutlines::HalfDisc(SlotRadius * 0.95f, side, door.outline);
    door.height = BlockerHeight;
    door.color = kDoor;
    door.tinted = false;
    return Outlined(Shaded(door, 0.35f, 0.4f));
}

void AddTutorialOutline() {
    pr::FlatMeshPart halo = Part("circle", BoardMeshes::SlotRadius * 1.35f,
                                 BoardMeshes::TutorialOutlineHeight, pr::Color(1, 0.86f, 0.3f, 0.6f));
    halo.tinted = false;
    halo.outlineColor = pr::Color(1, 0.97f, 0.75f);
    halo.outlineWidth = 0.025f;
    halo.pulse = pr::MaterialPulse{std::string(BoardMeshes::OutlinePhaseProperty), 0.7f};
    Add(BoardMeshes::TutorialOutlineMesh, {halo});
}

void BoardMeshes::Register(const std::vector<GameElementsFigureData>& figures) {
    AddBodies();
    AddTutorialOutline();
    AddMeadow();
    for (const GameElementsFigureData& figure : figures) {
        AddSlotMeshes(figure);
        AddPinMeshes(figure);
    }
}
