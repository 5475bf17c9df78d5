#pragma once

#include <cstdint>
#include <string>

namespace pr {

/// A SQLite file system that passes everything to the default one and counts the syncs asked
/// of it, so tests and benchmarks can see what a write costs the disk. Open a database with
/// `VfsName()` as its file system. Registered once per process on first use; main thread only.
class SqliteSyncCounter {
public:
    /// The name to open databases with; registers the file system on first call.
    static const char* VfsName();
    /// Syncs (fsync or fdatasync) asked for since the process started, on any file of it.
    static int64_t Syncs();
};

} // namespace pr
