/*
 * Runs a program with one pipe feeding its standard input and another collecting its output and
 * errors together. A test checks that the start succeeded, sends text in, and waits for text or
 * for the end; what has been read gathers in one buffer that is never cleared. A failed start
 * leaves the process identifier at -1.
 */
#include "tests/app/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "tests/engine/RealTimeDeadline.h"

extern char** environ;

namespace game::testing {
namespace {

std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

// Entries are matched by name alone: a change "DISPLAY=:5" drops an inherited "DISPLAY=:0" and is
// appended at the end. A change must not be an empty string, as back() needs a character.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        bool changed = false;
        for (const std::string& change : changes) {
            changed = changed || NameOf(change) == NameOf(*entry);
        }
        if (!changed)
            result.emplace_back(*entry);
    }
    for (const std::string& change : changes) {
        if (change.back() != '=')
            result.push_back(change);
    }
    return result;
}

// The pointers lead into the strings themselves, so these must outlive the result unchanged. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
    std::vector<std::string> argStrings = args;
    std::vector<std::string> envStrings = Environment(environment);
    std::vector<char*> argv = Pointers(argStrings);
    std::vector<char*> envp = Pointers(envStrings);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    // The child keeps only the copies at 0, 1 and 2; holding the write end of its own input would
    // keep it from ever seeing the end of that input.
    for (int fd : {in[0], in[1], out[0], out[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    // Reads must not block, or a silent child would hold WaitForOutput past its deadline.
    out_ = out[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(in_);
    ::close(out_);
}

void ChildProcess::Send(const std::string& lines) {
    ssize_t written = ::write(in_, lines.data(), lines.size());
    (void)written;  // a child that has gone shows in its output and exit status
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0)
        ::kill(pid_, signal);
}

std::string ChildProcess::WaitForOutput(const std::string& expected) {
    engine::test::RealTimeDeadline().StepUntil(
        [&] { return output_.find(expected) != std::string::npos; },
        [&] {
            char buffer[256];
            ssize_t got = ::read(out_, buffer, sizeof buffer);
            output_.append(buffer, got > 0 ? std::size_t(got) : 0);
        });
    return output_;
}

int ChildProcess::WaitForExit() {
    int status = 0;
    bool ended = engine::test::RealTimeDeadline().StepUntil(
        [&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, [] {});
    // A child ended by a signal also gives -1, unlike one that catches it and exits with a status.
    if (!ended || !WIFEXITED(status))
        return -1;
    // Already reaped: the system may reuse the number, so the destructor must not kill it.
    pid_ = -1;
    return WEXITSTATUS(status);
}

}  // namespace game::testing
