// The points at which the common front end calls back into the program that runs it. Every
// program gives one object of this interface to its front end; the defaults are what a program
// that does not care about a point needs.
#pragma once

#include <cstdint>
#include <string>

namespace zuv {

class FrontEndHooks {
 public:
  virtual ~FrontEndHooks() = default;

  // A change entry starts to apply (called after change_depth has been raised).
  virtual void begin_change() {}
  // A change entry stops applying (called before change_depth is lowered).
  virtual void end_change() {}

  // A line to be matched has been compared with the line below it while an entry applies:
  // lower_level holds the line being replaced (it is the current level), change_level the
  // change file's line. The front end drops the lower line afterwards; the hook may switch
  // current_level, the front end restores it.
  virtual void change_line_matched(int lower_level, int change_level) {
    (void)lower_level;
    (void)change_level;
  }
  // A line of a replacement part has just been read (the closing "@z" line included) and the
  // change level is still inside its replacement part.
  virtual void replacement_line_read() {}
  // A replacement line is delivered as the current line.
  virtual void replacement_line_delivered() {}

  // An included patch starts ('s') or ends ('e') while no change is in progress; the patch is
  // the current level.
  virtual void synch_line(char which) { (void)which; }

  // While true, the front end's non-fatal located messages are neither printed nor counted (a
  // pass whose input is read again, or whose output is not final).
  virtual bool located_messages_suppressed() { return false; }

  // A program with a location report of its own prints it here and returns true; false lets
  // the front end print the input location.
  virtual bool print_own_location() { return false; }
  // A program that knows the source place of what it reports better than the current input
  // level (ZUVBUILD while it writes: the module being written) sets file and line and returns
  // true.
  virtual bool own_source_place(std::string& file, int32_t& line) {
    (void)file;
    (void)line;
    return false;
  }
  // True when an input-location echo should also show a "|" that stands in the position after
  // the line.
  virtual bool echo_shows_bar() { return false; }

  // Called first at the end of a run: everything written so far goes out, so that a failed
  // write stops the run before any statistics are printed.
  virtual void flush_output_files() {}
  // The program's parts of the end of a run: lines before "Memory usage statistics:", lines
  // after the front end's own statistics, and the closing of its output files.
  virtual void statistics_preamble() {}
  virtual void own_statistics() {}
  virtual void close_output_files() {}
};

}  // namespace zuv
