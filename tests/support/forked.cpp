/*
 * Forks child processes for tests, either to run a part and report its outcome, or to stay alive
 * until killed.
 */
#include "support/forked.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace corvane {

bool PassesInChild(const std::function<void()>& part) {
    // Text still buffered at the fork would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            part();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "Thrown: " << error.what();
        }
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ForkedHelper::ForkedHelper(void (*part)(const void* context), const void* context) {
    std::fflush(nullptr);
    id = ::fork();
    if (id == 0) {
        part(context);
        for (;;) ::pause();
    }
}

ForkedHelper::~ForkedHelper() {
    // After a failed fork the id is -1, which kill would take as every process it may signal.
    if (id <= 0) return;
    ::kill(id, SIGKILL);
    ::waitpid(id, nullptr, 0);
}

}  // namespace corvane
