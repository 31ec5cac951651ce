// Linked into every test program: when the test command names a scratch root (KALVORA_TEST_SCRATCH),
// the program's temporary files and folders go to a folder of its own below it, which the command puts
// on a RAM file system where there is one and removes after the run. Set before main, so every
// QTemporaryDir and QTemporaryFile of the program, its fixtures' included, lands there. The registry
// stand-in's two roots go there too, one pair per process, unless a test names its own: tests of one
// program run side by side, and would otherwise share the user's file (and, as root, /etc's).
#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const bool kScratchRootSet = [] {
    const char *root = std::getenv("KALVORA_TEST_SCRATCH");
    if (!root || !*root)
        return false;
    const std::string folder = std::string(root) + '/' + program_invocation_short_name;
    // Others may pass through, as through /tmp: a test that runs a session as an unprivileged
    // user reaches its own folder below (each QTemporaryDir is the owner's alone).
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        return false; // the program's own temporary folder stays in use
    const std::string registry = folder + "/registry-" + std::to_string(::getpid());
    ::setenv("KALVORA_REGISTRY_USER", (registry + "-user.json").c_str(), 0);
    ::setenv("KALVORA_REGISTRY_MACHINE", (registry + "-machine.json").c_str(), 0);
    return ::setenv("TMPDIR", folder.c_str(), 1) == 0;
}();

} // namespace
