// Identifier lookup with its kinds, the check for identifiers that differ only in case or in
// "_" within their first seven characters, and the numbering of double-quoted strings.
#include "progen/name_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "progen/program_generator.h"
#include "progen/string_pool_file.h"
#include "terminal/char_maps.h"

namespace zuv::progen {

namespace {

using ConflictKey = std::array<uint8_t, kConflictKeyLength + 1>;

// The key under which the compiler sees an identifier: "_" left out, lower-case letters made
// upper case, at most seven characters, ended by 0.
ConflictKey conflict_key_of(std::span<const uint8_t> chars) {
  ConflictKey key{};
  int n = 0;
  for (uint8_t c : chars) {
    if (n == kConflictKeyLength) break;
    if (c == '_') continue;
    key[n++] = c >= 'a' ? static_cast<uint8_t>(c - 32) : c;
  }
  key[n] = 0;
  return key;
}

int key_length(const ConflictKey& key) {
  return static_cast<int>(std::find(key.begin(), key.end(), 0) - key.begin());
}

// The hash of a key's characters, by the rule of the identifier hash.
int key_hash(const ConflictKey& key) {
  return name_hash(std::span<const uint8_t>(key.data(), static_cast<size_t>(key_length(key))));
}

void remove_from_conflict_chain(NameTable& names, int h2, int p) {
  if (names.conflict_heads[h2] == p) {
    names.conflict_heads[h2] = names.name_value[p];
    return;
  }
  for (int q = names.conflict_heads[h2]; q != 0; q = names.name_value[q]) {
    if (names.name_value[q] == p) {
      names.name_value[q] = names.name_value[p];
      return;
    }
  }
}

uint64_t word_of(const ConflictKey& key) {
  static_assert(sizeof(ConflictKey) == sizeof(uint64_t), "a key is one word");
  uint64_t word;
  std::memcpy(&word, key.data(), sizeof word);
  return word;
}

// Reports the first earlier identifier on the chain whose key equals the new one.
void check_conflicts(ProgramGenerator& g, int h2, const ConflictKey& key) {
  NameTable& names = g.names;
  const uint64_t word = word_of(key);
  for (int q = names.conflict_heads[h2]; q != 0; q = names.name_value[q]) {
    if (names.conflict_word[q] != word) continue;
    std::string message = "! Identifier conflict with ";
    for (uint8_t c : names.characters(q)) message += static_cast<char>(char_out_map[c]);
    g.front_end.report_error(message);
    return;
  }
}

}  // namespace

NameTable::NameTable() : name_value(kNameSlots, 0), conflict_word(kNameSlots) {}

int look_up_identifier(ProgramGenerator& g, int kind) {
  const ScannerState& s = g.scanner;
  const std::span<const uint8_t> lexeme(g.front_end.line_buffer.data() + s.lexeme_start,
                                        static_cast<size_t>(s.lexeme_end - s.lexeme_start));
  return look_up_characters(g, lexeme, s.string_quote_count, kind);
}

namespace {

// The rest of a lookup, for a new name or a definition: p is the name found (0 when there is
// none) and slot where its search in the index ended.
[[gnu::noinline]] int look_up_further(ProgramGenerator& g, std::span<const uint8_t> chars,
                                      int quote_count, int kind, int p, size_t slot) {
  NameTable& names = g.names;
  const int l = static_cast<int>(chars.size());
  const bool is_string = l > 0 && chars[0] == '"';
  const bool found = p != 0;
  if (!found) {
    // New names go to the front of their chain; the characters are stored further below.
    const int h = name_hash(chars);
    p = names.name_count;
    names.name_link[p] = names.hash_heads[h];
    names.hash_heads[h] = static_cast<uint16_t>(p);
  }
  ConflictKey key{};
  int h2 = 0;
  if ((found && names.name_kind[p] == kKindIdentifier) ||
      (!found && kind == kKindIdentifier && !is_string)) {
    key = conflict_key_of(chars);
    h2 = key_hash(key);
  }

  if (found) {
    if (names.name_kind[p] == kKindIdentifier) {
      if (kind == kKindNumeric) g.report("! This identifier has already appeared");
      // Macros and numeric constants never reach the Pascal text, so they cannot clash there.
      remove_from_conflict_chain(names, h2, p);
    } else {
      g.report("! This identifier was defined before");
    }
    names.name_kind[p] = static_cast<uint16_t>(kind);
    return p;
  }

  if (kind == kKindIdentifier && !is_string) {
    check_conflicts(g, h2, key);
    names.name_value[p] = names.conflict_heads[h2];
    names.conflict_heads[h2] = static_cast<uint16_t>(p);
    names.conflict_word[p] = word_of(key);
  }
  names.enter_name(g.front_end, chars);
  names.index_name(slot, p);
  if (!is_string) {
    names.name_kind[p] = static_cast<uint16_t>(kind);
    return p;
  }

  names.name_kind[p] = kKindNumeric;
  if (l - quote_count == 2) {
    // One character: the string stands for that character's code.
    names.name_value[p] = static_cast<uint16_t>(kValueBias + chars[1]);
    return p;
  }
  names.name_value[p] = static_cast<uint16_t>(kValueBias + g.pool.next_string_number);
  const int length = l - quote_count - 1;
  if (length > kMaxPreprocessedString) g.report("! Preprocessed string is too long");
  write_pool_string(g, chars, length);
  return p;
}

}  // namespace

int look_up_characters(ProgramGenerator& g, std::span<const uint8_t> chars, int quote_count,
                       int kind) {
  size_t slot = 0;
  const int p = g.names.find_characters(chars, slot);
  // Most lookups are uses of a name already known, which change nothing.
  if (p != 0 && kind == kKindIdentifier) return p;
  return look_up_further(g, chars, quote_count, kind, p, slot);
}

void print_name(ProgramGenerator& g, int p) {
  g.names.print_name(g.terminal, p);
}

}  // namespace zuv::progen
