#include "docgen/index_output.h"

#include <bit>
#include <utility>
#include <vector>

#include "docgen/document_generator.h"
#include "docgen/xref_store.h"

namespace zuv::docgen {

namespace {

constexpr std::array<uint8_t, kCollationSize> make_collation_order() {
  std::array<uint8_t, kCollationSize> order{};
  int i = 0;
  auto add = [&](int first, int last) {
    for (int c = first; c <= last; ++c) order[i++] = static_cast<uint8_t>(c);
  };
  add(0, 0);  // the end of a name
  add(' ', ' ');
  add(1, 31);
  add('!', '/');
  add(':', '@');
  add('[', '^');
  add('`', '`');
  add('{', 255);
  add('_', '_');
  add('a', 'z');
  add('0', '9');
  return order;
}

// The position of each character in the collation order; kNoRank for the upper-case letters,
// which are folded before they are sorted.
constexpr int kNoRank = 255;
constexpr std::array<uint8_t, 256> make_collation_rank() {
  std::array<uint8_t, 256> rank{};
  rank.fill(kNoRank);
  const auto order = make_collation_order();
  for (int i = 0; i < kCollationSize; ++i) rank[order[i]] = static_cast<uint8_t>(i);
  return rank;
}
constexpr std::array<uint8_t, 256> kCollationRank = make_collation_rank();

// The depth of a list whose names all ended together.
constexpr int kEndedTogether = 255;

// The state of one sort: a list head per character code, the next name of each name's list,
// and the stack of lists still to be sorted or written.
class IndexSort {
 public:
  explicit IndexSort(DocumentGenerator& g) : generator(g), bucket_next(kNameSlots, 0) {
    sort_stack.reserve(kSortStackCapacity + 1);
    sort_stack.emplace_back(0, 0);  // entries count from 1
  }

  void run() {
    const NameTable& names = generator.names;
    for (uint16_t head : names.hash_heads) {
      for (int p = head; p != 0; p = names.name_link[p]) {
        if (names.name_xref[p] != 0) put_in_bucket(p, folded(names.characters(p)[0]));
      }
    }
    unload_buckets(1);
    while (sort_stack.size() > 1) {
      const auto [depth, list] = sort_stack.back();
      if (bucket_next[list] != 0 && depth != kEndedTogether) {
        sort_stack.pop_back();
        distribute(list, depth);
        unload_buckets(depth + 1);
      } else {
        for (int p = list; p != 0; p = bucket_next[p]) write_index_entry(generator, p);
        sort_stack.pop_back();
      }
    }
  }

 private:
  void put_in_bucket(int p, uint8_t c) {
    bucket_next[p] = bucket[c];
    bucket[c] = static_cast<uint16_t>(p);
    const int rank = kCollationRank[c];
    if (rank != kNoRank) filled[rank / 64] |= uint64_t{1} << (rank % 64);
  }

  // Puts the names of the list into the buckets of their characters at position depth; a
  // name of exactly depth characters goes into bucket 0.
  void distribute(int list, int depth) {
    const NameTable& names = generator.names;
    for (int p = list; p != 0;) {
      const int next = bucket_next[p];
      const auto chars = names.characters(p);
      put_in_bucket(p, static_cast<int>(chars.size()) == depth ? 0 : folded(chars[depth]));
      p = next;
    }
  }

  // Moves the non-empty buckets onto the stack, the last in collation order first, so that
  // the first is taken first. Only the buckets marked filled are visited.
  void unload_buckets(int depth) {
    for (int word = kFilledWords - 1; word >= 0; --word) {
      while (filled[word] != 0) {
        const int bit = 63 - std::countl_zero(filled[word]);
        filled[word] &= ~(uint64_t{1} << bit);
        unload_bucket(word * 64 + bit, depth);
      }
    }
  }

  // Moves bucket collation_order[i] onto the stack.
  void unload_bucket(int i, int depth) {
    const uint8_t c = collation_order[i];
    if (static_cast<int>(sort_stack.size()) - 1 == kSortStackCapacity) {
      generator.front_end.capacity_exceeded("sorting");
    }
    sort_stack.emplace_back(i == 0 ? kEndedTogether : depth, bucket[c]);
    bucket[c] = 0;
    const int height = static_cast<int>(sort_stack.size()) - 1;
    if (height > generator.sort_stack_peak) generator.sort_stack_peak = height;
  }

  DocumentGenerator& generator;
  std::array<uint16_t, 256> bucket{};
  // A bit per position of the collation order: its bucket has names.
  static constexpr int kFilledWords = (kCollationSize + 63) / 64;
  std::array<uint64_t, kFilledWords> filled{};
  std::vector<uint16_t> bucket_next;
  // (depth, list head) pairs; entry 0 is not used.
  std::vector<std::pair<int, int>> sort_stack;
};

}  // namespace

const std::array<uint8_t, kCollationSize> collation_order = make_collation_order();

void write_index(DocumentGenerator& g) {
  IndexSort(g).run();
}

void write_index_entry(DocumentGenerator& g, int p) {
  NameTable& names = g.names;
  XrefStore& x = g.xrefs;
  put_text(g, "\\:");
  const int kind = names.name_kind[p];
  if (kind == kind_identifier) {
    put_text(g, names.length(p) == 1 ? "\\|" : "\\\\");
  } else if (kind == kind_colon_entry) {
    put_text(g, "\\9");
  } else if (kind == kind_dot_entry) {
    put_text(g, "\\.");
  } else if (kind >= kFirstReservedKind) {
    put_text(g, "\\&");
  }
  put_name(g, p);
  // The list ran newest first; from now on it runs in increasing module order.
  int reversed = 0;
  for (int e = names.name_xref[p]; e != 0;) {
    const int next = x.xref_next[e];
    x.xref_next[e] = static_cast<uint16_t>(reversed);
    reversed = e;
    e = next;
  }
  names.name_xref[p] = static_cast<uint16_t>(reversed);
  for (int e = reversed; e != 0; e = x.xref_next[e]) {
    put_text(g, ", ");
    const int m = x.xref_module[e];
    if (m < definition_offset) {
      put_module_number(g, m);
    } else {
      put_text(g, "\\[");
      put_module_number(g, m - definition_offset);
      put_char(g, ']');
    }
  }
  put_char(g, '.');
  finish_tex_line(g);
}

}  // namespace zuv::docgen
