#pragma once

namespace qv {

// Where a rasterised glyph sits in the atlas and how it is placed, in pixels of its raster size.
struct AtlasGlyph {
    int page = -1;  // -1: nothing to draw (a space)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
};

}  // namespace qv
