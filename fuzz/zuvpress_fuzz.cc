// ZUVPRESS over the fuzzer's input; see fuzz_run.h.
#include "docgen/driver.h"
#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zuv::fuzz::run_once(data, size, zuv::docgen::kPressFrame, "zuvpress", {"@w", "prog", "@OUT@"},
                      zuv::docgen::run_document_generator);
  return 0;
}
