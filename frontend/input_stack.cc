// The input stack: every open input file of a run, with its name in the string pool, pushed
// with its default extension and the progress marks, and popped with its names freed.
#include "frontend/front_end.h"
#include "platform/host_path.h"

namespace zuv {

bool FrontEnd::open_input_level(int level) {
  std::string path = search_.find_input_file(file_name_text);
  input_stack[level].identity.reset();
  if (!input_stack[level].file.open(path)) return false;
  input_stack[level].identity = file_identity(path);
  search_.files.note_read(path);
  return true;
}

bool FrontEnd::stack_reads(const std::optional<FileIdentity>& identity, bool patches_only) const {
  if (!identity) return false;
  for (int l = 1; l <= stack_top; ++l) {
    const InputLevel& level = input_stack[l];
    if (level.file_kind == kKindTerminal) continue;
    if (patches_only && level.file_kind != kKindPatch) continue;
    if (level.identity == identity) return true;
  }
  return false;
}

bool FrontEnd::is_open_input(const std::string& host_path) const {
  return stack_reads(file_identity(host_path), false);
}

bool FrontEnd::scanned_patch_is_open() const {
  const int ext = scanned_ext == kEmptyString ? kPchExtension : scanned_ext;
  std::string found = search_.find_input_file(build_file_name(scanned_dir, scanned_base, ext));
  if (found == "?" && scanned_dir == kEmptyString && scanned_ext == kEmptyString) {
    // A missing patch stands for its base name's source.
    found = search_.find_input_file(build_file_name(kEmptyString, scanned_base, kZuvExtension));
  }
  return found != "?" && stack_reads(file_identity(found), true);
}

void FrontEnd::push_input(uint8_t kind) {
  if (stack_top >= kMaxLevels) capacity_exceeded("input stack");
  // A patch that includes itself, directly or through others, would be read inside itself
  // until the input stack is full, or, where the input buffer fills first and cuts the "@i"
  // lines, again and again in every copy; the run stops at once with the message the full
  // stack gives.
  if (kind == kKindPatch && patch_count > 0 && scanned_patch_is_open()) {
    capacity_exceeded("input stack");
  }
  ++stack_top;
  if (stack_top > max_stack_top) max_stack_top = stack_top;
  if (current_level > 0) drop_line();
  current_level = stack_top;
  const int entry = stack_top;
  InputLevel& level = input_stack[entry];
  level.file_kind = kind;
  level.line_number = 0;
  level.line_start = 0;
  level.in_replacement = false;
  if (kind == kKindTerminal) {
    level.has_more = true;
    current_level = 0;
    return;
  }
  level.has_more = false;
  bool optional = false;
  if (!(entry == 1 && freeze_mark != kEmptyString)) {
    int ext = scanned_ext;
    if (ext == kEmptyString) {
      optional = scanned_dir == kEmptyString && entry > 1 && kind != kKindZuv;
      ext = kind == kKindPatch ? kPchExtension : kind == kKindZuv ? kZuvExtension : kChgExtension;
    }
    level.dir_name = static_cast<uint16_t>(scanned_dir);
    level.base_name = static_cast<uint16_t>(scanned_base);
    level.ext_name = static_cast<uint16_t>(ext);
  }
  file_name_text = build_file_name(level.dir_name, level.base_name, level.ext_name);
  const bool opened = open_input_level(entry);
  if (!opened) {
    if (!optional) {
      terminal_.print("! Can't open file ");
      print_file_name(level.dir_name, level.base_name, level.ext_name);
      terminal_.end_line();
      fatal_error("! Job aborted");
    }
    if (kind != kKindPatch) {
      // A missing optional change file is skipped without a word.
      current_level = 0;
      pop_input();
      return;
    }
    level.dir_name = kEmptyString;
  }

  if (kind == kKindPatch) {
    ++patch_count;
    terminal_.start_line();
    std::string mark = "(p.";
    mark.insert(0, static_cast<size_t>(patch_count - 1), ' ');
    terminal_.print(mark);
    terminal_.print_number(patch_count);
    terminal_.print(" ");
    patch_started();
  } else {
    terminal_.print(kind == kKindZuv ? "=" : "+");
  }
  print_file_name(level.dir_name, level.base_name, level.ext_name);
  if (freeze_mark == kEmptyString) freeze_mark = str_count;
  level.has_more = opened;

  current_level = 0;
  if (kind == kKindPatch) {
    if (opened) {
      read_patch_lines(entry);
    } else {
      // The missing patch stands for its base name's source and change file.
      for (uint8_t i = 0; i <= 1; ++i) {
        const int base = input_stack[entry].base_name;
        for (int k = str_start[base]; k < str_start[base + 1]; ++k) {
          append_to_pool(pool_chars[k]);
        }
        scanned_dir = kEmptyString;
        scanned_base = make_string();
        scanned_ext = kEmptyString;
        push_input(i);
        if (i == 0) level.identity = input_stack[entry + 1].identity;
      }
    }
    if (current_level > 0) drop_line();
    current_level = 0;
    terminal_.print(":");
  } else if (kind == kKindZuv) {
    level.in_replacement = change_depth > 0;
  } else {
    seek_change_entry(entry);
  }
}

void FrontEnd::pop_input() {
  if (stack_top < 1) cannot_happen("pop");
  if (current_level > 0) drop_line();
  current_level = stack_top;
  --stack_top;
  InputLevel& level = input_stack[current_level];
  if (level.has_more && level.file_kind != kKindTerminal) level.file.close();
  if (level.file_kind == kKindPatch) patch_ended();
  if (freeze_mark > kEmptyString) {
    for (int s : {level.ext_name, level.base_name, level.dir_name}) {
      if (s >= freeze_mark && s < str_count) {
        --str_count;
        pool_fill = str_start[str_count];
      }
    }
  }
  current_level = 0;
}

}  // namespace zuv
