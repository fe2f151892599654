#include "progen/string_pool_file.h"

#include <cstdio>

#include "platform/host_path.h"
#include "progen/program_generator.h"
#include "terminal/char_maps.h"

namespace zuv::progen {

uint32_t mix_into_checksum(uint32_t checksum, uint32_t x) {
  const uint64_t next = static_cast<uint64_t>(checksum) * kPoolChecksumMultiplier + x;
  return static_cast<uint32_t>(next % kPoolChecksumPrime);
}

void assign_pool_file(ProgramGenerator& g) {
  g.pool.name = g.search.output_dir() + g.front_end.job_name + ".poo";
  const std::string host = to_host_path(g.pool.name);
  // An input of the run that bears the pool file's name is read, not removed; writing strings
  // into it is then refused like any output that cannot be opened.
  if (!host_name_fits(host) || g.front_end.is_open_input(host)) return;
  // An old pool file goes: this run writes one only when the program has strings. When old
  // outputs stay until the run has ended well, it goes then, unless the run writes it anew.
  if (g.search.files.replace_if_changed) {
    g.search.files.add_removal(host);
  } else {
    remove_file(host);
  }
}

void write_pool_string(ProgramGenerator& g, std::span<const uint8_t> lexeme, int length) {
  PoolFile& pool = g.pool;
  if (pool.next_string_number == kFirstPoolString) {
    const std::string host = to_host_path(pool.name);
    if (pool.name.empty() || !host_name_fits(host) || g.front_end.is_open_input(host) ||
        !pool.file.open(host, pool.name, g.search.files)) {
      g.search.cannot_open_output(pool.name);
    }
  }
  ++pool.next_string_number;

  // The two digits of the length and at most the lexeme's characters after its quote.
  std::string line(lexeme.size() + 2, ' ');
  size_t n = 0;
  line[n++] = static_cast<char>(char_out_map[static_cast<uint8_t>('0' + length / 10)]);
  line[n++] = static_cast<char>(char_out_map[static_cast<uint8_t>('0' + length % 10)]);
  pool.pool_checksum = mix_into_checksum(pool.pool_checksum, static_cast<uint32_t>(length));
  for (size_t i = 1; i < lexeme.size(); ++i) {
    const uint8_t c = lexeme[i];
    line[n++] = static_cast<char>(char_out_map[c]);
    pool.pool_checksum = mix_into_checksum(pool.pool_checksum, c);
    // A doubled quote or "@" stands for one.
    if ((c == '"' || c == '@') && i + 1 < lexeme.size() && lexeme[i + 1] == c) ++i;
  }
  pool.file.write_line(std::string_view(line.data(), n));
}

void finish_pool_file(ProgramGenerator& g) {
  PoolFile& pool = g.pool;
  if (pool.next_string_number <= kFirstPoolString) return;
  g.terminal.start_line();
  g.terminal.print_number(pool.next_string_number - kFirstPoolString);
  g.terminal.print(" strings written to string pool file.");
  if (pool.file.is_open()) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "*%09u", static_cast<unsigned>(pool.pool_checksum));
    pool.file.write_line(digits);
  }
}

}  // namespace zuv::progen
