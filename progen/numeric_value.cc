/*
 * Reads the tokens after "=" in a numeric definition and adds them into one sum. Digit runs
 * (decimal, or octal and hex after their marker) and numeric names give terms, and "-" flips the
 * sign of the next term. The loop stops at a token that starts a definition, Pascal part or
 * module, and leaves it in pending_token. A bad token makes the stored value 0.
 */
#include "progen/numeric_value.h"

#include <cstdint>
#include <string>

#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

int digit_value(int t, int radix) {
  int v = -1;
  if (t >= '0' && t <= '9') v = t - '0';
  if (t >= 'A' && t <= 'F') v = t - 'A' + 10;
  if (t >= 'a' && t <= 'f') v = t - 'a' + 10;
  // A digit outside the radix counts as none: '9' in octal gives -1, which ends the run.
  return v < radix ? v : -1;
}

bool ends_definition(int t) {
  return t == tk_format || t == tk_definition || t == tk_begin_pascal || t == tk_section_name ||
         t == tk_new_module;
}

}  // namespace

void read_numeric_value(ProgramGenerator& g, int p) {
  // The sum is kept in 32 bits and wraps as such; the sign applies to the next term only.
  uint32_t sum = 0;
  int sign = 1;
  auto add_term = [&](uint32_t term) {
    sum += sign > 0 ? term : 0u - term;
    sign = 1;
  };
  // Collects the digits of radix starting with t; t is left at the token after them.
  auto collect = [&](int& t, int radix) {
    uint32_t value = 0;
    // Each digit arrives as its own token, so a number is built one token at a time.
    for (int d; (d = digit_value(t, radix)) >= 0; t = next_token(g)) {
      value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(d);
    }
    add_term(value);
  };

  int t = next_token(g);
  for (;;) {
    if (digit_value(t, 10) >= 0) {
      collect(t, 10);
      continue;
    }
    if (t == tk_octal || t == tk_hex) {
      const int radix = t == tk_octal ? 8 : 16;
      t = next_token(g);
      collect(t, radix);
      continue;
    }
    bool improper = false;
    if (t == tk_identifier) {
      const int q = look_up_identifier(g, kKindIdentifier);
      if (g.names.name_kind[q] == kKindNumeric) {
        add_term(static_cast<uint32_t>(g.names.name_value[q] - kValueBias));
      } else {
        improper = true;
      }
    } else if (t == '+') {
    } else if (t == '-') {
      // Signs toggle until a term uses them, so "- - 3" adds 3.
      sign = -sign;
    } else if (t == ';') {
      g.report("! Omit semicolon in numeric definition");
    } else if (ends_definition(t)) {
      break;
    } else {
      improper = true;
    }
    if (improper) {
      g.report("! Improper numeric definition will be flushed");
      do {
        t = skip_to_code(g);
      } while (t < tk_format);
      if (t == tk_section_name) {
        // Backs up over the two-character code so that next_token reads the section name whole.
        g.front_end.scan_pos -= 2;
        t = next_token(g);
      }
      sum = 0;
      break;
    }
    t = next_token(g);
  }
  g.scanner.pending_token = t;

  int32_t value = static_cast<int32_t>(sum);
  // For example, a sum of 40000 is reported and stored as 0, while -5 is stored as 32763.
  if (value >= kValueBias || value <= -kValueBias) {
    g.report("! Value too big: " + std::to_string(value));
    value = 0;
  }
  g.names.name_value[p] = static_cast<uint16_t>(value + kValueBias);
}

}  // namespace zuv::progen
