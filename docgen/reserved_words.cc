/*
 * Enters each word of kReservedWords with its kind through look_up_characters, reading its
 * characters as unsigned bytes; the returned name numbers are discarded.
 */
#include "docgen/reserved_words.h"

#include <span>

#include "docgen/document_generator.h"
#include "docgen/name_table.h"

namespace zuv::docgen {

void enter_reserved_words(DocumentGenerator& g) {
  for (const ReservedWord& r : kReservedWords) {
    const std::span<const uint8_t> chars(reinterpret_cast<const uint8_t*>(r.word.data()),
                                         r.word.size());
    look_up_characters(g, chars, r.kind);
  }
}

}  // namespace zuv::docgen
