// ZUVBUILD over the fuzzer's input; see fuzz_run.h.
#include "fuzz_run.h"
#include "progen/driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zuv::fuzz::run_once(data, size, zuv::progen::kBuildFrame, "zuvbuild", {"@t", "prog", "@OUT@"},
                      zuv::progen::run_program_generator);
  return 0;
}
