/*
 * Starts programs for tests and reads their standard output through a pipe. A ChildProcess forks,
 * the child runs its work or becomes another program, and the parent keeps the reading end and the
 * process id. ServerProcess builds a command line and then blocks on the first line of output,
 * which ends with the port.
 */
#include "support/child_process.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/data_files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A line such as "ready on 8123" gives 8123. An empty one means that the output ended before the
// server was ready.
int PortAtEndOf(const std::string& line) {
    if (line.empty()) throw std::runtime_error("velmora-server did not start");
    return std::stoi(line.substr(line.rfind(' ')));
}

/// The server's command line, from its program on, for that data folder and port.
std::vector<std::string> ServerArguments(const fs::path& dataDir, int wantedPort) {
    return {ProgramBesideThisOne("velmora-server"), "--data-dir", dataDir, "--port", std::to_string(wantedPort)};
}

/// The work of becoming that program. Everything is allocated beforehand: the fork of a threaded process must not.
std::function<void()> Exec(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The pointers lead into the caller's strings, which must live until the fork. execvp()
    // returns only on failure.
    return [argv] { execvp(argv[0], argv.data()); };
}

[[noreturn]] void RunAsChild(const std::function<void()>& work, int output) noexcept {
    // This setting survives the exec, so the new program also dies with its parent.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    work();
    // Leaves without running the exit handlers and buffers copied from the parent.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments) : ChildProcess(Exec(arguments)) {}

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // Text still in the buffer would be copied into the child and could come out of the pipe.
    std::fflush(stdout);
    int ends[2];
    // Close-on-exec keeps the pipe out of programs started later, which could otherwise hold it
    // open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) RunAsChild(work, ends[1]);
    // While the parent held this end, readLine() would never see the output end.
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (id_ > 0) stop(SIGKILL);
    close(output_);
}

std::string ChildProcess::readLine() const {
    std::string line;
    // Reading single bytes leaves what follows the newline in the pipe for the next call.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

int ChildProcess::wait() {
    if (id_ <= 0) throw std::logic_error("the process has already ended");
    int status = 0;
    // Clearing the id keeps a later signal from reaching another process that has been given the
    // same number.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::stop(int signal) {
    if (id_ > 0) kill(id_, signal);
    // Throws when the process has already been waited for.
    return wait();
}

// The base is complete before the port is read, so if that throws, its destructor still ends the
// server.
ServerProcess::ServerProcess(const fs::path& dataDir, int wantedPort)
    : ChildProcess(ServerArguments(dataDir, wantedPort)), port_(PortAtEndOf(readLine())) {}

ServerProcess::ServerProcess(const fs::path& dataDir, int wantedPort, const std::vector<std::string>& options)
    : ChildProcess([&] {
          std::vector<std::string> arguments = ServerArguments(dataDir, wantedPort);
          arguments.insert(arguments.end(), options.begin(), options.end());
          return arguments;
      }()),
      port_(PortAtEndOf(readLine())) {}

ServerProcess::ServerProcess(const fs::path& dataDir, int wantedPort, int fileLimit)
    : ChildProcess([&] {
          // prlimit replaces itself with the server, so the process id stays the server's.
          std::vector<std::string> arguments = {"prlimit", fmt::format("--nofile={0}:{0}", fileLimit), "--"};
          std::ranges::move(ServerArguments(dataDir, wantedPort), std::back_inserter(arguments));
          return arguments;
      }()),
      port_(PortAtEndOf(readLine())) {}

std::vector<std::string> ClockOnBattlePark(int park) {
    // The 12th of a month holds them in park 10, the 13th in 11, and so on.
    constexpr int kFirstPark = 10;
    constexpr int kLastPark = 13;
    if (park < kFirstPark || park > kLastPark) throw std::invalid_argument("no battles are held in that park");
    return {"--clock-start", fmt::format("2026-06-{}T12:00:00Z", 12 + park - kFirstPark)};
}

std::string ProgramBesideThisOne(const char* name) {
    return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

// In a build tree the data folder is a link to the one in the source tree.
fs::path SourcePath(const std::string& relativePath) {
    // Strips the file's name and then the data folder. The file must exist, or canonical() throws.
    return fs::canonical(DataPath("settings.json")).parent_path().parent_path() / relativePath;
}

}  // namespace velmora
