#pragma once

#include "render/Canvas.h"
#include "render/Color.h"
#include "render/Shape.h"

// The shared finish of every picture: metals, gloss, light effects.
namespace lumora::assetgen::look {

// Polished chrome: bright sky, a dark horizon band, a lighter ground.
Gradient chrome();
// Polished gold in the same bands.
Gradient gold();
// Soft satin silver for large plates, where chrome would be too busy.
Gradient silver();

inline const Rgba kInk = hex(0x14080c);  // outlines of symbols and icons
inline const Rgba kWhite = hex(0xffffff);

// Dark outline of the given width, then a thin white rim outside it, so the
// piece reads on a white reel and on a black one.
void stickerOutline(Canvas& canvas, const Mask& silhouette, float inkWidth, float rimWidth);
// A soft drop shadow under a silhouette.
void dropShadow(Canvas& canvas, const Mask& silhouette, Vec2 offset, float blur, float opacity);
// The glossy highlight of a plastic or glass dome: a white sheen over the
// upper part of the shape, fading downward.
void gloss(Canvas& canvas, const Shape& shape, float inset, float reach, float strength);
// A four-pointed glint with a soft halo.
void sparkle(Canvas& canvas, Vec2 centre, float size, Rgba color);
// Beams of light radiating from a centre, fading out toward an ellipse of
// the given radii so they never end in a hard line at the picture's edge.
void rays(Canvas& canvas, Vec2 centre, Vec2 reach, int count, float halfWidth, Rgba color,
          float rotation);

}  // namespace lumora::assetgen::look
