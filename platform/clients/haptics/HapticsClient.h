#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

struct _SDL_GameController;

namespace pr::clients {

class Journal;

/// Stand-in for the device's haptics: a pattern (times in seconds from its start, amplitudes 0..1)
/// rumbles the first connected game controller through SDL2, at the pattern's strongest amplitude
/// for its length; without a controller the pattern is only written to the journal
/// <data>/journal/haptics.jsonl. Every request is journalled with where it went.
class HapticsClient {
public:
    static constexpr const char* kName = "haptics";

    /// `journalFolder` empty keeps the journal in memory. `useControllers` false never looks for a
    /// controller (tests, headless runs).
    HapticsClient(std::filesystem::path journalFolder, bool useControllers);
    ~HapticsClient();
    HapticsClient(const HapticsClient&) = delete;
    HapticsClient& operator=(const HapticsClient&) = delete;

    /// Main thread only. Times and amplitudes are paired; a pattern without points plays nothing.
    void PlayPattern(std::string_view patternName, std::span<const float> times,
                     std::span<const float> amplitudes);
    bool HasController() const { return _controller != nullptr; }
    const Journal& GetJournal() const { return *_journal; }

private:
    bool Rumble(std::span<const float> times, std::span<const float> amplitudes);

    std::unique_ptr<Journal> _journal;
    _SDL_GameController* _controller = nullptr;
    bool _ownsSubsystem = false;
};

} // namespace pr::clients
