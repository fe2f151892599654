/*
 * Holds the generator's wrappers for storing token bytes and the steps that close a replacement
 * text and link it into a chain. Bytes are stored first, then finish_text fixes the text's end,
 * and chain_module_text then links that finished text.
 */
#include "progen/token_memory.h"

#include "progen/program_generator.h"

namespace zuv::progen {

TokenMemory::TokenMemory()
    : text_start(kTextSlots, 0), text_chain(kTextSlots, 0), chain_last(kTextSlots, 0) {
  for (auto& area : token_area) area = ZeroedTable<uint8_t>(kAreaBytes + 1);
}

void token_memory_full(ProgramGenerator& g) {
  g.front_end.capacity_exceeded("token");
}

void store_byte(ProgramGenerator& g, int b) {
  store_byte(g.tokens, g, b);
}

void store_pair(ProgramGenerator& g, int x) {
  store_pair(g.tokens, g, x);
}

void finish_text(ProgramGenerator& g) {
  TokenMemory& tokens = g.tokens;
  // The check keeps text_start[text_count + 4] within kTextSlots: at 2496 the index is 2500, the
  // last slot.
  if (tokens.text_count > kMaxTextNumber) g.front_end.capacity_exceeded("text");
  tokens.current_text = tokens.text_count;
  // A text's end is where the next text of its area starts, so text 5 (area 1) ends at
  // text_start[9].
  tokens.text_start[tokens.text_count + kTokenAreas] = tokens.area_fill[tokens.current_area()];
  ++tokens.text_count;
}

void chain_module_text(ProgramGenerator& g, int p) {
  TokenMemory& tokens = g.tokens;
  const int t = tokens.current_text;
  if (p == 0) {
    tokens.text_chain[tokens.last_unnamed_text] = static_cast<uint16_t>(t);
    tokens.last_unnamed_text = t;
  } else if (g.names.name_value[p] == 0) {
    g.names.name_value[p] = static_cast<uint16_t>(t);
    tokens.chain_last[t] = static_cast<uint16_t>(t);
  } else {
    const int first = g.names.name_value[p];
    // chain_last gives the tail directly, so appending never walks the chain.
    tokens.text_chain[tokens.chain_last[first]] = static_cast<uint16_t>(t);
    tokens.chain_last[first] = static_cast<uint16_t>(t);
  }
  // The new text is now last, so it ends its chain.
  tokens.text_chain[t] = kModuleEndMark;
}

}  // namespace zuv::progen
