/*
 * Starts a program with an adjusted environment and silenced output, and reads its CPU time from
 * /proc. The object's process id ties the methods together: it is set by the spawn and goes back
 * to -1 as soon as the process has been collected, after which the CPU time reads as 0 and ending
 * it again does nothing.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace {

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& changes)
{
    std::vector<std::string> merged = changes;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line(*entry);
        // The name keeps its '=', so that a change to PATH= does not also replace an entry such as
        // PATHEXTRA=.
        const std::string name = line.substr(0, line.find('=') + 1);
        bool replaced = false;
        for (const std::string& change : changes)
            replaced = replaced || change.compare(0, name.size(), name) == 0;
        if (!replaced)
            merged.push_back(line);
    }
    return merged;
}

// The pointers lead into the given strings, so that vector must stay alive and unchanged while
// they are in use. The closing null marks the end of the list for the spawn call.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The first field of schedstat is the time spent on a CPU, in nanoseconds.
double threadCpuNs(const std::string& path)
{
    std::ifstream in(path);
    double ns = 0;
    in >> ns;
    return ns;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment)
{
    std::vector<std::string> argumentCopy = arguments;
    std::vector<std::string> environmentCopy = mergedEnvironment(environment);
    const std::vector<char*> argv = pointersTo(argumentCopy);
    const std::vector<char*> envp = pointersTo(environmentCopy);
    // What the programs print would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // Looks the program up in PATH and returns the error number itself, which is why the message
    // is made from `failed` and not from errno. `arguments` must hold at least the program's name.
    const int failed = posix_spawnp(&pid_, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0)
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(failed));
}

ChildProcess::~ChildProcess()
{
    end();
}

bool ChildProcess::running()
{
    if (pid_ <= 0)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The wait has collected the process, so the system may give its number to another one.
        // Forgetting it keeps end() from killing a stranger.
        pid_ = -1;
        return false;
    }
    return true;
}

double ChildProcess::cpuMs() const
{
    return pid_ > 0 ? cpuMsOf(pid_) : 0.0;
}

void ChildProcess::end()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    // A signal can interrupt the wait; it is then taken up again, so that the child does not stay
    // a zombie.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

double cpuMsOf(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr)
        return 0.0;
    double ns = 0;
    while (const dirent* entry = readdir(folder)) {
        // Each thread has a folder named by its number; this skips "." and "..". A thread that
        // ends in the meantime leaves a file that cannot be read and adds 0.
        if (entry->d_name[0] != '.')
            ns += threadCpuNs(tasks + "/" + entry->d_name + "/schedstat");
    }
    closedir(folder);
    return ns / 1e6;
}
