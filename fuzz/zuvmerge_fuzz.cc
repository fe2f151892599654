// ZUVMERGE in mode "m" (the mode that writes a change file and uses the temporary file) over
// the fuzzer's input; see fuzz_run.h.
#include "fuzz_run.h"
#include "merger/merger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zuv::fuzz::run_once(data, size, zuv::kMergerFrame, "zuvmerge", {"@m", "prog", "@OUT@"},
                      zuv::run_merger);
  return 0;
}
