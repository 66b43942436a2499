#pragma once

#include <string>
#include <vector>

#include "render/Canvas.h"
#include "render/Color.h"

// The cabinet's looks: the colours of its body and reel plate and the trim
// of the reel windows. The standard look draws the pictures every player
// has; the others are sold in the shop, one per level of its looks line.
namespace lumora::assetgen::cabinet {

// How the three reel windows are framed.
enum class Trim {
    Bezel,   // a polished rim with rounded corners
    Heavy,   // a wide rim with a fine inner line
    Double,  // two thin rims with a dark gap between them
    Round,   // a rim with well-rounded corners
    Square,  // square corners with a stud at each one
};

struct Scheme {
    // D_Setting.BackGroundDesign, and the ServiceValue of the look's level.
    int design = 1;
    Gradient rim;     // the body panel's outer metal
    Gradient body;    // the body panel inside its rim, top to bottom
    Gradient plate;   // the reel plate behind the windows, top to bottom
    Gradient metal;   // the plate's bands, the recess rim, the rails and rivets
    Gradient trim;    // the window rims, run diagonally across each
    Gradient recess;  // the panel holding the windows, top to bottom
    Rgba neon;        // the middle of the line under the windows
    Rgba neonEdge;    // its colour where it fades out at both ends
    Rgba neonGlow;
    Trim trimStyle = Trim::Bezel;
};

// The reel plate and frame, with the windows at x 60..190, 205..335 and
// 350..480, y 30..330.
inline constexpr int kFrameWidth = 540;
inline constexpr int kFrameHeight = 360;

// The look of a new player: its pictures keep their first names.
const Scheme& standardScheme();
// The looks for sale, by design.
const std::vector<Scheme>& soldSchemes();

// Where the game finds a sold look's pictures: "Images/Looks/<design>/".
std::string folderOf(int design);

Canvas drawPanel(const Scheme& scheme);
Canvas drawReelBacking(const Scheme& scheme);
Canvas drawReelFrame(const Scheme& scheme);

// A small front of the cabinet in the look's colours, for the shop's
// detail picture, centred in the area.
void drawMiniature(Canvas& canvas, const Scheme& scheme, const Box& area);

}  // namespace lumora::assetgen::cabinet
