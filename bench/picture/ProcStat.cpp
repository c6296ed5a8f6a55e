#include "ProcStat.h"

#include <sstream>
#include <unistd.h>

double cpuSecondsIn(const std::string& statLine)
{
    static const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    // The command name may hold spaces; the fields after it do not.
    std::istringstream fields(statLine.substr(statLine.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stoull(field);
        if (number == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / ticksPerSecond;
}
