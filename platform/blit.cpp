// Copies and fills on the draw page. Horizontal lines and area restores work in
// whole 4-pixel groups with edge masks, as the planar screen did; callers rely
// on the extra pixels a restore brings back. No write ever leaves a page: what
// lies outside the screen is dropped.
#include "platform/blit.h"

#include <algorithm>
#include <cstring>

#include "platform/display.h"

namespace zalt {

namespace {

std::uint8_t fillColour = 0;

// Plane bits of a partial group at the left and right end of a span.
constexpr std::uint8_t LEFT_EDGE_MASK[4] = {15, 14, 12, 8};
constexpr std::uint8_t RIGHT_EDGE_MASK[4] = {1, 3, 7, 15};
constexpr int GROUPS_PER_ROW = 80;

int groupOf(int x) {
    return x >> 2;
}
int planeOf(int x) {
    return x & 3;
}

bool onScreen(int x, int y) {
    return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT;
}

// The part [first, last) of 0..length-1 for which both a + i and b + i lie in 0..limit-1.
struct Range {
    int first = 0;
    int last = 0;
};

Range commonRange(int length, int a, int b, int limit) {
    const int first = std::max({0, -a, -b});
    const int last = std::min({length, limit - a, limit - b});
    return {first, std::max(first, last)};
}

void copyPicture(const PictureBuffer& source, int sx, int sy, int width, int height, int dx, int dy,
                 bool transparent) {
    const Range columns = commonRange(width, sx, dx, SCREEN_WIDTH);
    const Range rows = commonRange(height, sy, dy, SCREEN_HEIGHT);
    const int count = columns.last - columns.first;
    if (count <= 0) return;
    std::uint8_t* page = drawPagePixels();
    for (int r = rows.first; r < rows.last; ++r) {
        const std::uint8_t* from =
            source.pixels.data() + SCREEN_WIDTH * (sy + r) + sx + columns.first;
        std::uint8_t* to = page + SCREEN_WIDTH * (dy + r) + dx + columns.first;
        if (!transparent) {
            std::memcpy(to, from, static_cast<std::size_t>(count));
            continue;
        }
        for (int c = 0; c < count; ++c) {
            if (from[c] != 0) to[c] = from[c];
        }
    }
}

// One byte write of the planar screen: the fill colour into the group's
// pixels whose plane bits are set.
void writeGroup(int y, int group, std::uint8_t mask) {
    if (y < 0 || y >= SCREEN_HEIGHT || group < 0 || group >= GROUPS_PER_ROW) return;
    std::uint8_t* pixels = drawPagePixels() + SCREEN_WIDTH * y + 4 * group;
    for (int plane = 0; plane < 4; ++plane) {
        if (mask & (1u << plane)) pixels[plane] = fillColour;
    }
}

// The transparent copy's clip along one axis: a far overhang is cut first;
// only without one is a near overhang cut.
void clipAxis(std::int16_t& source, std::int16_t& size, std::int16_t& destination, int limit) {
    if (destination + size > limit) {
        size = static_cast<std::int16_t>(limit - destination);
    } else if (destination < 0) {
        source = static_cast<std::int16_t>(source - destination);
        size = static_cast<std::int16_t>(size + destination);
        destination = 0;
    }
}

}  // namespace

void resetBlit() {
    fillColour = 0;
}

void blitOpaque(const PictureBuffer& source, const BlitRect& rect) {
    if (rect.width == 0 || rect.height == 0) return;
    copyPicture(source, rect.sx, rect.sy, rect.width, rect.height, rect.dx, rect.dy, false);
}

void blitTransparent(const PictureBuffer& source, BlitRect& rect) {
    clipAxis(rect.sx, rect.width, rect.dx, SCREEN_WIDTH);
    clipAxis(rect.sy, rect.height, rect.dy, SCREEN_HEIGHT);
    if (rect.width <= 0 || rect.height <= 0) return;
    copyPicture(source, rect.sx, rect.sy, rect.width, rect.height, rect.dx, rect.dy, true);
}

void showPicture(const PictureBuffer& source) {
    blitOpaque(source, BlitRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0});
}

void copyShownToDraw() {
    std::memcpy(drawPagePixels(), shownPagePixels(), PAGE_BYTES);
}

void saveBackground() {
    std::memcpy(backgroundPagePixels(), drawPagePixels(), PAGE_BYTES);
}

void restoreRect(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height) {
    const int firstGroup = groupOf(x);
    const int groups = (planeOf(x) + width + 3) >> 2;
    const int from = std::max(firstGroup, 0);
    const int to = std::min(firstGroup + groups, GROUPS_PER_ROW);
    if (from >= to) return;
    const std::uint8_t* background = backgroundPagePixels();
    std::uint8_t* page = drawPagePixels();
    for (int row = std::max<int>(y, 0); row < std::min(y + height, SCREEN_HEIGHT); ++row) {
        const int offset = SCREEN_WIDTH * row + 4 * from;
        std::memcpy(page + offset, background + offset, static_cast<std::size_t>(4 * (to - from)));
    }
}

void restoreScreen() {
    restoreRect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void setFillColour(std::uint8_t colour) {
    fillColour = colour;
}

void plotPixel(std::int16_t x, std::int16_t y) {
    if (onScreen(x, y)) drawPagePixels()[SCREEN_WIDTH * y + x] = fillColour;
}

void drawHLine(std::int16_t x1, std::int16_t y, std::int16_t x2) {
    if (x1 > x2) std::swap(x1, x2);
    if (x1 == x2) {
        plotPixel(x1, y);
        return;
    }
    const int g1 = groupOf(x1);
    const int g2 = groupOf(x2);
    const std::uint8_t left = LEFT_EDGE_MASK[planeOf(x1)];
    const std::uint8_t right = RIGHT_EDGE_MASK[planeOf(x2)];
    if (g1 == g2) {
        writeGroup(y, g1, static_cast<std::uint8_t>(left & right));
        return;
    }
    writeGroup(y, g1, left);
    for (int group = std::max(g1 + 1, 0); group < std::min(g2, GROUPS_PER_ROW); ++group) {
        writeGroup(y, group, 15);
    }
    writeGroup(y, g2, right);
}

void fillRect(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y) drawHLine(x1, static_cast<std::int16_t>(y), x2);
}

void clearRows(int count) {
    if (count < 1 || count > SCREEN_HEIGHT) return;
    std::memset(drawPagePixels(), 0, static_cast<std::size_t>(SCREEN_WIDTH * count));
}

void clearScreens() {
    clearRows(SCREEN_HEIGHT);
    flipPages();
    clearRows(SCREEN_HEIGHT);
}

}  // namespace zalt
