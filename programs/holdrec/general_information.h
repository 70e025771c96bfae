#pragma once
// "General Information": the ten pages of notes of ALGENRL.INF, shown one at a time and edited
// a page at a time.

#include "programs/holdrec/holdrec_session.h"

namespace homefin::holdrec {

void generalInformation(Session& session);

}  // namespace homefin::holdrec
