/*
 * Passes the arguments on with the running executable's own directory, or the current directory
 * when /proc/self/exe cannot be read.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "startup/command_line.h"

int main(int argc, char** argv) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return homefin::homefinCommand(std::vector<std::string>(argv + 1, argv + argc),
                                   error ? std::filesystem::current_path() : self.parent_path());
}
