/*
 * Calculates, without rendering a frame, whether marks stand out from what lies under them.
 * Colours come from the fixture's loaded settings and the parts of the registered meshes; Seen()
 * stacks them layer by layer, from meadow or pin up to the figure, and ExpectReadable() compares a
 * layer with the one it must stand out from. The tests count on the order of parts in a mesh: the
 * base first, its marks after it.
 */
#include "gameplay/colors/ColorContrast.h"
#include "gameplay/view/BoardMeshes.h"
#include "platform/render/MeshLibrary.h"
#include "tests/gameplay/view/BoardViewFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace view_tests {
namespace {

using pr::Color;

/// The board's colours as the shipped colour schemes and the registered meshes give them; every
/// mark must read at the guidelines' 3 : 1 on what it is drawn on.
class BoardColors : public BoardViewTest {
protected:
    // A missing mesh fails the test but still yields an empty list, static so that the reference
    // outlives the call. For a found mesh the reference relies on the library keeping it
    // registered once `found` is gone.
    const std::vector<pr::FlatMeshPart>& Parts(std::string_view mesh) {
        std::shared_ptr<const pr::FlatMesh> found = pr::MeshLibrary::Find(mesh);
        EXPECT_NE(found, nullptr) << mesh;
        static const std::vector<pr::FlatMeshPart> none;
        return found ? found->Parts() : none;
    }
    /// Each stripe of the meadow the ropes are drawn on.
    std::vector<Color> Meadow() {
        std::vector<Color> stripes;
        for (const pr::FlatMeshPart& part : Parts(BoardMeshes::MeadowBackground))
            stripes.push_back(part.color);
        // Without stripes the loops over the meadow would pass having checked nothing.
        EXPECT_FALSE(stripes.empty());
        return stripes;
    }
    /// What a part looks like laid over `under`: its colour (times `tint` when it takes the
    /// material's colour) with its alpha.
    static Color Seen(const pr::FlatMeshPart& part, const Color& under, const Color& tint = Color::White()) {
        Color color = part.tinted ? part.color * tint : part.color;
        return ColorContrast::Over(color, under);
    }
    void ExpectReadable(const Color& mark, const Color& under, const std::string& what) {
        // EXPECT lets the loops go on, so one run can report several failing pairs.
        EXPECT_GE(ColorContrast::Ratio(mark, under), ColorContrast::Readable)
            << what << ": " << mark.ToHex() << " on " << under.ToHex();
    }
};

TEST_F(BoardColors, EveryRopeColourReadsOnTheMeadow) {
    ASSERT_FALSE(settings.RopeColorSchemes.empty());
    for (const RopeColorSchemeData& scheme : settings.RopeColorSchemes)
        for (const Color& stripe : Meadow())
            ExpectReadable(scheme.RopeMaterial.Color, stripe, scheme.RopeMaterial.Name);
}

TEST_F(BoardColors, PinFiguresReadOnEveryPinColourFreeAndBlocked) {
    const pr::FlatMeshPart& body = Parts(BoardMeshes::PinBody).at(0);
    for (const RopeColorSchemeData& scheme : settings.RopeColorSchemes) {
        // The scheme's colour is the tint; the black underneath would count only if the body were
        // translucent.
        Color pin = Seen(body, Color::Black(), scheme.PinMaterial.Color);
        for (const GameElementsFigureData& figure : settings.GameElementsFigures) {
            std::string what = scheme.PinMaterial.Name + " " + figure.Name;
            const std::vector<pr::FlatMeshPart>& usual = Parts(figure.PinData.UsualMesh);
            for (const pr::FlatMeshPart& mark : usual)
                ExpectReadable(Seen(mark, pin), pin, what);
            // Blocked: a disc that stands out from the pin, the figure (if any) light on the disc.
            const std::vector<pr::FlatMeshPart>& blocked = Parts(figure.PinData.LockedMesh);
            ASSERT_FALSE(blocked.empty()) << what;
            Color disc = Seen(blocked[0], pin);
            ExpectReadable(disc, pin, what + " blocked");
            // Part 0 is the disc, so the figure's marks start at 1 and are laid over the disc, not
            // the pin.
            for (size_t i = 1; i < blocked.size(); ++i)
                ExpectReadable(Seen(blocked[i], disc), disc, what + " blocked figure");
            // FigureId 0 stands for no figure and may have no marks; any other needs at least one
            // on the free pin and, when blocked, one besides the disc.
            if (figure.FigureId != 0) {
                EXPECT_FALSE(usual.empty()) << what;
                EXPECT_GE(blocked.size(), 2u) << what;
            }
        }
    }
}

TEST_F(BoardColors, SpecialSlotsAndStaticPinsReadOnTheMeadow) {
    for (const Color& stripe : Meadow()) {
        Color hole = Seen(Parts(BoardMeshes::SlotBody).at(0), stripe);
        for (const GameElementsFigureData& figure : settings.GameElementsFigures) {
            for (const pr::FlatMeshPart& mark : Parts(figure.SlotData.Available))
                ExpectReadable(Seen(mark, hole), hole, figure.Name + " free slot");
            const std::vector<pr::FlatMeshPart>& locked = Parts(figure.SlotData.Locked);
            ASSERT_FALSE(locked.empty());
            Color cap = Seen(locked[0], hole);
            // The cap is blended over the hole it closes but has to stand out from the meadow
            // around the slot.
            ExpectReadable(cap, stripe, figure.Name + " locked slot");
            for (size_t i = 1; i < locked.size(); ++i)
                ExpectReadable(Seen(locked[i], cap), cap, figure.Name + " locked slot figure");
        }
        const std::vector<pr::FlatMeshPart>& pin = Parts(BoardMeshes::StaticPinBody);
        // Stops on a shorter list, as the head and its mark are read by index below.
        ASSERT_GE(pin.size(), 2u) << "a static pin carries its mark";
        Color head = Seen(pin[0], stripe);
        ExpectReadable(head, stripe, "static pin");
        ExpectReadable(Seen(pin[1], head), head, "static pin mark");
    }
}

} // namespace
} // namespace view_tests
