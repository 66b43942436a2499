#pragma once

#include <memory>
#include <utility>

namespace lumora {

// Runs the set-up hook once, when the single instance is adopted.
class InitOnce {
  public:
    InitOnce() = default;
    InitOnce(const InitOnce&) = delete;
    InitOnce& operator=(const InitOnce&) = delete;
    virtual ~InitOnce() = default;

    void InitIfNeeded() {
        if (!_isInitialized) {
            Init();
            _isInitialized = true;
        }
    }

  protected:
    virtual void Init() {}

  private:
    bool _isInitialized = false;
};

// The long-lived service objects: the first instance offered wins and lives
// until the application ends; a copy offered later is dropped, so the first
// one keeps its fields. Nothing looks the instance up: whoever adopts it
// hands the reference on (the game's service context does, once, at start).
template <class T>
class SingleInstance : public InitOnce {
  public:
    static bool Exists() { return _instance != nullptr; }

    // Offers a newly created object. Returns the single instance, which is
    // the candidate only when none existed; otherwise the candidate is dropped.
    static T& Adopt(std::unique_ptr<T> candidate) {
        if (!_instance) {
            _instance = std::move(candidate);
            _instance->InitIfNeeded();
        }
        return *_instance;
    }

    // Ends the instance's life: at application exit, and between tests.
    static void Release() { _instance.reset(); }

  private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace lumora
