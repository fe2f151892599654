// ZUVMERGE: merges a ZUV source and its stacked change files into one new source.
#include "merger/merger.h"

int main(int argc, char** argv) {
  return zuv::run_program_main(zuv::kMergerFrame, argc, argv, zuv::run_merger);
}
