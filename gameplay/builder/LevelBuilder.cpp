/*
 * Builds a level's object tree from its template: root and solver, camera, background, grid,
 * ropes, field and colour schemes. BuildGrid makes a slot per cell, and BuildSlot makes the pin
 * standing there before the slot component that refers to it. Finished pins and slots are recorded
 * in the BuiltLevel through the shared context, and BuildField later finds the tutorial's pin and
 * slot there, so the grid has to come before the field.
 */
#include "gameplay/builder/LevelBuilder.h"

#include "gameplay/background/BackgroundMover.h"
#include "gameplay/blocking/BlockingObjectVisual.h"
#include "gameplay/builder/BoardLayout.h"
#include "gameplay/builder/BoardParts.h"
#include "gameplay/builder/LevelBuildContext.h"
#include "gameplay/builder/PinBuilder.h"
#include "gameplay/builder/RopeBuilder.h"
#include "gameplay/field/BoardLayers.h"
#include "gameplay/field/TutorialGameFieldManager.h"
#include "gameplay/grid/GridDotweenAnimationsComponent.h"
#include "gameplay/hud/tutorial/TutorialOutline.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/scene/ConstructionScope.h"
#include "platform/scene/SceneManager.h"

#include <fmt/format.h>

BuiltLevel LevelBuilder::Build(const LevelTemplate& level, const ColorSchemesSettings& settings,
                               Options options) {
    // Comes first because the ropes' root and the pins are given layers from BoardLayers further
    // down.
    BoardLayers::Define();
    BuiltLevel built;
    // Components wake once the whole tree stands, so every link they follow is in place.
    pr::ConstructionScope construction(pr::SceneManager::Current().GetLifecycle());
    pr::GameObject& root = pr::GameObject::Create("Level", options.Parent);
    built.Root = pr::Ref<pr::GameObject>(root);
    // options is taken by value, so its solver can be moved into the component, and ownership goes
    // with it.
    auto& solver = options.Solver ? root.AddComponent<pr::RopeSolverComponent>(std::move(options.Solver))
                                  : root.AddComponent<pr::RopeSolverComponent>();
    built.Solver = pr::Ref<pr::RopeSolverComponent>(solver);
    // The context refers to level and built instead of copying them, so it is valid only during
    // this call.
    LevelBuildContext context{level, options.LevelName, FigureCatalog(settings.GameElementsFigures), built,
                              built.Solver};

    BuildCamera(level, root, built);
    if (level.Background) BuildBackground(*level.Background, root);
    // Filling the grid also fills built.Pins and built.Slots, so the ropes and the field are built
    // with both in place.
    pr::Ref<PinSlotsGrid> grid = BuildGrid(level, root, context);
    pr::GameObject& ropesRoot = BoardParts::MakePart("Ropes", root);
    ropesRoot.SetLayer(BoardLayers::RopesLayer);
    std::vector<pr::Ref<RopeComponent>> ropes;
    for (size_t i = 0; i < level.Ropes.size(); ++i)
        ropes.push_back(
            RopeBuilder::Build(level.Ropes[i], static_cast<int>(i), ropesRoot.GetTransform(), context));
    BuildField(level, root, grid, std::move(ropes), built);
    built.ColorSchemes = pr::Ref<ColorSchemesManager>(root.AddComponent<ColorSchemesManager>(settings));
    // The cells are laid out unflipped and turned afterwards; this still runs before the
    // components wake, as the construction scope closes on return.
    if (level.Grid.IsFlipped && grid) grid->StartFlipped();
    return built;
}

void LevelBuilder::BuildCamera(const LevelTemplate& level, pr::GameObject& root, BuiltLevel& built) {
    pr::GameObject& object = BoardParts::MakePart("LevelCamera", root);
    object.GetTransform().SetEulerAngles({BoardLayout::CameraPitch, 0, 0});
    auto& camera = object.AddComponent<pr::CameraComponent>();
    camera.GetCamera().SetFieldOfView(level.Camera.FieldOfView);
    camera.GetCamera().SetClipPlanes(BoardLayout::CameraNearClip, BoardLayout::CameraFarClip);
    auto& levelCamera =
        object.AddComponent<GameCameraComponent>(pr::Ref<pr::CameraComponent>(camera), level.Camera.Bounds);
    // Comes last, once the angle, field of view and clip planes are set.
    levelCamera.FocusCamera();
    built.Camera = pr::Ref<GameCameraComponent>(levelCamera);
}

void LevelBuilder::BuildBackground(const BackgroundTemplate& background, pr::GameObject& root) {
    pr::GameObject& object = BoardParts::MakePart("Background", root);
    object.GetTransform().SetLocalPosition(background.Position);
    object.AddComponent<pr::MeshRendererComponent>(background.Sprite);
    object.AddComponent<BackgroundMover>();
}

