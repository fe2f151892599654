#include "names/section_tree.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include "frontend/front_end.h"

namespace zuv {

namespace {

// The number of equal characters at the start of a and b, of which n are compared: eight at a
// time, the first differing byte of a word found from the lowest set bit of the difference
// (a word's first byte is its lowest on this little-endian host).
size_t common_length(const uint8_t* a, const uint8_t* b, size_t n) {
  static_assert(std::endian::native == std::endian::little);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return i + static_cast<size_t>(std::countr_zero(x ^ y) / 8);
  }
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

SectionOrder compare_section_name(const NameStore& names, int p, const SectionText& text, int k) {
  const std::span<const uint8_t> stored = names.characters(p);
  const size_t text_length = k > 0 ? static_cast<size_t>(k) : 0;
  const size_t i =
      common_length(stored.data(), text.data() + 1, std::min(stored.size(), text_length));
  if (i == stored.size()) return i == text_length ? SectionOrder::kEqual : SectionOrder::kExtension;
  if (i == text_length) return SectionOrder::kPrefix;
  return stored[i] > text[i + 1] ? SectionOrder::kLess : SectionOrder::kGreater;
}

int store_section_run(SectionText& text, int& k, const uint8_t* line, int pos, int end) {
  // While the name cannot reach its last position, each character goes in after the last one
  // stored, a blank only after another character; store_section_char does the rest.
  const int stop = pos + std::min(end + 1 - pos, kLongestSectionName - k);
  uint8_t* last = text.data() + k;
  for (; pos < stop; ++pos) {
    const uint8_t d = line[pos];
    if (d == '@') break;
    if (d == ' ' || d == '\t') {
      if (*last != ' ') *++last = ' ';
    } else {
      *++last = d;
    }
  }
  k = static_cast<int>(last - text.data());
  while (pos <= end && line[pos] != '@') store_section_char(text, k, line[pos++]);
  return pos;
}

int look_up_section(NameStore& names, std::vector<uint16_t>& fourth_word, const SectionText& text,
                    int k, FrontEnd& front_end) {
  // No name of the tree is a prefix of another: a name is entered only where no comparison on
  // its way down found one, and the way down to a new name passes the names next to it in
  // order, among them any that it is a prefix of or that is a prefix of it. So a name that is
  // already there is what the way down to it would find, and the index finds it at once.
  const std::span<const uint8_t> chars(text.data() + 1, static_cast<size_t>(std::max(k, 0)));
  size_t slot = 0;
  if (const int known = names.find_characters(names.section_index, chars, slot); known != 0) {
    return known;
  }
  SectionOrder order = SectionOrder::kGreater;
  int parent = 0;
  int p = names.name_kind[0];
  while (p != 0) {
    order = compare_section_name(names, p, text, k);
    parent = p;
    if (order == SectionOrder::kLess) {
      p = names.name_link[parent];
    } else if (order == SectionOrder::kGreater) {
      p = names.name_kind[parent];
    } else {
      break;
    }
  }
  if (p == 0) {
    p = names.enter_name(front_end, chars);
    NameStore::index_name(names.section_index, slot, p);
    if (order == SectionOrder::kLess) {
      names.name_link[parent] = static_cast<uint16_t>(p);
    } else {
      names.name_kind[parent] = static_cast<uint16_t>(p);
    }
    names.name_link[p] = 0;
    names.name_kind[p] = 0;
    fourth_word[p] = 0;
    return p;
  }
  if (order == SectionOrder::kEqual) return p;
  front_end.report_suppressible("! Incompatible section names");
  return 0;
}

int look_up_prefix(const NameStore& names, const SectionText& text, int k, FrontEnd& front_end) {
  int found = 0;
  int count = 0;
  int saved = 0;  // one right subtree still to be searched
  int p = names.name_kind[0];
  while (p != 0) {
    const SectionOrder order = compare_section_name(names, p, text, k);
    if (order == SectionOrder::kLess) {
      p = names.name_link[p];
    } else if (order == SectionOrder::kGreater) {
      p = names.name_kind[p];
    } else {
      found = p;
      ++count;
      saved = names.name_kind[p];
      p = names.name_link[p];
    }
    if (p == 0) {
      p = saved;
      saved = 0;
    }
  }
  if (count == 1) return found;
  if (count == 0) {
    front_end.report_suppressible("! Name does not match");
    return 0;
  }
  front_end.report_suppressible("! Ambiguous prefix");
  return found;
}

}  // namespace zuv
