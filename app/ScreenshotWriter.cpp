/*
 * Listens for drawn frames and saves the one that is due. The listener captures this object, so
 * the destructor removes it, and the render system must outlive the writer.
 */
#include "app/ScreenshotWriter.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/IRenderer.h"

#include <system_error>

namespace pr {

ScreenshotWriter::ScreenshotWriter(Engine& engine, RenderSystem& render, std::filesystem::path file,
                                   std::optional<int64_t> frame)
    : _engine(engine), _render(render), _file(std::move(file)), _frame(frame) {
    _listener = _render.AddFrameDrawnListener([this](IRenderer& renderer) { OnFrameDrawn(renderer); });
}

ScreenshotWriter::~ScreenshotWriter() { _render.RemoveFrameDrawnListener(_listener); }

bool ScreenshotWriter::IsDue() const {
    // There is one attempt only: after a failure later frames do not try again.
    if (_written || _failed) return false;
    // A quit before the frame asked for still leaves the last picture.
    return (_frame && Time::FrameCount() >= *_frame) || _engine.IsQuitRequested();
}

void ScreenshotWriter::OnFrameDrawn(IRenderer& renderer) {
    if (!IsDue()) return;
    std::error_code ignored;
    // The folder error is dropped because a folder that could not be made shows up as a failed
    // save below. A bare file name has no parent to create.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    if (renderer.SavePng(_file)) {
        _written = true;
        Log::Info("Screenshot written to " + _file.string());
    } else {
        _failed = true;
        Log::Error("Cannot write the screenshot " + _file.string());
    }
}

} // namespace pr
