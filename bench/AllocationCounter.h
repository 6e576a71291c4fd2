#pragma once
// Heap allocations made so far by this process: every benchmark binary links a counting
// replacement of the global allocation functions, so a benchmark can report allocations
// per frame.

namespace Bench {
long AllocationCount();
}  // namespace Bench
