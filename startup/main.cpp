#include <filesystem>

#include "startup/startup.h"

int main() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return homefin::startupMain(error ? std::filesystem::current_path() : self.parent_path());
}
