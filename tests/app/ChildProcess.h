#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace game::testing {

// A program the test starts, its input from the test and its output and errors read back,
// killed at the end of the test if it is still running.
class ChildProcess {
  public:
    // `environment` entries ("NAME=value") replace the test's own, and "NAME=" removes one.
    ChildProcess(const std::vector<std::string>& args,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Send(const std::string& lines);
    void Signal(int signal);
    // All it has printed, once that holds `expected` or the real-time deadline has passed.
    std::string WaitForOutput(const std::string& expected);
    // The exit status, or -1 when it did not end by itself before the deadline.
    int WaitForExit();

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string output_;
};

}  // namespace game::testing
