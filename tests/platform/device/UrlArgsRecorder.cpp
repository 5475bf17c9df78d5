// Writes its arguments to the FIFO named by PINROPES_RECORDER_FIFO: the count on one line, then each
// argument followed by a NUL byte.
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* fifo = std::getenv("PINROPES_RECORDER_FIFO");
    if (fifo == nullptr) return 2;
    const int out = open(fifo, O_WRONLY);
    if (out < 0) return 3;
    std::string record = std::to_string(argc - 1) + "\n";
    for (int i = 1; i < argc; ++i)
        record.append(argv[i], std::strlen(argv[i]) + 1);
    const bool written = write(out, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    close(out);
    return written ? 0 : 4;
}
