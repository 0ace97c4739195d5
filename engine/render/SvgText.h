#pragma once
// The SVG rasterizer draws shapes only: this draws an SVG document's simple <text> elements
// over its rasterized picture with the bundled fonts. Understood: x, y (the baseline start),
// font-size (user units), font-weight (bold or 600 and up), fill (#rgb, #rrggbb, a few colour
// names, "none"), fill-opacity / opacity, text-anchor (start, middle, end), the same keys in
// a style attribute, and <tspan> contents as plain text. Transforms of enclosing groups are
// not applied.
#include <string_view>

struct SDL_Surface;

namespace Engine {

// Draws the texts of `svg` onto `picture` (the document rasterized at picture->w x
// picture->h, in any 32-bit format), mapping the document's viewBox (or width and height)
// onto the picture.
void DrawSvgTexts(std::string_view svg, SDL_Surface* picture);

}  // namespace Engine
