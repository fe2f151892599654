// ZUVPRESS's names: Pascal identifiers, index entries ("@^", "@:", "@." texts), the reserved
// words of Pascal and section names, each with the head of its cross-reference list. The
// layout (two banks, hash chains, the section-name tree) is the one both generators share;
// identifiers, index entries and reserved words hang on the hash chains, section names in the
// tree.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "names/name_store.h"

namespace zuv::docgen {

class DocumentGenerator;

// name_kind of a name on the hash chains; reserved words have kinds from 4 up, their
// syntactic class.
inline constexpr int kind_identifier = 0;
inline constexpr int kind_caret_entry = 1;  // "@^...@>"
inline constexpr int kind_colon_entry = 2;  // "@:...@>"
inline constexpr int kind_dot_entry = 3;    // "@....@>"
inline constexpr int kFirstReservedKind = 4;

struct NameTable : NameStore {
  NameTable() : name_xref(kNameSlots, 0) {}

  // The head of the name's cross-reference list (0: none). For name 0 it gathers the entries
  // of section names whose lookup failed.
  std::vector<uint16_t> name_xref;
};

// The name of the current lexeme (line_buffer from lexeme_start up to lexeme_end) with the
// given kind, entered when it is new. A lookup of kind 0 also finds a reserved word of the
// same characters.
int look_up_name(DocumentGenerator& g, int kind);

// The same for given characters (at least one).
int look_up_characters(DocumentGenerator& g, std::span<const uint8_t> chars, int kind);

// Writes name p to the terminal, "IMPOSSIBLE" for a number not given out.
void print_name(DocumentGenerator& g, int p);

}  // namespace zuv::docgen
