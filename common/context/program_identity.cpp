/*
 * Holds the per-program differences that the shared routines look up: kind, file name, menu to go
 * back to, prompt wording and monochrome field colour. Every answer depends on the arguments
 * alone, with no state kept between calls. Several switches end in a default that serves a whole
 * group of programs, so a new ProgramId compiles without being mentioned there and takes the
 * group's answer; check each switch when adding one.
 */
#include "common/context/program_identity.h"

namespace homefin {

ProgramKind programKind(ProgramId program) {
    switch (program) {
        case ProgramId::Finhub:
            return ProgramKind::MainMenu;
        case ProgramId::Reghub:
        case ProgramId::Holdhub:
            return ProgramKind::ModuleMenu;
        case ProgramId::Startup:
            return ProgramKind::Startup;
        // Init, IncomeStatement and BalanceSheet count as work programs too, although FINHUB
        // starts them.
        default:
            return ProgramKind::Work;
    }
}

std::string programFileName(ProgramId program) {
    switch (program) {
        case ProgramId::Finhub:
            return "FINHUB.PRG";
        case ProgramId::Reghub:
            return "REGHUB.PRG";
        case ProgramId::Holdhub:
            return "HOLDHUB.PRG";
        case ProgramId::Regacct:
            return "REGACCT.PRG";
        case ProgramId::Regadd:
            return "REGADD.PRG";
        case ProgramId::Regfind:
            return "REGFIND.PRG";
        case ProgramId::Regbal:
            return "REGBAL.PRG";
        case ProgramId::Regauto:
            return "REGAUTO.PRG";
        case ProgramId::Regprint:
            return "REGPRINT.PRG";
        case ProgramId::Regcat:
            return "REGCAT.PRG";
        case ProgramId::Holdrec:
            return "HOLDREC.PRG";
        case ProgramId::Holdrpt:
            return "HOLDRPT.PRG";
        case ProgramId::Init:
            return "INIT.PRG";
        case ProgramId::IncomeStatement:
            return "IN.PRG";
        case ProgramId::BalanceSheet:
            return "BA.PRG";
        case ProgramId::Startup:
            return "";
    }
    // The switch has no default, so a compiler can warn about an enumerator left out; this return
    // serves values outside the enumeration.
    return "";
}

// Leads one level up: Regadd gives REGHUB, Reghub gives FINHUB, and Finhub names itself. The
// default covers the programs whose names start with Reg, apart from Reghub.
std::string menuProgramOf(ProgramId program) {
    switch (program) {
        case ProgramId::Holdrec:
        case ProgramId::Holdrpt:
            return "HOLDHUB.PRG";
        case ProgramId::Reghub:
        case ProgramId::Holdhub:
        case ProgramId::Finhub:
        case ProgramId::Init:
        case ProgramId::IncomeStatement:
        case ProgramId::BalanceSheet:
        case ProgramId::Startup:
            return "FINHUB.PRG";
        default:
            return "REGHUB.PRG";
    }
}

std::string driveText(char drive) {
    // '\0' is what the block returns for an empty drive field; without this test a NUL character
    // would end up inside the prompt.
    return drive == '\0' ? std::string() : std::string(1, drive);
}

// `kind` matters only to Holdhub, Holdrpt and Holdrec; the other programs have one fixed text
// whatever is passed.
std::string dataDiskPrompt(ProgramId program, char drive, DataDiskKind kind) {
    const std::string letter = driveText(drive);
    const std::string enter = " AND PRESS THE ENTER KEY";
    switch (program) {
        // The one prompt that accepts any key, so it does not use the shared ending.
        case ProgramId::Reghub:
            return "INSERT YOUR TRANSACTION DATA DISK INTO DRIVE " + letter +
                   " AND PRESS ANY KEY TO CONTINUE";
        case ProgramId::Holdhub:
        case ProgramId::Holdrpt:
            if (kind == DataDiskKind::Transaction)
                return "INSERT YOUR TRANSACTION DATA DISK IN DRIVE " + letter + enter;
            // Own lands here together with AssetLiability, so the default argument asks for the
            // asset/liability disk.
            return "INSERT YOUR ASSET/LIABILITY DATA DISK IN DRIVE " + letter + enter;
        case ProgramId::Regacct:
        case ProgramId::Regprint:
            return "INSERT YOUR TRANSACTION DATA DISK IN DRIVE " + letter + enter;
        case ProgramId::Holdrec:
            return std::string("INSERT YOUR ") +
                   (kind == DataDiskKind::Transaction ? "TRANSACTION" : "ASSET/LIABILITY") +
                   " DATA DISK IN DRIVE " + letter + enter;
        case ProgramId::Finhub:
            return "INSERT ANY FINANCIAL PLANNER DATA DISK IN DRIVE " + letter + enter;
        default:
            return "INSERT TRANSACTION DATA DISK INTO DRIVE " + letter + enter;
    }
}

// The three wordings differ only in "YOUR" and in "IN" against "INTO"; the drive and ending are
// shared.
std::string programDiskReturnPrompt(ProgramId program, char drive) {
    std::string text;
    switch (program) {
        case ProgramId::Regacct:
        case ProgramId::Regprint:
        case ProgramId::Holdrpt:
            text = "INSERT PROGRAM DISK 2 IN DRIVE ";
            break;
        case ProgramId::Holdrec:
            text = "INSERT PROGRAM DISK 2 INTO DRIVE ";
            break;
        default:
            text = "INSERT YOUR PROGRAM DISK 2 INTO DRIVE ";
            break;
    }
    return text + driveText(drive) + " AND PRESS THE ENTER KEY";
}

// Colours are background x 16 + foreground: 112 is 7 x 16 + 0, dark on light, while 7 is 0 x 16 +
// 7, the normal text colour.
int monochromeHighlight(ProgramId program) {
    switch (program) {
        case ProgramId::Regadd:
        case ProgramId::Regfind:
        case ProgramId::Regauto:
        case ProgramId::Holdrec:
            return 7;
        default:
            return 112;
    }
}

}  // namespace homefin
