#pragma once
// How the reports by category read a record: which category a split is coded with, and which
// records only carry a balance forward (they repeat money counted before and are left out).

#include <string_view>

namespace homefin {

// The payee text with which a record carried forward to a second disk begins.
inline constexpr std::string_view kTransferredPayee = "* Transferred to a 2nd disk";

// A record that carries a balance forward: "T" in byte 128, or a payee beginning with
// "* Transferred to a 2nd disk".
bool balanceForwardRecord(std::string_view record);

// The category sequence 1-140 of split 0-5 of a record, or 0 when its code names no category.
int splitCategory(std::string_view record, int split);

}  // namespace homefin
