/*
 * Both readings scan the process's /proc status for one named line and convert its kB to MiB.
 */
#include "PeakMemory.h"

#include <fstream>
#include <string>

namespace {

double statusFieldMiB(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon rules out longer names with the same beginning.
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0;  // given in kB
    }
    // Reached too when the file cannot be opened.
    return 0;
}

}  // namespace

double peakResidentMiB(pid_t pid)
{
    return statusFieldMiB(pid, "VmHWM");
}

double residentMiB(pid_t pid)
{
    return statusFieldMiB(pid, "VmRSS");
}
