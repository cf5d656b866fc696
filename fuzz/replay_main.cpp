// A main for a fuzz target without libFuzzer: feeds it every file of the
// directories (or the files) named on the command line, once each, in name
// order, so that the committed corpus checks the target's invariants in every
// build. A broken invariant aborts with its message; the input that broke it is
// the last one named on standard output.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* pArgc, char*** pArgv);

namespace {

// The files to replay: a directory's regular files in name order, or the file itself.
bool CollectInputs(const std::filesystem::path& path, std::vector<std::filesystem::path>& aFiles) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        aFiles.push_back(path);
        return true;
    }
    if (!std::filesystem::is_directory(path, ec))
        return false;
    std::vector<std::filesystem::path> aFound;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
        if (entry.is_regular_file(ec))
            aFound.push_back(entry.path());
    if (ec)
        return false;
    std::sort(aFound.begin(), aFound.end());
    aFiles.insert(aFiles.end(), aFound.begin(), aFound.end());
    return true;
}

bool ReadInput(const std::filesystem::path& path, std::vector<std::uint8_t>& aData) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    aData.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY_OR_FILE...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> aFiles;
    for (int i = 1; i < argc; ++i)
        if (!CollectInputs(argv[i], aFiles)) {
            std::fprintf(stderr, "%s: no such file or directory\n", argv[i]);
            return 2;
        }
    // A replay of nothing would pass without checking anything.
    if (aFiles.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 2;
    }
    std::vector<std::uint8_t> aData;
    for (const std::filesystem::path& path : aFiles) {
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
        if (!ReadInput(path, aData)) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            return 2;
        }
        // libFuzzer never passes a null pointer, even for an empty input.
        static const std::uint8_t cEmpty = 0;
        LLVMFuzzerTestOneInput(aData.empty() ? &cEmpty : aData.data(), aData.size());
    }
    std::printf("replayed %zu inputs\n", aFiles.size());
    return 0;
}
