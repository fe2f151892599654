// The common part of the fuzz targets: one whole run of a program, in-process and on fresh
// state, over input files made from the fuzzer's bytes.
//
// The bytes are cut at the first two NUL bytes into a ZUV source (prog.zuv), a change file
// (prog.chg) and a source that the others may include by "@i inc" (inc.zuv). The patch file
// prog.pch is fixed: "@w prog" and "@c prog". The files lie in a private directory on a memory
// file system (/dev/shm, or ZUV_FUZZ_DIR when set), which is also the run's TMPDIR parent and
// output path, so a run touches no disk and sees no installed texmf tree or configuration file.
//
// After every run the exit code must lie in 0..4 and the temporary directory must be empty;
// anything else aborts, so that the fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/program_run.h"

namespace zuv::fuzz {

// Runs the program once over the bytes: params are the command line, in which "@OUT@" stands
// for the output directory.
void run_once(const uint8_t* data, size_t size, const ProgramFrame& frame,
              const std::string& program_name, std::vector<std::string> params,
              const ProgramDriver& driver);

}  // namespace zuv::fuzz
