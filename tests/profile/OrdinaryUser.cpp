/*
 * Runs a test body without the superuser's rights: the parent forks, the child drops its rights
 * and runs the body, and the exit status carries the outcome back, 0 for passed, 1 for failed
 * checks and 2 for rights that could not be dropped.
 */
#include "OrdinaryUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

[[noreturn]] void runInChild(const std::function<void()>& body)
{
    // The user goes last, because after setuid the process may no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(2);
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

void runAsOrdinaryUser(const std::function<void()>& body)
{
    if (::geteuid() != 0) {
        body();
        return;
    }
    // Text still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        runInChild(body);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of a signal";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the child could not drop to an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the checks failed as an ordinary user";
}
