#pragma once

#include <stdexcept>

namespace lumora {

// Raised by the database wrapper when a statement cannot be prepared or run,
// or the file cannot be opened. Access classes let it pass; the top level
// reports it to the player and stops without touching the file.
class DatabaseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace lumora
