#pragma once

#include <ostream>
#include <string>
#include <vector>

// What the game loads from the asset folder, written down independently of
// the generator so that a picture or sound it forgets is caught.
struct ExpectedPicture {
    std::string name;
    int width;
    int height;
};

struct ExpectedSound {
    std::string name;
    double minSeconds;
    double maxSeconds;
};

const std::vector<ExpectedPicture>& expectedPictures();
const std::vector<ExpectedSound>& expectedSounds();

// Test names and failure messages show the asset, not the bytes of the struct.
inline void PrintTo(const ExpectedPicture& p, std::ostream* os) {
    *os << p.name;
}
inline void PrintTo(const ExpectedSound& s, std::ostream* os) {
    *os << s.name;
}
