#include "progen/replacement_text.h"

#include <array>
#include <string>

#include "progen/program_generator.h"
#include "progen/token_codes.h"

namespace zuv::progen {

namespace {

// A Pascal string: the opening quote has been read. It ends at a single quote; a doubled quote
// is kept doubled, a doubled "@" is kept once.
void copy_pascal_string(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  const auto& buf = fe.line_buffer;
  const int end = g.line_end();
  store_byte(g.tokens, g, '\'');
  for (;;) {
    if (fe.scan_pos >= end) {
      g.report("! String didn't end");
      store_byte(g.tokens, g, '\'');
      return;
    }
    const uint8_t c = buf[fe.scan_pos++];
    if (c == '@') {
      if (buf[fe.scan_pos] == '@') {
        ++fe.scan_pos;
      } else {
        g.report("! You should double @ signs in strings");
      }
      store_byte(g.tokens, g, '@');
      continue;
    }
    store_byte(g.tokens, g, c);
    if (c == '\'') {
      if (buf[fe.scan_pos] != '\'') return;
      ++fe.scan_pos;
      store_byte(g.tokens, g, '\'');
    }
  }
}

// A verbatim string after "@=": the characters up to "@>", a doubled "@" kept once, closed by
// a second tk_verbatim.
void copy_verbatim(ProgramGenerator& g) {
  FrontEnd& fe = g.front_end;
  auto& buf = fe.line_buffer;
  const int end = g.line_end();
  store_byte(g.tokens, g, tk_verbatim);
  buf[end + 1] = '@';  // the copy stops just after the line
  for (;;) {
    const uint8_t c = buf[fe.scan_pos];
    if (c == '@') {
      if (fe.scan_pos < end && buf[fe.scan_pos + 1] == '@') {
        store_byte(g.tokens, g, '@');
        fe.scan_pos += 2;
        continue;
      }
      break;
    }
    store_byte(g.tokens, g, c);
    ++fe.scan_pos;
  }
  if (fe.scan_pos >= end) {
    g.report("! Verbatim string didn't end");
  } else if (buf[fe.scan_pos + 1] != '>') {
    g.report("! You should double @ signs in verbatim strings");
  }
  fe.scan_pos += 2;
  store_byte(g.tokens, g, tk_verbatim);
}

// The tokens that scan_text stores as they are: every code but those its switch looks at.
constexpr std::array<bool, 256> make_plain_tokens() {
  std::array<bool, 256> plain{};
  plain.fill(true);
  for (int t : {int{'('}, int{')'}, int{'#'}, int{'\''}, tk_verbatim, tk_identifier,
                tk_section_name, tk_format, tk_definition, tk_begin_pascal, tk_new_module}) {
    plain[static_cast<size_t>(t)] = false;
  }
  return plain;
}
constexpr std::array<bool, 256> kPlainToken = make_plain_tokens();

}  // namespace

void scan_text(ProgramGenerator& g, int kind) {
  const bool pascal_part = kind == tk_section_name;
  const bool with_parameter = kind == kKindParen || kind == kKindBracket;
  TokenMemory& tokens = g.tokens;
  // The text's area and its fill are held in locals for the whole loop. Every store also stores
  // the fill back, since any step may end the run and the statistics show it; after a step that
  // stores tokens itself the fill is taken again.
  const int area = tokens.current_area();
  uint8_t* const bytes = tokens.token_area[area].data();
  int fill = tokens.area_fill[area];
  const auto store_back = [&] { tokens.area_fill[area] = static_cast<uint16_t>(fill); };
  const auto put = [&](int b) {
    if (fill + 1 > kAreaBytes) token_memory_full(g);
    bytes[fill++] = static_cast<uint8_t>(b);
    store_back();
  };
  int depth = 0;
  int t;
  for (bool ended = false; !ended;) {
    t = next_token(g);
    if (static_cast<unsigned>(t) < kPlainToken.size() && kPlainToken[t]) {
      put(t);
      continue;
    }
    if (t == tk_identifier) {
      // The most common token after the plain ones.
      const int x = kIdentifierToken + look_up_identifier(g, kKindIdentifier);
      if (fill + 2 > kAreaBytes) token_memory_full(g);
      // x is a token pair, 0 .. 65535.
      bytes[fill] = static_cast<uint8_t>(static_cast<unsigned>(x) >> 8);
      bytes[fill + 1] = static_cast<uint8_t>(static_cast<unsigned>(x) & 0xffu);
      fill += 2;
      store_back();
      continue;
    }
    switch (t) {
      case '(':
        ++depth;
        put(t);
        break;
      case ')':
        if (depth == 0) {
          g.report("! Extra )");
        } else {
          --depth;
        }
        put(t);
        break;
      case '#':
        put(with_parameter ? tk_param : '#');
        break;
      case '\'':
        copy_pascal_string(g);
        fill = tokens.area_fill[area];
        break;
      case tk_verbatim:
        copy_verbatim(g);
        fill = tokens.area_fill[area];
        break;
      case tk_section_name:
        if (pascal_part) {
          store_pair(tokens, g, kSectionToken + g.scanner.current_section);
          fill = tokens.area_fill[area];
        } else {
          ended = true;
        }
        break;
      case tk_format:
      case tk_definition:
      case tk_begin_pascal:
        if (pascal_part) {
          const char letter = t == tk_format ? 'f' : t == tk_definition ? 'd' : 'p';
          g.report(std::string("! @") + letter + " is ignored in Pascal text");
        } else {
          ended = true;
        }
        break;
      case tk_new_module:
        ended = true;
        break;
      default:
        put(t);
        break;
    }
  }
  g.scanner.pending_token = t;

  if (depth == 1) {
    g.report("! Missing )");
  } else if (depth > 1) {
    g.report("! Missing " + std::to_string(depth) + " )'s");
  }
  for (; depth > 0; --depth) store_byte(g.tokens, g, ')');
  finish_text(g);
}

}  // namespace zuv::progen
