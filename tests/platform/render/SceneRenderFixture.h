#pragma once

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/CameraComponent.h"
#include "platform/render/FlatMesh.h"
#include "platform/render/Image.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRendererComponent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/GameObject.h"
#include "tests/platform/render/OffscreenFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace pr::test {

/// An engine on the manual clock drawing its scenes on a 200 x 300 offscreen surface, with a
/// level-style camera 10 units above the origin looking straight down.
class SceneRenderTest : public EngineFixture {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 300;
    static constexpr Color kBackground = Color::FromBytes(20, 24, 40);

protected:
    SceneRenderTest() : renderer(SdlRenderer::CreateOffscreen(kWidth, kHeight)) {
        MeshLibrary::Clear();
        render.emplace(GetEngine(), *renderer);
        GameObject& object = GameObject::Create("Camera");
        object.GetTransform().SetPosition({0, 10, 0});
        object.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &object.AddComponent<CameraComponent>();
        camera->SetBackgroundColor(kBackground);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        render.reset();
        MeshLibrary::Clear();
    }

    /// A flat square of `size` at a world position, drawn in `color`.
    MeshRendererComponent& Square(const std::string& name, const Vector3& position, float size,
                                  const Color& color, Transform* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<MeshRendererComponent>(SquareMesh(size, color));
    }

    /// Registers a square mesh in the library and returns its name.
    static std::string SquareMesh(float size, const Color& color, bool tinted = false) {
        float h = size / 2;
        FlatMeshPart part;
        part.outline = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        part.color = color;
        part.tinted = tinted;
        std::string name =
            "square " + std::to_string(size) + " " + color.ToHex(true) + (tinted ? " tinted" : "");
        MeshLibrary::Register(std::make_shared<FlatMesh>(name, std::vector<FlatMeshPart>{part}));
        return name;
    }

    /// Runs a frame and keeps its picture.
    void Frame(int64_t count = 1) {
        RunFrames(count);
        shot = renderer->Capture();
    }
    /// The pixel under the screen point of a world point in the last frame.
    Color AtWorld(const Vector3& world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return AtScreen({s.x, s.y});
    }
    Color AtScreen(Vector2 p) {
        return shot->GetPixelFromBottom(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    std::filesystem::path SaveArtifact(const std::string& name) {
        std::filesystem::path file = ArtifactsDir() / ("render-" + name + ".png");
        EXPECT_TRUE(shot->SavePng(file));
        return file;
    }

    std::unique_ptr<SdlRenderer> renderer;
    std::optional<RenderSystem> render;
    CameraComponent* camera = nullptr;
    std::optional<Image> shot;
};

} // namespace pr::test
