#pragma once

#include <string>
#include <utility>

namespace lumora {

// What became of a write: everything of it landed, or nothing did, and why.
// Every writer reports through it, so that a refused write is never taken
// for a saved one.
class WriteResult {
  public:
    static WriteResult written() { return WriteResult(true, {}); }
    static WriteResult failed(std::string reason) { return WriteResult(false, std::move(reason)); }

    bool ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    // SQLite's message, or what kept the write from running; empty when written.
    const std::string& reason() const { return _reason; }

  private:
    WriteResult(bool ok, std::string reason) : _ok(ok), _reason(std::move(reason)) {}

    bool _ok;
    std::string _reason;
};

}  // namespace lumora
