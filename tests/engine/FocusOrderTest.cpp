#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/FocusOrder.h"

namespace lumora::engine {
namespace {

// A control by its centre and size, in layout units (y up).
struct Box {
    const char* name;
    float x, y, w, h;
};

std::vector<LayoutRect> rectsOf(const std::vector<Box>& boxes) {
    std::vector<LayoutRect> rects;
    for (const Box& b : boxes) {
        rects.push_back({b.x - b.w / 2, b.y - b.h / 2, b.x + b.w / 2, b.y + b.h / 2});
    }
    return rects;
}

std::size_t indexOf(const std::vector<Box>& boxes, const std::string& name) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (name == boxes[i].name) {
            return i;
        }
    }
    ADD_FAILURE() << "no box " << name;
    return 0;
}

// The layouts the game has, built in an order unlike the reading order.
const std::vector<Box> kTitle{
    {"review", 130, -400, 180, 60},   {"start", 0, -10, 360, 96},
    {"setting", 190, -170, 110, 130}, {"shop", -190, -170, 110, 130},
    {"kaiseki", -130, -400, 180, 60}, {"points", 0, 380, 320, 56},
    {"mission", -63, -168, 110, 130},  // a little lower than its neighbours: still their row
};
const std::vector<Box> kDialog{{"yes", 106, -88, 196, 72}, {"no", -106, -88, 196, 72}};
// A list's rows, each with a small button in its top-right corner, and the
// window's close above.
const std::vector<Box> kList{
    {"row2", 0, 40, 448, 112},  {"detail2", 166, 65, 92, 42},  {"close", 200, 300, 64, 64},
    {"row1", 0, 160, 448, 112}, {"detail1", 166, 185, 92, 42},
};
// Switches on the right, sliders in the middle, steppers on both sides.
const std::vector<Box> kSettings{
    {"sound", 144, 200, 104, 48}, {"volume", 110, 120, 194, 22},   {"levelDown", 38, 40, 50, 46},
    {"levelUp", 182, 40, 50, 46}, {"cancel", -112, -200, 208, 68}, {"save", 112, -200, 208, 68},
};

TEST(FocusOrder, ReadingOrderGoesByRowsTopDownThenLeftToRight) {
    struct Case {
        const char* layout;
        const std::vector<Box>& boxes;
        std::vector<std::string> expected;
    };
    for (const Case& c : {
             Case{"title",
                  kTitle,
                  {"points", "start", "shop", "mission", "setting", "kaiseki", "review"}},
             Case{"dialog", kDialog, {"no", "yes"}},
             Case{"list", kList, {"close", "row1", "detail1", "row2", "detail2"}},
             Case{"settings",
                  kSettings,
                  {"sound", "volume", "levelDown", "levelUp", "cancel", "save"}},
         }) {
        std::vector<std::string> order;
        for (const std::size_t i : readingOrder(rectsOf(c.boxes))) {
            order.push_back(c.boxes[i].name);
        }
        EXPECT_EQ(order, c.expected) << c.layout;
    }
}

TEST(FocusOrder, MovesGoToTheNearestOfTheNextRowOrStepThroughTheReadingOrder) {
    struct Case {
        const std::vector<Box>& boxes;
        const char* from;
        FocusMove move;
        const char* to;
    };
    for (const Case& c : {
             // Down picks the nearest by centre; of two as near, the one read first.
             Case{kTitle, "start", FocusMove::DOWN, "mission"},
             Case{kTitle, "setting", FocusMove::DOWN, "review"},
             Case{kTitle, "shop", FocusMove::UP, "start"},
             // Up and down wrap around between the last row and the first.
             Case{kTitle, "review", FocusMove::DOWN, "points"},
             Case{kTitle, "points", FocusMove::UP, "kaiseki"},
             // Left and right read on across rows, and wrap at the ends.
             Case{kTitle, "setting", FocusMove::RIGHT, "kaiseki"},
             Case{kTitle, "shop", FocusMove::LEFT, "start"},
             Case{kTitle, "review", FocusMove::RIGHT, "points"},
             Case{kTitle, "points", FocusMove::LEFT, "review"},
             // One row: up and down have nowhere to go.
             Case{kDialog, "no", FocusMove::DOWN, "no"},
             Case{kDialog, "no", FocusMove::RIGHT, "yes"},
             Case{kDialog, "yes", FocusMove::RIGHT, "no"},
             // A row's own button is beside the row, and down keeps the column.
             Case{kList, "row1", FocusMove::RIGHT, "detail1"},
             Case{kList, "detail1", FocusMove::DOWN, "detail2"},
             Case{kList, "row1", FocusMove::DOWN, "row2"},
             Case{kList, "close", FocusMove::DOWN, "detail1"},
             Case{kSettings, "sound", FocusMove::DOWN, "volume"},
             Case{kSettings, "volume", FocusMove::DOWN, "levelDown"},
             Case{kSettings, "levelUp", FocusMove::UP, "volume"},
             Case{kSettings, "levelDown", FocusMove::DOWN, "save"},
         }) {
        const std::size_t to = nextFocus(rectsOf(c.boxes), indexOf(c.boxes, c.from), c.move);
        EXPECT_STREQ(c.boxes[to].name, c.to)
            << "from " << c.from << " by " << static_cast<int>(c.move);
    }
}

TEST(FocusOrder, EveryControlIsReachedByStepping) {
    for (const auto* boxes : {&kTitle, &kList, &kSettings}) {
        const auto rects = rectsOf(*boxes);
        std::vector<bool> seen(rects.size(), false);
        std::size_t at = 0;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            seen[at] = true;
            at = nextFocus(rects, at, FocusMove::RIGHT);
        }
        EXPECT_EQ(at, 0u) << "a full round comes back";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(rects.size()));
    }
}

}  // namespace
}  // namespace lumora::engine
