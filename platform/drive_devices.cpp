// The printer devices of the drives: a named device opened as a channel starts a print job.

#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "platform/drive_channel.h"
#include "platform/drives.h"
#include "platform/error_numbers.h"
#include "platform/printer_job.h"

namespace homefin {
namespace {

// "lpt1:", "LPT1" and "LPT1:" name the same device.
std::string deviceKey(std::string_view name) {
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (!name.empty() && name.back() == ':') name.remove_suffix(1);
    std::string key;
    for (char c : name) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

void Drives::setPrinter(const std::string& deviceName, const PrinterTarget& target) {
    printers_[deviceKey(deviceName)] = target;
}

int Drives::openDevice(int channel, std::string_view deviceName) {
    if (channel < 1 || channel > kChannelCount) return error::BadFileNumber;
    if (channels_[channel - 1]) return error::FileAlreadyOpen;
    auto found = printers_.find(deviceKey(deviceName));
    if (found == printers_.end() || deviceKey(deviceName).empty()) return error::DeviceTimeout;
    auto opened = std::make_unique<Channel>();
    opened->mode = OpenMode::Output;
    if (int status = PrinterJob::start(found->second, opened->job)) return status;
    channels_[channel - 1] = std::move(opened);
    return 0;
}

}  // namespace homefin
