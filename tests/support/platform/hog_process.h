#pragma once
// The built `hog` executable run as a separate process, as a player or a
// script starts it: its exit code and what it printed. With `as_other_user`,
// a test running as root runs it as "nobody", for whom permission bits hold.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform/temp_dir.h"

namespace testing_support {

struct HogProcessSetup {
  std::vector<std::string> args;
  bool as_other_user = false;
};

struct HogExit {
  int code = -1;  // the exit code; -1 when it did not exit by itself
  std::string out;
  std::string err;
};

class HogProcess {
 public:
  // The exit code of a child that could not become the other user, or that
  // as the other user could not start `hog`.
  static constexpr int kNoOtherUser = 126;
  static constexpr uid_t kNobody = 65534;

  explicit HogProcess(HogProcessSetup setup) {
    std::vector<std::string> args = {HOG_EXECUTABLE};
    args.insert(args.end(), setup.args.begin(), setup.args.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (output_.path() / "out").string();
    const std::string err = (output_.path() / "err").string();
    const bool drop = setup.as_other_user && ::geteuid() == 0;
    pid_ = ::fork();
    if (pid_ != 0) return;
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out_fd < 0 || err_fd < 0) ::_exit(127);
    ::dup2(out_fd, 1);
    ::dup2(err_fd, 2);
    if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kNoOtherUser);
    ::execv(argv[0], argv.data());
    // The other user may not reach a build that lies in a folder of root's own.
    ::_exit(drop ? kNoOtherUser : 127);
  }
  ~HogProcess() {
    if (pid_ > 0 && !exit_) Kill();
  }
  HogProcess(const HogProcess&) = delete;
  HogProcess& operator=(const HogProcess&) = delete;

  // Waits for the end of the run.
  HogExit Wait() {
    if (exit_) return *exit_;
    HogExit result;
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status))
      result.code = WEXITSTATUS(status);
    result.out = Read(output_.path() / "out");
    result.err = Read(output_.path() / "err");
    exit_ = result;
    return result;
  }
  // Ends the run as a crash would: nothing of it gets to clean up.
  void Kill() {
    if (pid_ > 0 && !exit_) ::kill(pid_, SIGKILL);
    Wait();
  }

  static HogExit Run(HogProcessSetup setup) { return HogProcess(std::move(setup)).Wait(); }

 private:
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TempDir output_;
  pid_t pid_ = -1;
  std::optional<HogExit> exit_;
};

}  // namespace testing_support
