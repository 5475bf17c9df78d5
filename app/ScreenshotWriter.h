#pragma once

#include "platform/render/RenderSystem.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pr {

class Engine;
class IRenderer;

/// Writes one frame's picture to a PNG file: the frame numbered `frame`, or the frame in which a
/// quit was asked for if that comes first. The picture is taken before the frame is shown, so a
/// window's picture is as readable as the offscreen surface's.
class ScreenshotWriter {
public:
    ScreenshotWriter(Engine& engine, RenderSystem& render, std::filesystem::path file,
                     std::optional<int64_t> frame);
    ~ScreenshotWriter();
    ScreenshotWriter(const ScreenshotWriter&) = delete;
    ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

    /// True once the file was written.
    bool Written() const { return _written; }
    /// True once writing was tried and failed.
    bool Failed() const { return _failed; }
    /// Whether the frame under way is the one to write (asked at drawing time).
    bool IsDue() const;

private:
    void OnFrameDrawn(IRenderer& renderer);

    Engine& _engine;
    RenderSystem& _render;
    std::filesystem::path _file;
    std::optional<int64_t> _frame;
    RenderSystem::ListenerId _listener = 0;
    bool _written = false;
    bool _failed = false;
};

} // namespace pr
