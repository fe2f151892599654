// The 47 reserved words of Pascal that ZUVPRESS knows, with their syntactic kinds. They are
// entered at start in table order (alphabetical) and become names 1 to 47; they are stored in
// lower case and matched exactly.
#pragma once

#include <array>
#include <string_view>

namespace zuv::docgen {

class DocumentGenerator;

struct ReservedWord {
  std::string_view word;
  int kind;
};

// Kinds that the cross-reference pass gives a meaning of its own: the identifier after a word
// of these kinds is the name being declared.
inline constexpr int kKindRoutineWord = 17;  // constructor destructor function procedure ...
inline constexpr int kKindVarWord = 22;      // var

inline constexpr int kReservedWordCount = 47;

inline constexpr std::array<ReservedWord, kReservedWordCount> kReservedWords = {{
    {"and", 29},
    {"asm", 5},
    {"array", 4},
    {"begin", 5},
    {"case", 6},
    {"const", 7},
    {"constructor", 17},
    {"destructor", 17},
    {"div", 8},
    {"do", 9},
    {"downto", 20},
    {"else", 10},
    {"end", 11},
    {"file", 4},
    {"for", 12},
    {"function", 17},
    {"goto", 13},
    {"if", 14},
    {"implementation", 24},
    {"in", 31},
    {"interface", 24},
    {"label", 7},
    {"mod", 8},
    {"nil", 16},
    {"not", 30},
    {"object", 18},
    {"of", 9},
    {"or", 56},
    {"packed", 13},
    {"procedure", 17},
    {"program", 17},
    {"record", 18},
    {"repeat", 19},
    {"set", 4},
    {"shl", 8},
    {"shr", 8},
    {"then", 9},
    {"to", 20},
    {"type", 7},
    {"unit", 17},
    {"until", 21},
    {"uses", 7},
    {"var", 22},
    {"while", 12},
    {"with", 12},
    {"xclause", 23},
    {"xor", 8},
}};

// Enters the reserved words; they must be the first names entered.
void enter_reserved_words(DocumentGenerator& g);

}  // namespace zuv::docgen
