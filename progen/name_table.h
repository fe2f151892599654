// ZUVBUILD's names: every identifier of two or more characters, every double-quoted string and
// every section name gets a number. Identifiers and strings hang on hash chains; plain
// identifiers also hang on conflict chains, so that two identifiers that the Pascal compiler
// would take for one are reported.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "names/name_store.h"

namespace zuv::progen {

class ProgramGenerator;

// name_kind of an identifier.
inline constexpr int kKindIdentifier = 0;  // plain
inline constexpr int kKindNumeric = 1;     // numeric macro, and every double-quoted string
inline constexpr int kKindSimple = 2;      // macro without a parameter
inline constexpr int kKindParen = 3;       // macro with a parameter in parentheses
inline constexpr int kKindBracket = 4;     // macro with a parameter in brackets

// Numeric values are kept in name_value with this bias.
inline constexpr int kValueBias = 32768;

// Characters of a conflict key: letters compared without case, "_" left out.
inline constexpr int kConflictKeyLength = 7;

struct NameTable : NameStore {
  NameTable();

  // For a numeric name its value plus kValueBias; for a macro its replacement text; for a
  // plain identifier the next name on its conflict chain; for a section name its first text.
  std::vector<uint16_t> name_value;
  std::array<uint16_t, kHashSize> conflict_heads{};
  // For a plain identifier on a conflict chain, its conflict key's eight bytes (the characters
  // and the zeros after them) as one word: the chain is searched by comparing words.
  ZeroedTable<uint64_t> conflict_word;
};

// The name of the current lexeme (scanner.h): kind 0 for a use, 1 .. 4 for a definition of
// that kind. Strings are written to the pool file when they are new.
int look_up_identifier(ProgramGenerator& g, int kind);

// The same for given characters; quote_count is the number of doubled characters when the
// characters are a string (they begin with a double quote).
int look_up_characters(ProgramGenerator& g, std::span<const uint8_t> chars, int quote_count,
                       int kind);

void print_name(ProgramGenerator& g, int p);

}  // namespace zuv::progen
