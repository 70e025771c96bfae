#pragma once
// "Balance Forward": every balance field of the register recomputed in record order, and the
// final balance of every account that has transactions stored in GENERAL.INF. The register is
// replaced whole and together with the balances, through the register's journal: after a
// failure or a kill at any point TRANSACT.DAT holds all the old balance fields or all the new
// ones, and GENERAL.INF the balances of the register it holds (a kill may leave the new
// register's balances to the next opening of the register, which writes them first).

#include "programs/regbal/regbal_session.h"

namespace homefin::regbal {

void carryBalancesForward(Session& session);

}  // namespace homefin::regbal
