#include "platform/log/Log.h"

#include <cstdio>

int main(int, char**) {
    pr::Log::Info("pinropes starting");
    return 0;
}
