// The memory of ZUVPRESS's typesetting: token memory, the texts cut out of it, the scrap list
// that the grammar reduces, and the translation stack through which translations are read.
// One TypesetState is owned by the document generator for the whole run; every routine of the
// typesetting works on it. Reports go through the run's front end.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/front_end.h"
#include "platform/zeroed_table.h"

namespace zuv::docgen {

// Token memory: positions 1 .. kTokenCapacity are used, position 0 never. The capacity tests
// are made before a piece is built and leave a margin that the piece may use up, so a few
// spare positions stand behind the last one.
inline constexpr int kTokenCapacity = 30000;
inline constexpr int kTokenSlots = kTokenCapacity + 1 + 8;
// Texts are numbered 0 .. kTextCapacity; text 0 is always empty. Spare entries as above.
inline constexpr int kTextCapacity = 2500;
inline constexpr int kTextSlots = kTextCapacity + 1 + 4;
// Scraps are numbered 1 .. kScrapCapacity; one more may be attached at the end of a part.
inline constexpr int kScrapCapacity = 3000;
// The grammar looks three places behind the last scrap, so the arrays have room for them.
inline constexpr int kScrapSlots = kScrapCapacity + 1 + 1 + 4;
// Texts that can be read at once: the outermost one and the nested references.
inline constexpr int kStackCapacity = 300;

// Modes of reading.
inline constexpr int inner_mode = 0;  // Pascal text set inside TeX text or a comment
inline constexpr int outer_mode = 1;  // displayed Pascal text

// The reading position in one text.
struct ActiveLevel {
  uint16_t level_end = 0;  // the position at which the text ends
  uint16_t level_pos = 0;  // the position of the next token
  uint8_t level_mode = outer_mode;
};

struct TypesetState {
  explicit TypesetState(FrontEnd& front_end);
  TypesetState(const TypesetState&) = delete;
  TypesetState& operator=(const TypesetState&) = delete;

  FrontEnd& front_end;

  // Token memory.
  ZeroedTable<uint16_t> token_memory;
  int token_top = 1;   // the next free position
  int token_peak = 1;  // the largest token_top seen

  // Text t occupies text_first[t] .. text_first[t + 1] - 1. Texts 1 .. text_top - 1 are
  // complete; the text being built runs from text_first[text_top] to token_top - 1.
  ZeroedTable<uint16_t> text_first;
  int text_top = 1;
  int text_peak = 1;

  // The scrap list: category (cat_none: no scrap) and the number of its translation.
  ZeroedTable<uint8_t> scrap_category;
  ZeroedTable<uint16_t> scrap_text;
  int scrap_floor = 1;  // the first scrap of the list being built or translated
  int scrap_top = 0;    // the last scrap made
  int scrap_peak = 0;

  // Reading: the text being read, the saved levels below it (entries 1 .. 300) and their count,
  // the active one included.
  ActiveLevel active_level;
  std::array<ActiveLevel, kStackCapacity + 1> translation_stack{};
  int stack_height = 0;
  int stack_peak = 0;
  // The name number of the last name token that next_out_token returned.
  int token_name = 0;
};

}  // namespace zuv::docgen
