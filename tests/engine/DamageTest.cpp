// A frame redraws only where its draws differ from the last one: a change the
// damage misses leaves stale pixels, and a rectangle drawn twice costs twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Damage.h"
#include "engine/Node.h"

namespace lumora::engine {
namespace {

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(Damage, OnlyDrawsThatChangedNewGoneOrMovedInOrderAreDamaged) {
    const Node panel("panel");
    const Node label("label");
    const Node badge("badge");
    const DrawEntry back{&panel, 0, 1, {0, 0, 100, 100}};
    const DrawEntry text{&label, 0, 2, {10, 10, 20, 10}};
    const DrawEntry mark{&badge, 0, 3, {60, 60, 10, 10}};
    const struct {
        std::string what;
        std::vector<DrawEntry> after;
        std::vector<SDL_Rect> damage;
    } cases[] = {
        {"nothing changed", {back, text, mark}, {}},
        {"a new text", {back, {&label, 0, 9, {10, 10, 20, 10}}, mark}, {{10, 10, 20, 10}}},
        {"moved: old and new place",
         {back, {&label, 0, 2, {14, 10, 20, 10}}, mark},
         {{10, 10, 24, 10}}},
        {"gone", {back, text}, {{60, 60, 10, 10}}},
        {"added", {back, text, mark, {&badge, 1, 4, {80, 0, 5, 5}}}, {{80, 0, 5, 5}}},
        // The badge is now under the text: where they meet the order matters.
        {"drawn before another one", {back, mark, text}, {{10, 10, 20, 10}}},
    };
    const std::vector<DrawEntry> before{back, text, mark};
    for (const auto& c : cases) {
        const std::vector<SDL_Rect> damage = damageBetween(before, c.after);
        ASSERT_EQ(damage.size(), c.damage.size()) << c.what;
        for (std::size_t i = 0; i < damage.size(); ++i) {
            EXPECT_TRUE(damage[i] == c.damage[i]) << c.what;
        }
    }
}

TEST(Damage, OverlappingRectanglesJoinAndApartOnesStayApart) {
    std::vector<SDL_Rect> rects;
    addDamage(rects, {0, 0, 10, 10});
    addDamage(rects, {50, 50, 10, 10});
    ASSERT_EQ(rects.size(), 2u);
    // Overlaps the first; their box then reaches the second.
    addDamage(rects, {5, 5, 50, 50});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(rects.front() == (SDL_Rect{0, 0, 60, 60}));
    // Touching edges share no pixel.
    addDamage(rects, {60, 0, 5, 5});
    EXPECT_EQ(rects.size(), 2u);
    addDamage(rects, {0, 0, 0, 5});
    EXPECT_EQ(rects.size(), 2u);
}

}  // namespace
}  // namespace lumora::engine
