#pragma once
// The in-memory console of the tests: keys come from a script, the screen is read back.

#include <deque>
#include <string>
#include <vector>

#include "platform/console.h"

namespace homefin {

struct ToneRecord {
    int hertz;
    double ticks;
    friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

class MemoryConsole : public Console {
public:
    MemoryConsole() = default;
    // Keys in the notation of key_script.h, e.g. "{F1}abc{Enter}".
    explicit MemoryConsole(const std::string& script) { type(script); }

    // Appends keys to the script.
    void type(const std::string& script);
    void typeKey(const std::string& keyText) { keys_.push_back(keyText); }
    std::size_t keysLeft() const { return keys_.size(); }
    // The keys not yet read, in the script notation.
    std::string remainingScript() const;

    // The 80 characters of a screen row; a span of it; all 25 rows.
    std::string row(int row) const { return screen_.rowText(row); }
    std::string text(int row, int column, int length) const;
    std::vector<std::string> lines() const;
    std::uint8_t attribute(int row, int column) const { return screen_.at(row, column).attribute; }

    const std::vector<ToneRecord>& tones() const { return tones_; }
    int refreshCount() const { return refreshCount_; }
    void setMonochromeAdapter(bool monochrome) { monochromeAdapter_ = monochrome; }

    void refresh() override { ++refreshCount_; }
    std::string readKey() override;
    bool keyWaiting() override { return !keys_.empty(); }
    // The script stands for keys typed while the program waits, so nothing is thrown away.
    void discardTypeAhead() override {}
    void tone(int hertz, double ticks) override { tones_.push_back({hertz, ticks}); }
    void pause(int) override {}
    bool monochromeAdapter() const override { return monochromeAdapter_; }

private:
    std::deque<std::string> keys_;
    std::vector<ToneRecord> tones_;
    int refreshCount_ = 0;
    bool monochromeAdapter_ = false;
};

}  // namespace homefin
