#pragma once

namespace lumora {

// A colour with components from 0 to 1.
struct RgbaColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};

}  // namespace lumora
