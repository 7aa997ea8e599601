#pragma once

namespace hueloom::bench {

// The resident memory of this process now, in KiB (VmRSS of /proc/self/status),
// or -1 where it cannot be read.
long ResidentKib();

} // namespace hueloom::bench
