// The files of one run: the host names it read and wrote, in the order first met, for the
// dependency file of "--deps"; and, with "--if-changed", the outputs that wait in temporary
// files beside their old files until the run has ended with exit code 0..2. Then each replaces
// its old file, or is dropped when its content equals it (the old file and its time stamp stay);
// a run that ends any other way leaves every old output as it was.
#pragma once

#include <string>
#include <vector>

namespace zuv {

class RunFiles {
 public:
  RunFiles() = default;
  RunFiles(const RunFiles&) = delete;
  RunFiles& operator=(const RunFiles&) = delete;
  // Whatever still waits is dropped: the run did not end well.
  ~RunFiles() { abandon(); }

  // True when outputs are written beside their old files and replace them at the end.
  bool replace_if_changed = false;

  // A file the run opened for reading, or created for writing (host names; doubles are kept
  // once).
  void note_read(const std::string& host_path);
  void note_written(const std::string& host_path);
  const std::vector<std::string>& files_read() const { return read_; }
  const std::vector<std::string>& files_written() const { return written_; }

  // A finished temporary file that is to replace the target at the end of the run.
  void add_replacement(const std::string& temp_path, const std::string& target_path);
  // The target is to be removed at the end of the run, unless the run writes it anew.
  void add_removal(const std::string& target_path);

  // The run ended well: each waiting file replaces its target, unless the contents are equal,
  // and the removals are made. A rename that fails throws WriteFailure naming the target.
  void commit();
  // The run did not end well: the waiting temporary files are removed, the targets stay.
  void abandon();

 private:
  struct Replacement {
    std::string temp;
    std::string target;
  };
  std::vector<std::string> read_;
  std::vector<std::string> written_;
  std::vector<Replacement> replacements_;
  std::vector<std::string> removals_;
};

// The temporary file for an output that replaces target_path at the end of the run: a new
// file in the target's directory (that of the file a symbolic link names), with the old file's
// permissions or the ones a new file would get. Returns the open descriptor and sets temp_path
// and the path to replace (the link's file, or target_path); -1 when the target is something
// that cannot be replaced by renaming (a directory, a FIFO, a device), for which the output
// is written in place as without the option, or when no temporary file can be made there.
int open_replacement(const std::string& target_path, std::string& temp_path,
                     std::string& replaced_path, bool& write_in_place);

}  // namespace zuv
