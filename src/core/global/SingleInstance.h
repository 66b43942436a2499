#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "log/Log.h"

namespace lumora {

// Runs the set-up hook once, on first use through the single-instance accessor.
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
// until the application ends; a copy made later (when a scene is loaded
// again) removes itself, so the first one keeps its fields across scenes.
template <class T>
class SingleInstance : public InitOnce {
  public:
    // The instance, or null after an error line naming the type.
    static T* Instance() {
        if (!_instance) {
            log::error(typeName(), " is nothing");
            return nullptr;
        }
        _instance->InitIfNeeded();
        return _instance.get();
    }

    static bool Exists() { return _instance != nullptr; }

    // Offers a newly created object. Returns the single instance, which is
    // the candidate only when none existed; otherwise the candidate is dropped.
    static T& Adopt(std::unique_ptr<T> candidate) {
        if (!_instance) {
            _instance = std::move(candidate);
        }
        return *_instance;
    }

    // Ends the instance's life: at application exit, and between tests.
    static void Release() { _instance.reset(); }

  private:
    static std::string typeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline std::unique_ptr<T> _instance;
};

}  // namespace lumora
