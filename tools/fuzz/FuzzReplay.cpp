// Replays a fuzz target's seed corpus without libFuzzer: every file of each folder given (or each
// file given) goes once through LLVMFuzzerTestOneInput. A finding aborts as it would under the fuzzer;
// a corpus whose every seed the target refused at its first step fails (tools/fuzz/FuzzVerdict.h).
#include "tools/fuzz/FuzzVerdict.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path &arg)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(arg)) {
        for (const auto &entry : std::filesystem::directory_iterator(arg))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else if (std::filesystem::is_regular_file(arg)) {
        files.push_back(arg);
    }
    return files;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 0, refused = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto &file : inputsOf(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::fprintf(stderr, "Running %s (%zu bytes)", file.c_str(), bytes.size());
            const int verdict = LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
            std::fprintf(stderr, verdict == kv::fuzz::Refused ? ": refused at the first step\n" : "\n");
            ++count;
            refused += verdict == kv::fuzz::Refused;
        }
    }
    if (count == 0) {
        std::fprintf(stderr, "No inputs: give the corpus folder or files\n");
        return 1;
    }
    if (refused == count) {
        std::fprintf(stderr, "Every one of the %d inputs was refused at the first step: the target reads nothing\n", count);
        return 1;
    }
    std::fprintf(stderr, "Replayed %d inputs, %d refused at the first step\n", count, refused);
    return 0;
}
