// The child of the durability test: writes records through the real save models over the SQLite
// store, in a loop, until it is killed. Before and after each write it announces the value on
// standard output, so the parent knows which values may be on the disk.

#include "economy/app/EconomicsSaveRecords.h"
#include "platform/datetime/Calendar.h"
#include "platform/loop/ManualClock.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/foundation/save/durability/DurabilityRecords.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Announce(const std::string& line) {
    std::string text = line + "\n";
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(STDOUT_FILENO, data, left);
        if (written <= 0) return false;
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_record_writer DATA_FOLDER FIRST_VALUE\n");
        return 2;
    }
    pr::SqlitePreferenceStore store(pr::SqlitePreferenceStore::FileIn(argv[1]));
    pr::ManualClock clock;
    pr::Calendar calendar(clock, "UTC");
    SaveLoadService saves;
    saves.Load(store, calendar, CreateEconomicsSaveRecords({"cut_rope", "shuffle", "freeze_time"}));
    if (!Announce("R")) return 1;
    for (int value = std::atoi(argv[2]);; ++value) {
        const std::string line = std::string(durability::ChangedKey(value)) + " " + std::to_string(value);
        if (!Announce("W " + line)) return 1;
        durability::Apply(saves, value);
        if (!Announce("D " + line)) return 1;
    }
}
