#pragma once

#include <string>
#include <vector>

namespace lumora {

// Writes that must land together or not at all, such as the player's gold
// and what it paid for. Collects the statement texts the access classes
// build and runs them in order on one connection between BEGIN and COMMIT.
class WriteTransaction {
  public:
    WriteTransaction& add(std::string sql);
    const std::vector<std::string>& statements() const { return _statements; }

    // True once every statement is written. False, with a log line, when the
    // database cannot be used or any statement fails: nothing of the
    // transaction is written then.
    bool commit() const;

  private:
    std::vector<std::string> _statements;
};

}  // namespace lumora
