#pragma once
// What a program's run gives back to its caller: hand over to a named program (with the
// block), run a user-named program (without the block), or end and return to the system.

#include <string>

#include "common/context/program_context.h"

namespace homefin {

struct NextProgram {
    enum class Kind { HandOver, Run, End } kind = Kind::End;
    std::string program;  // a bare file name on the program drive

    static NextProgram handOver(std::string name) { return {Kind::HandOver, std::move(name)}; }
    static NextProgram run(std::string name) { return {Kind::Run, std::move(name)}; }
    static NextProgram end() { return {Kind::End, ""}; }
    friend bool operator==(const NextProgram&, const NextProgram&) = default;
};

using ProgramFunction = NextProgram (*)(ProgramContext&);

}  // namespace homefin
