// Runs the typesetting core in-process: a front end with a captured terminal and no input, a
// fresh TypesetState, and helpers that build scraps the way the scanning of Pascal text does
// and show translations in readable form.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/front_end.h"
#include "platform/console.h"
#include "platform/environment.h"
#include "platform/halt.h"
#include "search/search_unit.h"
#include "typeset/categories.h"
#include "typeset/grammar.h"
#include "typeset/reading.h"
#include "typeset/state.h"
#include "typeset/texts.h"
#include "typeset/tokens.h"

namespace zuv::docgen::testing {

// The reserved words used here, with their name numbers in the table of reserved words.
inline const std::map<std::string, int>& reserved_numbers() {
  static const std::map<std::string, int> numbers = {
      {"begin", 4}, {"case", 5}, {"do", 10},     {"else", 12}, {"end", 13},
      {"if", 18},   {"of", 27},  {"record", 32}, {"then", 37}, {"var", 43}};
  return numbers;
}

class TypesetRun {
 public:
  TypesetRun()
      : search(terminal, environment),
        front_end(terminal, search, hooks, ProgramIdentity{"Usage:  ZUVPRESS", "w", 1400}, {}),
        s(front_end) {}

  // --- Building scraps by hand ---

  // A scrap of category c whose translation is the given tokens.
  void scrap(int c, std::initializer_list<int> tokens) {
    for (int v : tokens) append_token(s, v);
    new_scrap(s, c);
  }
  // A scrap whose translation is one character, for the rows of the grammar.
  void marked(int c, char mark) { scrap(c, {mark}); }
  void empty(int c) { new_empty_scrap(s, c); }

  // The number of an identifier: the first one seen is 100, the next 101, and so on.
  int identifier(const std::string& name) {
    auto it = identifiers.find(name);
    if (it != identifiers.end()) return it->second;
    const int p = 100 + static_cast<int>(identifiers.size());
    identifiers[name] = p;
    return p;
  }

  // The scraps that the scanning of Pascal text makes for each lexeme (only the lexemes that
  // the tests use). "E" stands for the exponent letter after a digit.
  void pascal(std::initializer_list<std::string_view> lexemes) {
    for (std::string_view lexeme : lexemes) add_lexeme(std::string(lexeme));
  }

  // --- Looking at the result ---

  // The tokens of text t as read through the translation stack, each reference expanded:
  // characters as themselves, identifiers as \|x or \\{name}, reserved words as \&{word},
  // section names as <section p>, the tokens 131..142 as <n>.
  std::string flatten(int t) {
    start_reading(s);
    append_token(s, text_token(t));
    append_token(s, tok_stop);
    close_text(s);
    enter_level(s, s.text_top - 1);
    std::string out;
    for (;;) {
      const int a = next_out_token(s);
      if (a == tok_stop) break;
      out += show(a);
    }
    return out;
  }

  // The working area floor .. work_end as "category:translation" items.
  std::string area_text(const ParseArea& area) {
    std::string out;
    for (int i = s.scrap_floor; i <= area.work_end; ++i) {
      if (!out.empty()) out += ' ';
      out += std::to_string(s.scrap_category[i]) + ":" + flatten(s.scrap_text[i]);
    }
    return out;
  }
  // The categories of the working area.
  std::string area_categories(const ParseArea& area) const {
    std::string out;
    for (int i = s.scrap_floor; i <= area.work_end; ++i) {
      if (!out.empty()) out += ' ';
      out += std::to_string(s.scrap_category[i]);
    }
    return out;
  }

  // Runs the grammar and keeps what it left: the working area and the translation.
  struct Result {
    std::string categories;
    std::string translation;
  };
  Result translate() {
    ParseArea area;
    reduce_scraps(s, area);
    Result result;
    result.categories = area_categories(area);
    result.translation = flatten(join_scraps(s, area));
    return result;
  }

