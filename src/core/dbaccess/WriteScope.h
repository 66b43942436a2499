#pragma once

namespace lumora {

class SharedConnection;

// Writes that must land together or not at all, made through the access
// classes as they are: every statement run while the scope is open, by any
// access object, belongs to one transaction on the process's connection.
// Scopes nest; the outermost one commits. A scope left without `commit`
// rolls back.
class WriteScope {
  public:
    WriteScope();
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    // True once everything is written (for a nested scope: nothing failed so
    // far). False, with a log line, when the database cannot be used, the
    // transaction could not begin or any statement in it failed: nothing of
    // it is written then.
    bool commit();

  private:
    SharedConnection* _connection = nullptr;
    bool _open = false;
};

}  // namespace lumora
