#pragma once
// "Balance Forward": every balance field of the register recomputed in record order, and the
// final balance of every account that has transactions stored in GENERAL.INF. The register is
// replaced whole and together with the balances, through the register's journal: after a
// failure or a kill at any point TRANSACT.DAT holds all the old balance fields or all the new
// ones, and GENERAL.INF the balances of the register it holds (a kill may leave the new
// register's balances to the next opening of the register, which writes them first). REGBAL
// runs it from its menu entry; the correction programs offer it when a correction has left the
// running balances out of step.

#include <string>

#include "common/context/program_context.h"

namespace homefin {

// The channels the run uses: TRANSACT.DAT, TRECORD.CNT, and one for GENERAL.INF.
struct BalanceForwardChannels {
    int transaction = 1;
    int counter = 2;
    int work = 3;
};

// The whole run on the screen, to "BALANCE FORWARD COMPLETED" and Esc; a disk error asks for
// the data disk, and Esc there gives up with nothing more written.
void runBalanceForward(ProgramContext& context, const BalanceForwardChannels& channels);

// True when a stored balance field of the register is not the one the balance chain gives it
// (what the run would change). A disk error shows the data-disk prompt and reads again.
bool runningBalancesOutOfStep(ProgramContext& context, const BalanceForwardChannels& channels);

inline const std::string kBalanceForwardQuestion =
    "RUNNING BALANCES NEED BALANCE FORWARD - RUN IT NOW?(Y/N)";

// After corrections that moved money (an amount, its direction or its account changed), when
// the list is left: if the running balances of the register are out of step, asks the
// question; Y runs Balance Forward, N or Esc leaves them to REGBAL's. Nothing is asked while the
// program is ending. True when the run was made (GENERAL.INF's balances are then its own).
bool offerBalanceForward(ProgramContext& context, const BalanceForwardChannels& channels);

}  // namespace homefin
