// Runs ZUVBUILD's phase one in-process: the source and any further files are written to a
// fresh directory, the patch prog.pch names the source, and a ProgramGenerator reads it with a
// captured terminal. Helpers show the tables in readable form.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/halt.h"
#include "progen/module_reader.h"
#include "progen/program_generator.h"
#include "progen/string_pool_file.h"
#include "progen/token_codes.h"
#include "search/search_unit.h"
#include "support/hermetic_environment.h"
#include "terminal/terminal.h"

namespace zuv::progen::testing {

// A directory made with mkdtemp, removed with its contents at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "progenXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ + name, std::ios::binary) << bytes;
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ + name); }
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  std::string path_;
};

class PhaseOneRun {
 public:
  // files: further files of the directory by name; prog.pch is "@w prog" unless given.
  explicit PhaseOneRun(const std::string& source,
                       const std::map<std::string, std::string>& files = {})
      : environment(zuv::testing::hermetic_environment(dir.path())), search(terminal, environment) {
    dir.write("prog.pch", "@w prog\n");
    dir.write("prog.zuv", source);
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    search.start(dir.path() + "bin/zuvbuild", true);
    // The output path is the directory itself.
    gen = std::make_unique<ProgramGenerator>(terminal, search,
                                             std::vector<std::string>{"@t", "prog", dir.path()});
  }

  // Starts the input and runs phase one. Returns the exit code of a halt, -1 otherwise.
  int run() {
    try {
      gen->front_end.start_input();
      assign_pool_file(*gen);
      run_phase_one(*gen);
    } catch (const ProgramHalt& halt) {
      return halt.exit_code;
    }
    return -1;
  }

  // Runs the end of the run (statistics, pool file, judgement) as the driver will.
  void end_run() { gen->front_end.end_of_run(); }

  const std::string& output() const { return console.output(); }
  int status() const { return gen->front_end.run_status; }

  // The characters of name p.
  std::string name_text(int p) const {
    std::string text;
    for (uint8_t c : gen->names.characters(p)) text += static_cast<char>(c);
    return text;
  }
  // The number of the name with these characters, 0 when there is none.
  int name(std::string_view chars) const {
    for (int p = 1; p < gen->names.name_count; ++p) {
      if (name_text(p) == chars) return p;
    }
    return 0;
  }
  int kind(std::string_view chars) const { return gen->names.name_kind[name(chars)]; }
  int value(std::string_view chars) const { return gen->names.name_value[name(chars)]; }

  // The tokens of text t, separated by blanks: characters as themselves, identifiers and
  // strings by their characters, section names as <name>, module starts as {n}, the parameter
  // as <#>, Pascal strings and verbatim strings whole, the other one-byte tokens in the form
  // written in the source.
  std::string text(int t) const {
    static const std::map<int, std::string> kSpelled = {
        {tk_param, "<#>"},        {tk_force_line, "@\\"}, {tk_comment_open, "@{"},
        {tk_comment_close, "@}"}, {tk_octal, "@'"},       {tk_hex, "@\""},
        {tk_assign, ":="},        {tk_not_equal, "<>"},   {tk_less_equal, "<="},
        {tk_greater_equal, ">="}, {tk_equivalence, "=="}, {tk_double_dot, ".."},
        {tk_check_sum, "@$"},     {tk_join, "@&"}};
    const auto bytes = gen->tokens.text(t);
    std::vector<std::string> items;
    for (size_t i = 0; i < bytes.size(); ++i) {
      const int b = bytes[i];
      if (b >= 128) {
        const int v = (b - 128) * 256 + bytes[++i];
        if (v < 10240) {
          items.push_back(name_text(v));
        } else if (v < 20480) {
          items.push_back("<" + name_text(v - 10240) + ">");
        } else {
          items.push_back("{" + std::to_string(v - 20480) + "}");
        }
      } else if (b == '\'' || b == tk_verbatim) {
        std::string item = b == '\'' ? "'" : "@=";
        while (++i < bytes.size() && bytes[i] != b) item += static_cast<char>(bytes[i]);
        item += b == '\'' ? "'" : "@>";
        items.push_back(item);
      } else if (kSpelled.count(b) != 0) {
        items.push_back(kSpelled.at(b));
      } else {
        items.push_back(std::string(1, static_cast<char>(b)));
      }
    }
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
  }

  // The texts of a module chain from its first text up to the end mark.
  std::vector<int> chain(int first) const {
    std::vector<int> texts;
    for (int t = first; t != 0 && t < kModuleEndMark; t = gen->tokens.text_chain[t]) {
      texts.push_back(t);
      if (texts.size() > 100) break;
    }
    return texts;
  }
  // The texts of the chain, each shown by text().
  std::vector<std::string> chain_texts(int first) const {
    std::vector<std::string> out;
    for (int t : chain(first)) out.push_back(text(t));
    return out;
  }
  std::vector<std::string> unnamed_texts() const { return chain_texts(gen->tokens.text_chain[0]); }

  TempFolder dir;
  CaptureConsole console;
  Terminal terminal{console};
  MapEnvironment environment;
  SearchUnit search;
  std::unique_ptr<ProgramGenerator> gen;
};

// The terminal output without the progress mark of the input, "(p.1 prog.pch=prog.zuv:".
inline std::string without_progress(const std::string& output) {
  const std::string progress = "(p.1 prog.pch=prog.zuv:";
  std::string out = output;
  const size_t at = out.find(progress);
  if (at != std::string::npos) out.erase(at, progress.size());
  if (!out.empty() && out[0] == '\n') out.erase(0, 1);
  return out;
}

}  // namespace zuv::progen::testing
