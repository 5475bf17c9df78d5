#pragma once

#include "platform/ui/CanvasSnapshot.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pr {

class UIDrawList;

/// Plans how one interface canvas is drawn this frame from what it drew the frame before: its
/// commands fall into runs that changed, drawn as usual, and runs that drew the same, each laid
/// over from a kept picture of that run (made the first frame the run is the same, reused while
/// it stays so). A picture stays valid while every command of its run draws the same; one that
/// does not is dropped. Picture ids are unique per canvas and run.
class CanvasPicturePlan {
public:
    enum class Action { Draw, Record, Reuse };
    /// Commands [first, last) of the draw list, and what to do with them.
    struct Run {
        size_t first, last;
        Action action;
        int picture;
    };

    explicit CanvasPicturePlan(uint32_t canvas) : _canvas(canvas) {}

    /// Plans commands [first, last) of `list` (all of this canvas); pictures no longer valid
    /// are added to `dropped`.
    const std::vector<Run>& Plan(const UIDrawList& list, size_t first, size_t last,
                                 std::vector<int>& dropped);

private:
    struct Kept {
        size_t first, last;
        int picture;
    };

    int PictureId(size_t first) const;
    bool RunIsSame(size_t first, size_t last) const;
    void DropStale(std::vector<int>& dropped);
    Action PlanSameRun(size_t first, size_t last, std::vector<int>& dropped);

    uint32_t _canvas;
    CanvasSnapshot _drawn;
    std::vector<bool> _same;
    std::vector<Kept> _kept;
    std::vector<Run> _runs;
};

} // namespace pr
