#pragma once
// The three inputs of a loan as the user typed them (UTF-8): they are read by
// the calculation and moved to and from the settings file, never normalised.

#include <string>

namespace loan {

struct LoanInputs {
  std::string amount;   // loan amount in DM
  std::string rate;     // yearly interest rate in percent
  std::string payment;  // monthly payment in DM

  friend bool operator==(const LoanInputs&, const LoanInputs&) = default;
};

}  // namespace loan
