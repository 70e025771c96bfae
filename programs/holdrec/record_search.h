#pragma once
// "Search Records" and "Last Search": the A/S question, the two limit forms, the scan with its
// result written as the last search, and the browse list of the result.

#include "programs/holdrec/holdrec_session.h"

namespace homefin::holdrec {

void searchRecords(Session& session);
void lastSearch(Session& session);

}  // namespace homefin::holdrec
