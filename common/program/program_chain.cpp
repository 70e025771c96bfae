/*
 * Looks up each program by its upper-case name, runs it and follows the hand-over it returns, so
 * "regadd.prg" finds the key "REGADD.PRG".
 */
#include "common/program/program_chain.h"

#include <cctype>

#include "common/accessories/hot_keys.h"

namespace homefin {

ChainResult runChain(Console& console, Drives& drives, HandoverBlock& block,
                     const Settings& settings,
                     const std::map<std::string, ChainedProgram>& programs,
                     const std::string& first) {
    ChainResult result;
    std::string name = first;
    for (;;) {
        std::string upper = name;
        // The cast to unsigned char matters because toupper is undefined for negative values other
        // than EOF.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto found = programs.find(upper);
        if (found == programs.end()) return result;
        result.visited.push_back(upper);
        ProgramContext context{found->second.id, console, drives, block, settings};
        context.hotKeys = standardHotKeys();
        try {
            result.last = found->second.run(context);
        } catch (const KeyScriptEnded&) {
            // `last` still holds what the program before returned, while `visited` already names
            // the interrupted one.
            result.scriptEnded = true;
            return result;
        }
        if (result.last.kind != NextProgram::Kind::HandOver) return result;
        name = result.last.program;
    }
}

}  // namespace homefin
