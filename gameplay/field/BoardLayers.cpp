/*
 * Registers both layers under the same numbers in the scene's table and the current world's
 * physics.
 */
#include "gameplay/field/BoardLayers.h"

#include "platform/scene/Layers.h"
#include "platform/world/WorldSimulation.h"

#include <string>

void BoardLayers::Define() {
    pr::Layers::Define(PinsLayer, std::string(Pins));
    pr::Layers::Define(RopesLayer, std::string(Ropes));
    pr::PhysicsLayers& physics = pr::WorldSimulation::Current().Physics().Layers();
    physics.SetName(PinsLayer, Pins);
    physics.SetName(RopesLayer, Ropes);
    // Only the pin-to-pin pair is switched off here.
    physics.IgnoreLayerCollision(PinsLayer, PinsLayer);
}
