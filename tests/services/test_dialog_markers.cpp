// The markers of an alert's text take the replacement texts in order.
#include <gtest/gtest.h>

#include "ui/DialogView.h"

namespace lumora::game {
namespace {

TEST(DialogMarkers, ReplacedInOrderEveryTimeTheyStand) {
    const struct {
        const char* text;
        const char* x1;
        const char* x2;
        const char* expected;
    } cases[] = {
        {"x1 と x1", "A", "", "A と A"},
        {"x1<br>x2", "1", "2", "1<br>2"},
        // A first replacement that holds "x2" is replaced again by the second step.
        {"x1!", "x2", "B", "B!"},
        {"no markers", "A", "B", "no markers"},
        {"X1 stays", "A", "B", "X1 stays"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogView::replaceMarkers(c.text, c.x1, c.x2, ""), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace lumora::game
