/*
 * Reads /proc/self/status word by word up to "VmRSS:" and returns the number after it, or -1
 * without that field.
 */
#include "bench/resident_memory.h"

#include <fstream>
#include <string>

namespace hueloom::bench {

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace hueloom::bench
