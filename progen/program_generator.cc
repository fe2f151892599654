#include "progen/program_generator.h"

#include "progen/auto_file.h"
#include "progen/output_keywords.h"

namespace zuv::progen {

namespace {

const ProgramIdentity kBuildIdentity{"Usage:  ZUVBUILD [@t <pch> [<out>]]", "t", kBufferCapacity};

}  // namespace

ProgramGenerator::ProgramGenerator(Terminal& terminal, SearchUnit& search,
                                   std::vector<std::string> params)
    : terminal(terminal),
      search(search),
      front_end(terminal, search, *this, kBuildIdentity, std::move(params)) {
  for (std::string_view word : kOutputKeywords) {
    const std::span<const uint8_t> chars(reinterpret_cast<const uint8_t*>(word.data()),
                                         word.size());
    look_up_characters(*this, chars, 0, kKindIdentifier);
  }
  source_map.active = search.options.write_map || search.options.gnu_locations;
}

ProgramGenerator::~ProgramGenerator() {
  remove_auto_file(*this);
}

bool ProgramGenerator::next_line() {
  if (front_end.input_done) return false;
  front_end.next_input_line();
  return !front_end.input_done;
}

bool ProgramGenerator::print_own_location() {
  if (phase_one_running) return false;
  if (quiet_mode) return true;
  // Outside phase one the line number is that of the output line being written.
  terminal.print(". (l.");
  terminal.print_number(front_end.input_stack[front_end.current_level].line_number);
  terminal.print(")");
  terminal.end_line();
  terminal.print_codes(std::span<const uint8_t>(output.out_line).first(output.out_len));
  terminal.print("... ");
  return true;
}

// Outside phase one a message is about the code being written or scanned: its source place is
// where the innermost module of that code starts.
bool ProgramGenerator::own_source_place(std::string& file, int32_t& line) {
  if (phase_one_running) return false;
  module_source_place(*this, innermost_module(*this), file, line);
  return true;
}

void ProgramGenerator::flush_output_files() {
  progen::flush_output_files(*this);
  if (pool.file.is_open()) pool.file.flush();
}

void ProgramGenerator::statistics_preamble() {
  finish_pool_file(*this);
  // The checksum line goes out now, so that a failed write stops the run before the
  // statistics.
  if (pool.file.is_open()) pool.file.flush();
}

void ProgramGenerator::own_statistics() {
  // A run that ended inside phase one has not yet copied the fills.
  if (phase_one_running) tokens.area_peak = tokens.area_fill;
  terminal.start_line();
  terminal.print_number(names.name_count);
  terminal.print(" names, ");
  terminal.print_number(tokens.text_count);
  terminal.print(" replacement texts;");
  terminal.end_line();
  for (int b = 0; b < kByteBanks; ++b) {
    if (b > 0) terminal.print("+");
    terminal.print_number(names.bank_fill[b]);
  }
  terminal.print(" bytes, ");
  for (int a = 0; a < kTokenAreas; ++a) {
    if (a > 0) terminal.print("+");
    terminal.print_number(tokens.area_peak[a]);
  }
  terminal.print(" tokens.");
  terminal.end_line();
}

void ProgramGenerator::close_output_files() {
  progen::close_output_files(*this);
  if (pool.file.is_open()) pool.file.close();
}

}  // namespace zuv::progen
