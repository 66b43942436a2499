#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace lumora::engine {

// FNV-1a over the raw bytes of each value: cheap, and good enough to tell
// one frame's or one draw's state from another's.
class Fnv1a {
  public:
    explicit Fnv1a(std::uint64_t seed = 0) : _hash(seed ^ 0xCBF29CE484222325ULL) {}

    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            _hash = (_hash ^ byte) * 0x100000001B3ULL;
        }
    }
    void add(const std::string& text) {
        add(text.size());
        for (char c : text) {
            add(c);
        }
    }
    std::uint64_t value() const { return _hash; }

  private:
    std::uint64_t _hash;
};

}  // namespace lumora::engine
