// The marks by which the document generator knows which modules a change touched. A change
// marks the module in which it takes effect; synch lines are ignored, and a change that
// replaces one module start by another leaves the marking to the module scanner.
#pragma once

#include <cstdint>
#include <vector>

namespace zuv {

class FrontEnd;

class ChangeMarks {
 public:
  // module_changed is indexed by module number; marks beyond its size are not kept.
  ChangeMarks(FrontEnd& front_end, std::vector<uint8_t>& module_changed)
      : front_end_(front_end), module_changed_(module_changed) {}

  // Called from the program's hooks of the same names.
  void begin_change();
  void change_line_matched(int lower_level);
  void replacement_line_read();
  void replacement_line_delivered();

  bool pending() const { return pending_; }
  bool deferred() const { return deferred_; }

 private:
  bool is_changed() const;
  void mark_changed();
  // True when the level's line, after its leading blanks and tabs, begins a module.
  bool begins_module(int level) const;

  FrontEnd& front_end_;
  std::vector<uint8_t>& module_changed_;
  bool pending_ = false;
  bool deferred_ = false;
};

}  // namespace zuv
