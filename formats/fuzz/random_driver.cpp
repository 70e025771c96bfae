// A small stand-in for libFuzzer where it is not available: feeds a fuzz target random inputs
// and mutations of seed inputs for a number of runs or seconds, from a fixed seed so that a
// failure can be repeated.
//
//   <target>_fuzz [--runs N] [--seconds S] [--seed X] [--max-length L] [seed files or dirs...]
//
// A failing input (a crash or a broken promise of the target) is written to
// fuzz-failure-input in the working directory before the process dies.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target this driver is linked with. The driver calls it once for each seed
// and then once for each generated input, and ignores its result: a failure shows only as a
// signal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A negative runs or seconds means that limit is not set. When both are set, the one reached first
// ends the run.
struct Options {
    long runs = -1;
    double seconds = -1;
    std::uint64_t seed = 1;
    std::size_t maxLength = 4096;
    std::vector<std::string> seedPaths;
};

// The input under test, for the signal handler: the one piece of state a handler can reach.
struct CurrentInput {
    // Borrowed from the string given to runOne, so it is valid only while that call lasts.
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
CurrentInput currentInput;

// Uses open, write and close instead of streams, because a signal handler may call only functions
// that are async-signal-safe, and the heap may already be damaged.
void saveInputAndDie(int signalNumber) {
    int file = open("fuzz-failure-input", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0) {
        std::size_t written = 0;
        while (written < currentInput.size) {
            // write may take fewer bytes than asked, so the loop carries on from where it stopped;
            // an error or a zero result ends it with the file cut short.
            ssize_t n = write(file, currentInput.data + written, currentInput.size - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        close(file);
    }
    const char message[] = "fuzz: failing input written to fuzz-failure-input\n";
    ssize_t ignored = write(2, message, sizeof message - 1);
    (void)ignored;
    // With the default action back in place, raising the signal again ends the process with the
    // original cause, so a calling script sees a crash and not a normal exit.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the option and moves i on through the reference, so the loop
        // does not read the value again as an option or a seed path.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "fuzz: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--runs") {
            const char* v = value("--runs");
            if (!v) return false;
            options.runs = std::strtol(v, nullptr, 10);
        } else if (arg == "--seconds") {
            const char* v = value("--seconds");
            if (!v) return false;
            options.seconds = std::strtod(v, nullptr);
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            options.seed = std::strtoull(v, nullptr, 10);
        } else if (arg == "--max-length") {
            const char* v = value("--max-length");
            if (!v) return false;
            options.maxLength = std::strtoull(v, nullptr, 10);
        } else if (arg.rfind("--", 0) == 0) {
            // This test has to follow the known options, as it catches whatever else begins with
            // two dashes.
            std::fprintf(stderr, "fuzz: unknown option %s\n", arg.c_str());
            return false;
        } else {
            options.seedPaths.push_back(arg);
        }
    }
    // Without either limit the loop in main would never end.
    if (options.runs < 0 && options.seconds < 0) options.runs = 10000;
    return true;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> loadSeeds(const std::vector<std::string>& paths) {
    std::vector<std::string> seeds;
    for (const std::string& path : paths) {
        std::error_code error;
        // The error_code forms report a path that can't be examined as false instead of throwing.
        // A directory gives only the regular files directly in it; subdirectories are not entered.
        if (std::filesystem::is_directory(path, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());  // the same order on every run
            for (const auto& file : files) seeds.push_back(readFile(file));
        } else if (std::filesystem::is_regular_file(path, error)) {
            seeds.push_back(readFile(path));
        } else {
            // A missing seed is reported and skipped; the run goes on with the others.
            std::fprintf(stderr, "fuzz: no seed at %s\n", path.c_str());
        }
    }
    return seeds;
}

// Bytes that mean something to the readers: separators, quotes, signs, digits, padding.
constexpr char kInterestingBytes[] = {',', '"', '\r', '\n', ' ', '-', '+',    '.',    '/',
                                      '0', '9', '\0', 'T',  'R', 'D', '\x7f', '\xff', '\x80'};

// Source of all random choices. The same seed, options and seed files give the same inputs only
// while the draws are made in the same order, so an added or moved call to below changes every
// later input.
class Mutator {
  public:
    Mutator(std::uint64_t seed, std::size_t maxLength) : random_(seed), maxLength_(maxLength) {}

    std::string randomInput() {
        // The length runs from 0 to 512, or to maxLength_ if that is smaller; about one byte in
        // three then comes from the interesting list.
        std::string input(below(std::min<std::size_t>(maxLength_, 512) + 1), '\0');
        for (char& c : input) c = coin(3) ? interesting() : static_cast<char>(below(256));
        return input;
    }

    std::string mutate(std::string input, const std::vector<std::string>& seeds) {
        int steps = 1 + static_cast<int>(below(8));
        for (int step = 0; step < steps; ++step) mutateOnce(input, seeds);
        // Cut once after the last step, so an input may grow past the limit between steps.
        if (input.size() > maxLength_) input.resize(maxLength_);
        return input;
    }

    std::size_t below(std::size_t bound) {
        // Gives 0 to bound - 1. A bound of 0 is answered first, since bound - 1 would wrap round
        // to the largest size_t.
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

  private:
    bool coin(int oneIn) { return below(oneIn) == 0; }
    char interesting() { return kInterestingBytes[below(sizeof kInterestingBytes)]; }

    void mutateOnce(std::string& input, const std::vector<std::string>& seeds) {
        // May equal the size, which is a valid place to insert. Steps that touch an existing byte
        // reduce it by the size: with 4 bytes, 4 becomes 0. They skip empty input, where that
        // would divide by zero.
        std::size_t at = below(input.size() + 1);
        switch (below(8)) {
            case 0:  // flip a bit
                if (!input.empty()) input[at % input.size()] ^= static_cast<char>(1u << below(8));
                break;
            case 1:  // set a byte
                if (!input.empty()) input[at % input.size()] = static_cast<char>(below(256));
                break;
            case 2:  // set a byte that means something
                if (!input.empty()) input[at % input.size()] = interesting();
                break;
            case 3:  // insert bytes
                input.insert(at, below(4) + 1, interesting());
                break;
            case 4:  // delete a run
                // erase stops at the end of the string, so a run longer than what is left is
                // allowed.
                if (!input.empty()) input.erase(at % input.size(), below(16) + 1);
                break;
            case 5:  // cut short
                input.resize(below(input.size() + 1));
                break;
            case 6: {  // repeat a run
                if (input.empty()) break;
                std::size_t from = at % input.size();
                // The run is copied first, so inserting it into the same string can't disturb it.
                std::string run = input.substr(from, below(64) + 1);
                input.insert(below(input.size() + 1), run);
                break;
            }
            default: {  // splice in part of another seed
                if (seeds.empty()) break;
                const std::string& other = seeds[below(seeds.size())];
                // May equal the other seed's size; substr then gives an empty run and the input
                // stays as it is.
                std::size_t from = below(other.size() + 1);
                input.insert(at, other.substr(from, below(128) + 1));
                break;
            }
        }
    }

    std::mt19937_64 random_;
    std::size_t maxLength_;
};

void runOne(const std::string& input) {
    // Set before the call, because the handler saves whatever this points to when the target dies.
    currentInput = {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()};
    LLVMFuzzerTestOneInput(currentInput.data, currentInput.size);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) return 2;
    // Installed before the seeds run, so a failing seed is saved too. A broken promise arrives as
    // SIGILL or SIGTRAP, depending on the processor.
    for (int signalNumber : {SIGSEGV, SIGABRT, SIGILL, SIGFPE, SIGBUS, SIGTRAP})
        std::signal(signalNumber, saveInputAndDie);

    std::vector<std::string> seeds = loadSeeds(options.seedPaths);
    // This entry keeps the list from being empty, so the draw of a seed in the loop below has an
    // element to pick even when no paths were given.
    seeds.push_back("");
    // Seeds run at their full length, whatever maxLength is, and don't count as runs; with --runs
    // 0 they are all that is run.
    for (const std::string& seed : seeds) runOne(seed);

    Mutator mutator(options.seed, options.maxLength);
    auto start = std::chrono::steady_clock::now();
    long runs = 0;
    for (;; ++runs) {
        if (options.runs >= 0 && runs >= options.runs) break;
        // The clock is read at run 0, 64, 128 and so on to keep its cost down, so a run may pass
        // the time limit by up to 63 inputs.
        if (options.seconds >= 0 && (runs & 63) == 0) {
            std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            if (elapsed.count() >= options.seconds) break;
        }
        // About one input in eight is made from nothing; the others are mutated copies of a seed,
        // which itself stays unchanged.
        std::string input = mutator.below(8) == 0
                                ? mutator.randomInput()
                                : mutator.mutate(seeds[mutator.below(seeds.size())], seeds);
        runOne(input);
    }
    std::printf("fuzz: %ld runs from %zu seeds, no failure\n", runs, seeds.size());
    return 0;
}
