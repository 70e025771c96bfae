#pragma once
// "Balance Forward": every balance field of the register recomputed in record order, and the
// final balance of every account that has transactions stored in GENERAL.INF. The register is
// replaced whole, so that after a failure or a kill at any point TRANSACT.DAT holds all the old
// balance fields or all the new ones.

#include "programs/regbal/regbal_session.h"

namespace homefin::regbal {

void carryBalancesForward(Session& session);

}  // namespace homefin::regbal
