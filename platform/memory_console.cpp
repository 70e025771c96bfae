/*
 * Feeds a program scripted keys from a queue and lets a test read back the screen and the keys
 * left over.
 */
#include "platform/memory_console.h"

#include "platform/key_script.h"

namespace homefin {

void MemoryConsole::type(const std::string& script) {
    for (auto& keyText : parseKeyScript(script)) keys_.push_back(std::move(keyText));
}

std::string MemoryConsole::text(int row, int column, int length) const {
    // Columns count from 1, string positions from 0.
    return screen_.rowText(row).substr(column - 1, length);
}

std::vector<std::string> MemoryConsole::lines() const {
    std::vector<std::string> all;
    for (int r = 1; r <= kScreenRows; ++r) all.push_back(screen_.rowText(r));
    return all;
}

std::string MemoryConsole::remainingScript() const {
    std::string script;
    for (const std::string& keyText : keys_) script += keyName(keyText);
    return script;
}

std::string MemoryConsole::readKey() {
    // Refreshing comes first, so the wait is counted even when the script has run out and
    // KeyScriptEnded is thrown.
    refresh();
    if (keys_.empty()) throw KeyScriptEnded{};
    std::string keyText = std::move(keys_.front());
    keys_.pop_front();
    return keyText;
}

}  // namespace homefin
