// ZUVBUILD: writes the Pascal program of a ZUV source and its string pool.
#include "progen/driver.h"

int main(int argc, char** argv) {
  return zuv::run_program_main(zuv::progen::kBuildFrame, argc, argv,
                               zuv::progen::run_program_generator);
}
