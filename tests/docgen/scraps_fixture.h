// Turns Pascal text into scraps in-process: the text stands after "@ @p " in the first module
// of a source, the input is started and the module start read (phase one does not run, so
// messages are shown with the location). Helpers show the scrap list and translations, read
// through the translation stack, in readable form.
#pragma once

#include <string>
#include <vector>

#include "docgen/codes.h"
#include "docgen/pascal_scraps.h"
#include "docgen/scanner.h"
#include "press_fixture.h"
#include "typeset/categories.h"
#include "typeset/grammar.h"
#include "typeset/reading.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen::testing {

class PascalRun {
 public:
  // pascal may span lines; further modules may follow it.
  explicit PascalRun(const std::string& pascal) : run("@ @p " + pascal + "\n") {
    run.start();
    skip_to_first_module(g());
    g().current_code = scan_next(g());  // the "@p"
  }
  DocumentGenerator& g() { return *run.gen; }
  TypesetState& s() { return g().typeset; }

  // Reads the first code of the text and scans the Pascal part. Returns the exit code of a
  // halt, -1 when the part ended.
  int scan_part() {
    return run.halt_code_of([this] {
      g().current_code = scan_next(g());
      scan_pascal_part(g());
    });
  }

  // The scraps of the list, scrap_floor .. scrap_top: "category:translation", or the category
  // alone for a scrap of text 0.
  std::vector<std::string> scraps() {
    std::vector<std::string> items;
    for (int i = s().scrap_floor; i <= s().scrap_top; ++i) {
      const int t = s().scrap_text[i];
      const std::string category = std::to_string(s().scrap_category[i]);
      items.push_back(t == 0 ? category : category + ":" + flatten(t));
    }
    return items;
  }

  // The grammar over the list: the categories of the scraps left (blank-separated) and the
  // translation of the whole.
  struct Result {
    std::string categories;
    std::string translation;
  };
  Result translate() {
    ParseArea area;
    reduce_scraps(s(), area);
    Result result;
    for (int i = s().scrap_floor; i <= area.work_end; ++i) {
      if (!result.categories.empty()) result.categories += ' ';
      result.categories += std::to_string(s().scrap_category[i]);
    }
    result.translation = flatten(join_scraps(s(), area));
    return result;
  }

  // The tokens of text t as the output reads them: characters as themselves, identifiers as
  // \|x or \\{name}, reserved words as \&{word}, section names as <section p>, the tokens
  // 131..142 as <n>; what is read in inner mode stands in [[ ]].
  std::string flatten(int t) {
    TypesetState& st = s();
    start_reading(st);
    append_token(st, text_token(t));
    append_token(st, tok_stop);
    close_text(st);
    enter_level(st, st.text_top - 1);
    std::string out;
    bool inner = false;
    for (;;) {
      const int a = next_out_token(st);
      if (a == tok_stop) break;
      const bool now_inner = st.active_level.level_mode == inner_mode;
      if (now_inner != inner) out += now_inner ? "[[" : "]]";
      inner = now_inner;
      out += show(a);
    }
    if (inner) out += "]]";
    return out;
  }

  // Moves token_top, text_top and scrap_top as if the memory had been filled so far.
  void fill(int token_top, int text_top, int scrap_top) {
    TypesetState& st = s();
    st.token_top = token_top;
    st.text_top = text_top;
    st.text_first[text_top] = static_cast<uint16_t>(token_top);
    for (int i = st.scrap_top + 1; i <= scrap_top; ++i) st.scrap_category[i] = cat_statement;
    st.scrap_top = scrap_top;
  }

  PressRun run;

 private:
  std::string show(int a) {
    if (a < 128) return std::string(1, static_cast<char>(a));
    const std::string name = run.name_text(s().token_name);
    if (a == out_identifier) return name.size() == 1 ? "\\|" + name : "\\\\{" + name + "}";
    if (a == out_reserved) return "\\&{" + name + "}";
    if (a == out_section) return "<section " + std::to_string(s().token_name) + ">";
    return "<" + std::to_string(a) + ">";
  }
};

// The echo of a located message on the first line of the source: the line up to the scan
// position, a line end, blanks under it, and the rest.
inline std::string located(const std::string& message, const std::string& first_half,
                           const std::string& rest) {
  return "\n" + message + ". (zuv file prog.zuv l.1)\n" + first_half + "\n" +
         std::string(first_half.size(), ' ') + rest + " ";
}

}  // namespace zuv::docgen::testing