  // Runs f; returns the exit code of the halt it ends in, or -1 when it returns.
  template <typename F>
  int halts(F f) {
    try {
      f();
    } catch (const ProgramHalt& halt) {
      return halt.exit_code;
    }
    return -1;
  }
  const std::string& output() const { return console.output(); }

  CaptureConsole console;
  Terminal terminal{console};
  MapEnvironment environment;
  SearchUnit search;
  FrontEndHooks hooks;
  FrontEnd front_end;
  TypesetState s;
  std::map<std::string, int> identifiers;

 private:
  std::string name_of(int p) const {
    for (const auto& [name, number] : identifiers) {
      if (number == p) return name;
    }
    return "?";
  }
  std::string show(int a) {
    if (a < 128) return std::string(1, static_cast<char>(a));
    if (a == out_identifier) {
      const std::string name = name_of(s.token_name);
      return name.size() == 1 ? "\\|" + name : "\\\\{" + name + "}";
    }
    if (a == out_reserved) {
      for (const auto& [word, number] : reserved_numbers()) {
        if (number == s.token_name) return "\\&{" + word + "}";
      }
      return "\\&{?}";
    }
    if (a == out_section) return "<section " + std::to_string(s.token_name) + ">";
    return "<" + std::to_string(a) + ">";
  }

  int reserved(const std::string& word) { return reserved_token(reserved_numbers().at(word)); }
  // The empty cat_terminator that goes before "else", "end" and "until" unless the last scrap
  // of the list ends a statement already.
  void terminator_before() {
    if (s.scrap_top < s.scrap_floor || (s.scrap_category[s.scrap_top] != cat_semicolon &&
                                        s.scrap_category[s.scrap_top] != cat_terminator)) {
      empty(cat_terminator);
    }
  }

  void add_lexeme(const std::string& x) {
    if (x == "begin") {
      scrap(cat_block, {tok_line_break, reserved(x), tok_cancel_breaks});
      empty(cat_intro);
    } else if (x == "case") {
      empty(cat_case_mark);
      scrap(cat_clause_key, {tok_line_break, reserved(x)});
    } else if (x == "do" || x == "of" || x == "then") {
      scrap(cat_clause_end, {reserved(x)});
    } else if (x == "else") {
      terminator_before();
      scrap(cat_else, {tok_line_break, tok_step_back, reserved(x)});
    } else if (x == "end") {
      terminator_before();
      scrap(cat_close, {tok_line_break, reserved(x)});
    } else if (x == "if") {
      empty(cat_if_mark);
      scrap(cat_clause_key, {tok_line_break, reserved(x)});
    } else if (x == "record") {
      scrap(cat_record_key, {reserved(x)});
      empty(cat_intro);
    } else if (x == "var") {
      scrap(cat_var_head, {tok_line_break, tok_step_back, reserved(x), tok_cancel_breaks});
      empty(cat_intro);
    } else if (x == ":=") {
      scrap(cat_math, {'\\', 'K'});
    } else if (x == "E") {
      scrap(cat_exponent, {'\\', 'E', '{'});
    } else if (x == ";") {
      scrap(cat_semicolon, {';'});
    } else if (x == ":") {
      scrap(cat_colon, {':'});
    } else if (x == "(" || x == "[") {
      scrap(cat_open, {x[0]});
    } else if (x == ")" || x == "]") {
      scrap(cat_close, {x[0]});
    } else if (x == ",") {
      scrap(cat_math, {',', tok_option, '9'});
    } else if (x[0] >= '0' && x[0] <= '9') {
      for (char c : x) scrap(cat_operand, {c});  // one scrap per digit
    } else if (x[0] >= 'a' && x[0] <= 'z') {
      scrap(cat_operand, {identifier_token(identifier(x))});
    } else {
      scrap(cat_math, {x[0]});  // "+", "-", "<" and other characters
    }
  }
};

}  // namespace zuv::docgen::testing
