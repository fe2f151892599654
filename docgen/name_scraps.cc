#include "docgen/name_scraps.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "docgen/code_scraps.h"
#include "docgen/document_generator.h"
#include "typeset/categories.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen {
namespace {

// Items of a scrap's tokens besides characters and tokens: the name's own token, as an
// identifier (id) or as a reserved word (res).
constexpr int id = -1;
constexpr int res = -2;
constexpr int blank = ' ';

// One scrap of a row: its tokens and category, or an empty scrap (text 0) of a category.
struct WordScrap {
  int category = cat_none;  // cat_none: no scrap
  bool empty = false;
  std::array<int16_t, 4> items{};
  int count = 0;
};

constexpr WordScrap made(std::initializer_list<int> tokens, int category) {
  WordScrap w;
  w.category = category;
  for (int v : tokens) w.items[w.count++] = static_cast<int16_t>(v);
  return w;
}
constexpr WordScrap empty(int category) {
  WordScrap w;
  w.category = category;
  w.empty = true;
  return w;
}
constexpr WordScrap none{};

// [T]: the row begins with an empty cat_terminator unless the list ends a statement already.
constexpr bool T = true;
constexpr bool no_mark = false;
// The rows that scrap_of_name makes.
constexpr bool of_name = true;
constexpr bool own = false;

struct KindRow {
  int kind;
  bool terminator_first;
  bool by_scrap_of_name;
  WordScrap first;
  WordScrap second;
};

// clang-format off
constexpr KindRow kRows[] = {
// kind  words                                                          [T]      made by   scraps, in order
  {0,  /* identifiers */                                               no_mark, of_name,  made({id}, cat_operand),                                                      none},
  {4,  /* array file set */                                            no_mark, of_name,  made({res}, cat_clause_key),                                                  none},
  {5,  /* asm begin */                                                 no_mark, own,      made({tok_line_break, res, tok_cancel_breaks}, cat_block),                    empty(cat_intro)},
  {6,  /* case */                                                      no_mark, own,      empty(cat_case_mark),                                                         made({tok_line_break, res}, cat_clause_key)},
  {7,  /* const label type uses */                                     no_mark, of_name,  made({tok_line_break, tok_step_back, res}, cat_intro),                        none},
  {8,  /* div mod shl shr xor */                                       no_mark, of_name,  made({tok_math_bin, res, '}'}, cat_math),                                     none},
  {9,  /* do of then */                                                no_mark, of_name,  made({res}, cat_clause_end),                                                  none},
  {10, /* else */                                                      T,       own,      made({tok_line_break, tok_step_back, res}, cat_else),                         none},
  {11, /* end */                                                       T,       own,      made({tok_line_break, res}, cat_close),                                       none},
  {12, /* for while with */                                            no_mark, of_name,  made({tok_line_break, res}, cat_clause_key),                                  none},
  {13, /* goto packed */                                               no_mark, of_name,  made({res}, cat_intro),                                                       none},
  {14, /* if */                                                        no_mark, own,      empty(cat_if_mark),                                                           made({tok_line_break, res}, cat_clause_key)},
  {16, /* nil */                                                       no_mark, of_name,  made({res}, cat_operand),                                                     none},
  {17, /* constructor destructor function procedure program unit */    no_mark, own,      made({tok_line_break, tok_step_back, res, tok_cancel_breaks}, cat_routine_head), made({tok_level_in, '\\', blank}, cat_intro)},
  {18, /* object record */                                             no_mark, own,      made({res}, cat_record_key),                                                  empty(cat_intro)},
  {19, /* repeat */                                                    no_mark, own,      made({tok_line_break, tok_level_in, res, tok_cancel_breaks}, cat_block),      empty(cat_intro)},
  {20, /* downto to */                                                 no_mark, of_name,  made({tok_math_rel, res, '}'}, cat_math),                                     none},
  {21, /* until */                                                     T,       own,      made({tok_line_break, tok_step_back, res}, cat_close),                        empty(cat_clause_head)},
  {22, /* var */                                                       no_mark, own,      made({tok_line_break, tok_step_back, res, tok_cancel_breaks}, cat_var_head),  empty(cat_intro)},
  {23, /* xclause */                                                   no_mark, own,      made({tok_line_break, '\\', '~'}, cat_clause_key),                            made({res}, cat_clause_end)},
  {24, /* implementation interface */                                  no_mark, of_name,  made({tok_line_break, tok_step_back, res, tok_line_break}, cat_statement),    none},
};
// clang-format on

// The kinds are listed in ascending order, once each; scrap_of_name's rows make one scrap.
constexpr bool table_is_well_formed() {
  int previous = -1;
  for (const KindRow& row : kRows) {
    if (row.kind <= previous || row.first.category == cat_none) return false;
    if (row.by_scrap_of_name &&
        (row.terminator_first || row.first.empty || row.second.category != cat_none)) {
      return false;
    }
    previous = row.kind;
  }
  return true;
}
static_assert(table_is_well_formed(), "the table of identifier kinds is malformed");

// The index in kRows of each kind below kKindLimit that has a row, -1 for the others.
constexpr int kKindLimit = 32;
constexpr std::array<int8_t, kKindLimit> make_row_index() {
  std::array<int8_t, kKindLimit> index{};
  index.fill(-1);
  for (int r = 0; r < static_cast<int>(std::size(kRows)); ++r) {
    index[kRows[r].kind] = static_cast<int8_t>(r);
  }
  return index;
}
constexpr std::array<int8_t, kKindLimit> kRowIndex = make_row_index();
static_assert(kRows[std::size(kRows) - 1].kind < kKindLimit, "kinds with rows are indexed");

// The row of a kind; nullptr for a kind without scraps.
const KindRow* row_of(int kind) {
  if (kind < 0 || kind >= kKindLimit || kRowIndex[kind] < 0) return nullptr;
  return &kRows[kRowIndex[kind]];
}

void make_scrap(TypesetState& s, const WordScrap& w, int p) {
  if (w.category == cat_none) return;
  if (w.empty) {
    new_empty_scrap(s, w.category);
    return;
  }
  for (int i = 0; i < w.count; ++i) {
    const int item = w.items[i];
    append_token(s, item == id ? identifier_token(p) : item == res ? reserved_token(p) : item);
  }
  new_scrap(s, w.category);
}

void make_row(TypesetState& s, const KindRow& row, int p) {
  if (row.terminator_first) {
    const bool ends_statement =
        s.scrap_top >= s.scrap_floor && (s.scrap_category[s.scrap_top] == cat_semicolon ||
                                         s.scrap_category[s.scrap_top] == cat_terminator);
    if (!ends_statement) new_empty_scrap(s, cat_terminator);
  }
  make_scrap(s, row.first, p);
  make_scrap(s, row.second, p);
}

}  // namespace

void scraps_of_word(DocumentGenerator& g, int p) {
  const KindRow* row = row_of(g.names.name_kind[p]);
  if (row == nullptr) return;
  if (row->by_scrap_of_name) {
    scrap_of_name(g, p);
  } else {
    make_row(g.typeset, *row, p);
  }
}

void scrap_of_name(DocumentGenerator& g, int p) {
  const KindRow* row = row_of(g.names.name_kind[p]);
  if (row != nullptr && row->by_scrap_of_name) make_row(g.typeset, *row, p);
}

}  // namespace zuv::docgen
