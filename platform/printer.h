#pragma once
// A named printer device is mapped to a file (each job appended to it) or to a command that
// reads one job on its standard input (for instance "lp"). The command is split into words with
// a shell's quoting (command_words.h) and started directly, without a shell; its own output is
// discarded so that it cannot write over the screen, and it gets none of the program's open
// files.

#include <filesystem>
#include <string>

namespace homefin {

struct PrinterTarget {
    enum class Kind { File, Command } kind = Kind::File;
    std::filesystem::path file;  // Kind::File
    std::string command;         // Kind::Command
    friend bool operator==(const PrinterTarget&, const PrinterTarget&) = default;
};

}  // namespace homefin
