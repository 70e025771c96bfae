#include "programs/planner/loan_math.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "programs/planner/cent_rounding.h"

namespace homefin::planner {
namespace {

// A whole number of any size, for the exact test of a cent against the annuity formula.
class BigNumber {
  public:
    explicit BigNumber(std::uint64_t value) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }
    BigNumber& operator*=(std::uint64_t factor) {
        __extension__ typedef unsigned __int128 Carry;
        Carry carry = 0;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<Carry>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        for (; carry != 0; carry >>= 32) limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
        return *this;
    }
    // this - other, for other no greater than this.
    BigNumber& operator-=(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t value = static_cast<std::int64_t>(limbs_[i]) - borrow -
                                 (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = value < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(value + (borrow << 32));
        }
        trim();
        return *this;
    }
    friend bool operator>(const BigNumber& a, const BigNumber& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() > b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] > b.limbs_[i];
        return false;
    }

  private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;  // least significant first
};

BigNumber power(std::uint64_t base, int exponent) {
    BigNumber result(1);
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

}  // namespace

std::int64_t loanPayment(std::int64_t principal, int annualRate, int months) {
    if (annualRate <= 0) return principal / months;
    // With the monthly rate r = k / D (k the annual rate in its units, D = 12 * 100,000), the
    // annuity payment is X = P r q / (q - 1), q = (1 + r)^n, which is
    //     X = P k N^n / (D (N^n - D^n)),  N = D + k,
    // and the cent A it rounds to (half away from zero) is the smallest A with
    //     (2A + 1) D (N^n - D^n) > 2 P k N^n.
    // Both sides are whole numbers, compared exactly; long double only finds where to look.
    const std::uint64_t d = static_cast<std::uint64_t>(kRateUnitsPerWhole * kMonthsPerYear);
    const std::uint64_t n = d + static_cast<std::uint64_t>(annualRate);
    const BigNumber dPower = power(d, months);
    const BigNumber nPower = power(n, months);
    BigNumber right = nPower;
    right *= static_cast<std::uint64_t>(principal);
    right *= static_cast<std::uint64_t>(annualRate) * 2;
    auto roundsAbove = [&](std::int64_t cents) {  // A + 1/2 above X
        BigNumber left = nPower;
        left -= dPower;
        left *= d;
        left *= static_cast<std::uint64_t>(2 * cents + 1);
        return left > right;
    };
    const long double r = static_cast<long double>(annualRate) / static_cast<long double>(d);
    const long double q = std::pow(1.0L + r, months);
    std::int64_t cents =
        static_cast<std::int64_t>(std::floor(static_cast<long double>(principal) * r * q / (q - 1)));
    while (cents > 0 && roundsAbove(cents - 1)) --cents;
    while (!roundsAbove(cents)) ++cents;
    return cents;
}

std::vector<SchedulePayment> loanSchedule(std::int64_t principal, int annualRate,
                                          std::int64_t payment, int months) {
    std::vector<SchedulePayment> schedule;
    std::int64_t balance = principal;
    for (int number = 1; balance > 0; ++number) {
        const std::int64_t interest = monthInterest(balance, annualRate);
        SchedulePayment line{number, payment, interest, payment - interest, 0};
        if (balance + interest <= payment || number == months) {
            line.payment = balance + interest;
            line.principal = balance;
        } else if (months == 0 && payment <= interest) {
            break;  // it would never be repaid; the callers refuse such a payment first
        }
        balance -= line.principal;
        line.balance = balance;
        schedule.push_back(line);
    }
    return schedule;
}

LoanSummary summarise(const std::vector<SchedulePayment>& schedule) {
    LoanSummary summary;
    if (schedule.empty()) return summary;
    summary.payment = schedule.front().payment;
    summary.payments = static_cast<int>(schedule.size());
    summary.lastPayment = schedule.back().payment;
    for (const SchedulePayment& line : schedule) {
        summary.totalPaid += line.payment;
        summary.totalInterest += line.interest;
    }
    return summary;
}

std::vector<SchedulePayment> amortise(std::int64_t principal, int annualRate, int months,
                                      std::int64_t extra) {
    return loanSchedule(principal, annualRate, loanPayment(principal, annualRate, months) + extra,
                        months);
}

Term termFromPayment(std::int64_t principal, int annualRate, std::int64_t payment) {
    Term term;
    if (payment <= monthInterest(principal, annualRate)) {
        term.problem = TermProblem::BelowInterest;
        return term;
    }
    std::int64_t balance = principal;
    for (int number = 1; number <= kMaxMonths; ++number) {
        const std::int64_t interest = monthInterest(balance, annualRate);
        if (balance + interest <= payment) {
            term.payments = number;
            term.lastPayment = balance + interest;
            return term;
        }
        balance -= payment - interest;
    }
    term.problem = TermProblem::TooLong;
    return term;
}

}  // namespace homefin::planner