pr::Ref<PinSlotsGrid> LevelBuilder::BuildGrid(const LevelTemplate& level, pr::GameObject& root,
                                              LevelBuildContext& context) {
    const GridTemplate& grid = level.Grid;
    pr::GameObject& object = BoardParts::MakePart("Grid", root);
    auto& animations = object.AddComponent<GridDotweenAnimationsComponent>();
    auto& slots = object.AddComponent<PinSlotsGrid>(pr::Ref<GridDotweenAnimationsComponent>(animations));
    // The grid is given its size before CellAt is asked for a cell below.
    slots.Setup(grid.Rows, grid.Columns, grid.CellSize, grid.GridPivot);
    for (int row = 0; row < grid.Rows; ++row) {
        for (int column = 0; column < grid.Columns; ++column) {
            GridCoordinate coordinate{column, row};
            pr::Vector2 center = grid.CellCenter(coordinate);
            pr::Ref<PinSlot> slot =
                BuildSlot(grid.SlotAt(coordinate), object.GetTransform(), center, context);
            CellObjectHandler<PinSlot>& cell = slots.CellAt(column, row);
            // The cell gets its centre and size before it takes the slot, which it then places.
            cell.Initialize(center, grid.CellSize);
            cell.HandleObject(*slot);
            // Keyed column first, as SlotAt looks it up: column 2 of row 1 is stored under {2, 1}.
            context.Built.Slots[{column, row}] = slot;
        }
    }
    return pr::Ref<PinSlotsGrid>(slots);
}

pr::Ref<PinSlot> LevelBuilder::BuildSlot(const SlotTemplate& slot, pr::Transform& grid, pr::Vector2 center,
                                         LevelBuildContext& context) {
    pr::GameObject& object =
        pr::GameObject::Create(fmt::format("Slot {} {}", slot.Cell.Column, slot.Cell.Row), &grid);
    // Where the cell will place it, so the pin standing in it starts in the right place.
    object.GetTransform().SetPosition({center.x, 0, center.y});
    // Stays null when no pin in the level names this cell, which leaves the slot empty.
    pr::Ref<AbstractPin> pin;
    for (const PinTemplate& candidate : context.Level.Pins)
        if (candidate.Slot == slot.Cell) pin = PinBuilder::Build(candidate, object.GetTransform(), context);

    PinSlot::Parts parts;
    parts.slotMesh = BoardParts::MakeMesh("SlotMesh", object, std::string(BoardLayout::SlotMesh), true);
    parts.lockedMesh = BoardParts::MakeMesh("LockedMesh", object, {}, slot.IsLocked);
    // The opposite flag to the line above, so one of the two meshes is shown at the start: a
    // locked slot has LockedMesh active and UnlockedMesh inactive.
    parts.unlockedMesh = BoardParts::MakeMesh("UnlockedMesh", object, {}, !slot.IsLocked);
    parts.selectedHighlight = BoardParts::MakeMesh("SelectedHighlight", object, {}, false);
    parts.startHighlight = BoardParts::MakeMesh("StartHighlight", object, {}, false);
    // A slot that does not swap state gets a null visual, and the InteractionBehaviour below
    // receives that null.
    pr::Ref<BlockingObjectVisual> visual =
        slot.SwapStateOnPlayerFinishMove ? BoardParts::MakeBlocker(object) : nullptr;
    parts.animations = pr::Ref<SlotDotweenAnimationsComponent>(
        object.AddComponent<SlotDotweenAnimationsComponent>(parts.selectedHighlight));
    parts.isLocked = slot.IsLocked;
    parts.pinInSlot = pin;
    parts.interactionBehaviour = pr::Ref<InteractionBehaviour>(object.AddComponent<InteractionBehaviour>(
        visual, context.FigureIdOf(slot.Figure), slot.SwapStateOnPlayerFinishMove, slot.IsBlocked));
    // Added last because it takes references to the parts made above; parts is moved from and not
    // used again.
    return pr::Ref<PinSlot>(object.AddComponent<PinSlot>(std::move(parts)));
}

void LevelBuilder::AddTutorialOutline(pr::Component* target) {
    if (!target) return;
    pr::Ref<pr::MeshRendererComponent> mesh = BoardParts::MakeMesh(
        "TutorialOutline", target->GetGameObject(), std::string(TutorialOutline::MeshName), true);
    // MakeMesh leaves the object active; only its renderer is switched off here, so showing the
    // halo means enabling the renderer.
    mesh->SetEnabled(false);
    mesh->GetGameObject().AddComponent<TutorialOutline>(mesh);
}

void LevelBuilder::BuildField(const LevelTemplate& level, pr::GameObject& root, pr::Ref<PinSlotsGrid> grid,
                              std::vector<pr::Ref<RopeComponent>> ropes, BuiltLevel& built) {
    GameFieldManager::Parts parts{built.Solver, std::move(grid), std::move(ropes)};
    if (level.Tutorial) {
        // Null when the id is unknown or names a pin that is not a RopePin; AddTutorialOutline
        // then skips it.
        RopePin* pin = built.MovablePin(level.Tutorial->Pin);
        PinSlot* slot = built.SlotAt(level.Tutorial->Slot);
        AddTutorialOutline(pin);
        AddTutorialOutline(slot);
        // Kept under the base type, so readers of built.Field need not know which manager the
        // level has.
        built.Field = pr::Ref<GameFieldManager>(root.AddComponent<TutorialGameFieldManager>(
            std::move(parts), pr::Ref<RopePin>(pin), pr::Ref<PinSlot>(slot)));
        return;
    }
    built.Field = pr::Ref<GameFieldManager>(root.AddComponent<GameFieldManager>(std::move(parts)));
}
