#pragma once
// The display a window test runs on: the one of the session, or an Xvfb
// started for the test (it picks a free display number itself) and stopped
// after. Not Ok() when there is neither.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

inline std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate =
        std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

class TestDisplay {
 public:
  TestDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
      ok_ = true;
      return;
    }
    const auto xvfb = FindOnPath("Xvfb");
    if (xvfb) Start(*xvfb);
  }
  ~TestDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    ::unsetenv("DISPLAY");
    if (set_bus_) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  bool Ok() const { return ok_; }

 private:
  void Start(const std::filesystem::path& xvfb) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {xvfb.string(), "-displayfd",   fd,          "-screen",
                                     "0",           "1600x1000x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      return;
    }
    // Xvfb writes the display number once it is ready for clients.
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    while (::poll(&wait, 1, 10000) > 0) {
      char c = 0;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number.push_back(c);
    }
    ::close(fds[0]);
    if (number.empty()) return;
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    // A display made here has no desktop bus; without this, the bus library
    // would try to start one for it.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
      ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
      set_bus_ = true;
    }
    ok_ = true;
  }

  pid_t pid_ = -1;
  bool ok_ = false;
  bool set_bus_ = false;
};

// One display for the whole test program: SDL's video, kept up to the end,
// stays bound to the display it met first.
inline TestDisplay& SharedTestDisplay() {
  static TestDisplay display;
  return display;
}

}  // namespace testing_support
