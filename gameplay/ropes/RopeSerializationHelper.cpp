/*
 * Converts between JSON text, RopeSerializationData and the live particles of a rope. Saving goes
 * from Capture to Serialize; restoring goes through DeserializeRope, which calls TryParse first
 * and touches the solver only after the text and both entry counts have passed. The two arrays are
 * parallel: index i in each belongs to the i-th entry of the rope's SolverIndices, which
 * translates rope order to solver order. Failures travel up as a bool and a reason, and only
 * DeserializeRope logs them.
 */
#include "gameplay/ropes/RopeSerializationHelper.h"

#include "platform/json/JsonInput.h"
#include "platform/log/Log.h"
#include "platform/world/RopeActorComponent.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// Leaves `out` untouched on failure. Integers count as numbers too, so both 1 and 1.0 are
// accepted, while a string such as "1" is refused.
bool ReadComponent(const nlohmann::json& entry, const char* name, float& out) {
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// Checks each entry completely before appending it and stops at the first bad one. By then `out`
// has lost its old content and holds the entries before the failure, so it is meaningful only when
// the result is true. An empty array is valid and gives an empty vector.
bool ReadVectors(const nlohmann::json& root, const char* member, std::vector<pr::Vector4>& out,
                 std::string& error) {
    auto it = root.find(member);
    if (it == root.end() || !it->is_array()) {
        error = fmt::format("\"{}\" is missing or not an array", member);
        return false;
    }
    out.clear();
    out.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        pr::Vector4 v;
        if (!entry.is_object() || !ReadComponent(entry, "x", v.x) || !ReadComponent(entry, "y", v.y) ||
            !ReadComponent(entry, "z", v.z) || !ReadComponent(entry, "w", v.w)) {
            error = fmt::format("\"{}\"[{}] is not an object of four numbers x, y, z, w", member, i);
            return false;
        }
        out.push_back(v);
    }
    return true;
}

nlohmann::json WriteVectors(const std::vector<pr::Vector4>& vectors) {
    nlohmann::json list = nlohmann::json::array();
    for (const pr::Vector4& v : vectors)
        list.push_back({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
    return list;
}

} // namespace

bool RopeSerializationHelper::TryParse(std::string_view text, RopeSerializationData& data,
                                       std::string& error) {
    const auto parsed = pr::JsonInput::Parse(text);
    if (!parsed) {
        error = "the text is not a JSON object: " + parsed.Error;
        return false;
    }
    const nlohmann::json& root = *parsed.Value;
    if (!root.is_object()) {
        error = "the text is not a JSON object";
        return false;
    }
    // The second read runs only if the first succeeded, so `error` describes the first array that
    // failed.
    return ReadVectors(root, "Positions", data.Positions, error) &&
           ReadVectors(root, "Velocities", data.Velocities, error);
}

std::string RopeSerializationHelper::Serialize(const RopeSerializationData& data) {
    // The ordered type keeps insertion order, so "Positions" is written ahead of "Velocities".
    nlohmann::ordered_json root;
    root["Positions"] = WriteVectors(data.Positions);
    root["Velocities"] = WriteVectors(data.Velocities);
    return root.dump();
}

RopeSerializationData RopeSerializationHelper::Capture(const pr::RopeActorComponent& rope) {
    RopeSerializationData data;
    const pr::IRopeSolver* solver = rope.Solver();
    // A rope outside a solver gives two empty lists, not an error.
    if (!solver) return data;
    for (int particle : rope.SolverIndices()) {
        data.Positions.push_back(solver->Position(particle));
        data.Velocities.push_back(solver->Velocity(particle));
    }
    return data;
}

void RopeSerializationHelper::DeserializeRope(const pr::TextAsset& textAsset, pr::RopeActorComponent& rope) {
    RopeSerializationData data;
    std::string error;
    if (!TryParse(textAsset.text, data, error)) {
        pr::Log::Error(fmt::format("the stored rope state \"{}\" cannot be read: {}", textAsset.name, error));
        return;
    }
    pr::IRopeSolver* solver = rope.Solver();
    if (!solver) return;
    std::span<const int> particles = rope.SolverIndices();
    if (particles.empty()) return;
    // Both counts are checked before the first write, so a rope is never half restored. Surplus
    // entries are ignored: with 12 stored and 10 particles, the first 10 are used.
    if (data.Positions.size() < particles.size() || data.Velocities.size() < particles.size()) {
        pr::Log::Error(fmt::format("the stored rope state \"{}\" holds {} positions and {} velocities for {} "
                                   "particles; the rope keeps its shape",
                                   textAsset.name, data.Positions.size(), data.Velocities.size(),
                                   particles.size()));
        return;
    }
    for (size_t i = 0; i < particles.size(); ++i) {
        // The entry index and the solver index differ: with solver indices 7, 8, 9, entry 0 is
        // written to particle 7.
        solver->SetPosition(particles[i], data.Positions[i]);
        solver->SetVelocity(particles[i], data.Velocities[i]);
    }
}
