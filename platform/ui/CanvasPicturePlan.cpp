/*
 * Compares each command with the one at the same position in the last frame's snapshot, splits the
 * canvas into runs, and settles which pictures stay. With nothing changing, the first frame draws,
 * the second records and the third reuses. Kept positions count from the canvas's own first
 * command, so they hold when the canvas moves within the list.
 */
#include "platform/ui/CanvasPicturePlan.h"

#include "platform/ui/UIDrawList.h"

#include <algorithm>

namespace pr {

int CanvasPicturePlan::PictureId(size_t first) const {
    // Canvas 2 with a run starting at 5 gives 131077; starts must stay below 65536 to keep
    // canvases apart.
    return static_cast<int>(_canvas) * 65536 + static_cast<int>(first);
}

bool CanvasPicturePlan::RunIsSame(size_t first, size_t last) const {
    // A canvas that shrank stops here, before the iterators could pass the end.
    if (last > _same.size()) return false;
    return std::all_of(_same.begin() + static_cast<std::ptrdiff_t>(first),
                       _same.begin() + static_cast<std::ptrdiff_t>(last), [](bool same) { return same; });
}

void CanvasPicturePlan::DropStale(std::vector<int>& dropped) {
    std::erase_if(_kept, [&](const Kept& kept) {
        if (RunIsSame(kept.first, kept.last)) return false;
        dropped.push_back(kept.picture);
        return true;
    });
}

CanvasPicturePlan::Action CanvasPicturePlan::PlanSameRun(size_t first, size_t last,
                                                         std::vector<int>& dropped) {
    for (const Kept& kept : _kept)
        if (kept.first == first && kept.last == last) return Action::Reuse;
    // Pictures of parts of this run give way to one of the whole run.
    std::erase_if(_kept, [&](const Kept& kept) {
        if (kept.last <= first || kept.first >= last) return false;
        dropped.push_back(kept.picture);
        return true;
    });
    // The id depends on the start alone, so growing from [0, 3) to [0, 8) drops and records the
    // same id: a caller must carry out drops before recording.
    _kept.push_back({first, last, PictureId(first)});
    return Action::Record;
}

const std::vector<CanvasPicturePlan::Run>& CanvasPicturePlan::Plan(const UIDrawList& list, size_t first,
                                                                   size_t last, std::vector<int>& dropped) {
    const auto& commands = list.Commands();
    const size_t count = last - first;
    _same.assign(count, false);
    for (size_t i = 0; i < count; ++i)
        _same[i] = _drawn.SameAs(i, list, commands[first + i]);
    // The comparison above needs the old snapshot, so it is replaced only now.
    _drawn.Take(list, first, last);
    DropStale(dropped);
    _runs.clear();
    for (size_t start = 0; start < count;) {
        size_t end = start + 1;
        while (end < count && _same[end] == _same[start])
            ++end;
        // A run that changed is drawn straight: one that changes every frame would only pay for
        // pictures it never reuses.
        const Action action = _same[start] ? PlanSameRun(start, end, dropped) : Action::Draw;
        _runs.push_back({first + start, first + end, action, action == Action::Draw ? -1 : PictureId(start)});
        start = end;
    }
    return _runs;
}

} // namespace pr
