#pragma once
// The superuser may write wherever it likes, so a test about a folder that
// cannot be written runs its body as an ordinary user: in a child process
// that drops to "nobody" when the tests run as root, directly otherwise.
// Failures inside the child fail the calling test.

#include <functional>

void runAsOrdinaryUser(const std::function<void()>& body);
