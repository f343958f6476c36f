// Where the program copies its pictures from: the picture files it reads
// besides the rooms' own (the room table names those), and every rectangle of
// every sheet that is not an overlay piece of the world data. The scenes copy
// with these tables, and the art pipeline packs and checks the pictures with
// the same tables, so a frame can never be drawn in one place and read from
// another.
#pragma once

#include <array>
#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

constexpr const char* DISPLAY_PICTURE = "grafik\\display.lbm";
constexpr const char* FONT_PICTURE = "grafik\\font_vga.lbm";
constexpr const char* TITLE_PICTURE = "grafik\\titel.lbm";
constexpr const char* HERO_PICTURE = "grafik\\held.lbm";
constexpr const char* DIRTY_HERO_PICTURE = "grafik\\held_s.lbm";
constexpr const char* OZONE_PICTURE = "grafik\\ozon.lbm";
constexpr const char* OZONE_FRAMES_PICTURE = "grafik\\ozon_a1.lbm";
constexpr const char* CLIMATE_FRAMES_PICTURE = "grafik\\ozon_a2.lbm";
constexpr const char* BICYCLE_PICTURE = "grafik\\fahrrada.lbm";  // the ride and the washing
constexpr const char* BUS_PICTURE = "grafik\\bus.lbm";
constexpr const char* PHONE_BOOK_PICTURE = "grafik\\telebuch.lbm";

// A rectangle of a picture sheet.
struct SheetRect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    constexpr bool operator==(const SheetRect&) const = default;
    // The last column and row inside the rectangle, as fillRect takes them.
    constexpr std::int16_t right() const { return static_cast<std::int16_t>(x + width - 1); }
    constexpr std::int16_t bottom() const { return static_cast<std::int16_t>(y + height - 1); }
};

struct ScreenPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// A grid of equal frames: frame n at column n mod columns, row n div columns.
template <std::size_t N>
constexpr std::array<SheetRect, N> frameGrid(int columns, int stepX, int stepY, int width,
                                             int height, int originX = 0, int originY = 0) {
    std::array<SheetRect, N> rects{};
    for (std::size_t n = 0; n < N; ++n) {
        const int column = static_cast<int>(n) % columns;
        const int row = static_cast<int>(n) / columns;
        rects[n] = SheetRect{static_cast<std::int16_t>(originX + column * stepX),
                             static_cast<std::int16_t>(originY + row * stepY),
                             static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
    }
    return rects;
}

constexpr BlitRect blitFrom(const SheetRect& rect, ScreenPoint to) {
    return BlitRect{rect.x, rect.y, rect.width, rect.height, to.x, to.y};
}

// ---- grafik\display.lbm: the panel, the two dialogs and the number pad ----

// The top 72 rows become the command panel, screen rows 128 to 199.
constexpr BlitRect PANEL_BLIT{
    .sx = 0, .sy = 0, .width = SCREEN_WIDTH, .height = 72, .dx = 0, .dy = ROOM_VIEW_HEIGHT};
// The dialogs and the pad are all shown over the inventory window.
constexpr ScreenPoint DIALOG_SCREEN{217, 143};
constexpr SheetRect START_DIALOG_RECT{126, 76, 88, 54};
constexpr SheetRect SAVE_DIALOG_RECT{216, 76, 88, 54};
constexpr SheetRect NUMBER_PAD_RECT{36, 76, 88, 54};
constexpr BlitRect START_DIALOG_BLIT = blitFrom(START_DIALOG_RECT, DIALOG_SCREEN);
constexpr BlitRect SAVE_DIALOG_BLIT = blitFrom(SAVE_DIALOG_RECT, DIALOG_SCREEN);
constexpr BlitRect NUMBER_PAD_BLIT = blitFrom(NUMBER_PAD_RECT, DIALOG_SCREEN);

// The inventory window on screen, blanked with colour 0 (both corners included
// when filled from (x, y) to (x + width - 1, y + height - 1)).
constexpr SheetRect INVENTORY_WINDOW{217, 143, 88, 54};

// The penalty bar of the save dialog: colour 33 from (224, 183) to
// (223 + 15 * points, 193). Saving needs fewer than 5 points, so the track in
// the dialog's picture is 4 steps long.
constexpr std::uint8_t PENALTY_BAR_COLOUR = 33;
constexpr std::int16_t PENALTY_BAR_X = 224;
constexpr std::int16_t PENALTY_BAR_Y = 183;
constexpr std::int16_t PENALTY_BAR_HEIGHT = 11;
constexpr std::int16_t PENALTY_BAR_STEP = 15;
constexpr std::int16_t PENALTY_BAR_MAX_POINTS = 4;

// ---- grafik\held.lbm and grafik\held_s.lbm: the hero's 24 walk frames ----

constexpr std::int16_t HERO_FRAME_HEIGHT = 66;
constexpr std::array<SheetRect, 24> HERO_FRAME_RECTS{{
    {1, 0, 46, 66},     {48, 0, 38, 66},    {87, 0, 24, 66},    {112, 0, 28, 66},
    {141, 0, 26, 66},   {168, 0, 38, 66},   {207, 0, 46, 66},   {254, 0, 38, 66},
    {293, 0, 24, 66},   {1, 67, 28, 66},    {30, 67, 26, 66},   {57, 67, 38, 66},
    {1, 134, 27, 66},   {29, 134, 25, 66},  {55, 134, 25, 66},  {81, 134, 25, 66},
    {107, 134, 25, 66}, {133, 134, 25, 66}, {162, 134, 27, 66}, {190, 134, 25, 66},
    {216, 134, 25, 66}, {242, 134, 25, 66}, {268, 134, 25, 66}, {294, 134, 25, 66},
}};

// ---- grafik\anwalt_a.lbm: the notary's talking head ----

// The head frame shown for each run of 8 presented frames; 255 ends the table.
constexpr std::array<std::uint8_t, 92> HEAD_FRAMES{
    9, 9, 9, 9, 7, 8, 8, 8, 8, 8, 8, 1, 2, 3, 4, 5, 6, 9, 9, 2, 2, 3, 1, 5, 6, 9, 9, 9, 5, 4,  2,
    1, 5, 6, 9, 9, 1, 2, 3, 4, 5, 6, 9, 4, 5, 3, 2, 1, 2, 9, 9, 1, 2, 3, 6, 4, 4, 3, 1, 7, 8,  8,
    8, 8, 8, 8, 1, 2, 3, 6, 5, 4, 9, 4, 5, 6, 4, 5, 1, 3, 5, 6, 4, 2, 9, 1, 2, 5, 6, 3, 4, 255};
constexpr std::uint8_t HEAD_FRAMES_END = 255;
// Head frame f (1 to 9) is HEAD_FRAME_RECTS[f - 1], drawn opaque at HEAD_SCREEN.
constexpr auto HEAD_FRAME_RECTS = frameGrid<9>(5, 47, 50, 47, 50);
constexpr ScreenPoint HEAD_SCREEN{89, 7};

// ---- grafik\ozon.lbm, ozon_a1.lbm, ozon_a2.lbm: the penalty animations ----

constexpr BlitRect OZONE_BACKDROP_BLIT{
    .sx = 0, .sy = 0, .width = SCREEN_WIDTH, .height = ROOM_VIEW_HEIGHT, .dx = 0, .dy = 0};
// The climate animation (ozon_a2.lbm), drawn opaque at CLIMATE_SCREEN.
constexpr auto CLIMATE_FRAME_RECTS = frameGrid<8>(4, 80, 44, 80, 43);
constexpr ScreenPoint CLIMATE_SCREEN{120, 82};
// The ozone-layer animation (ozon_a1.lbm), drawn opaque at OZONE_SCREEN.
constexpr auto OZONE_FRAME_RECTS = frameGrid<5>(2, 160, 45, 160, 44);
constexpr ScreenPoint OZONE_SCREEN{96, 63};

// ---- grafik\auto.lbm: the cars of the traffic jam ----

constexpr std::array<SheetRect, 4> CAR_RECTS{{
    {0, 144, 25, 11},
    {80, 144, 34, 15},
    {160, 144, 56, 26},
    {240, 144, 61, 32},
}};

// ---- grafik\fahrrada.lbm: the bicycle ride and the washing ----

// Frames 0-3 mount the bicycle at BICYCLE_SCREEN, 5-10 ride off; 4 is never shown.
constexpr auto BICYCLE_FRAME_RECTS = frameGrid<11>(6, 50, 54, 50, 53, 0, 3);
constexpr ScreenPoint BICYCLE_SCREEN{153, 60};
constexpr int BICYCLE_UNUSED_FRAME = 4;
// Drawn unscaled with the hero's feet at the bottom centre: at
// (heroX - WASH_FOOT_X, heroY - WASH_FOOT_Y).
constexpr auto WASH_FRAME_RECTS = frameGrid<9>(9, 32, 0, 32, 70, 0, 115);
constexpr std::int16_t WASH_FOOT_X = 16;
constexpr std::int16_t WASH_FOOT_Y = 70;

// ---- grafik\bus.lbm: the bus at both stops ----

struct BusRideLayout {
    SheetRect body;
    std::int16_t bodyY;
    std::array<SheetRect, 4> wheels;  // rotation phases
    std::int16_t wheelY;
    std::int16_t frontWheel;  // wheel x offsets from the body's x
    std::int16_t rearWheel;
    std::int16_t arrivalStop;     // arrives from BUS_ARRIVAL_START while x > arrivalStop
    std::int16_t departureStart;  // departs from here while x > departureStop
    std::int16_t departureStop;
    std::int16_t wheelPhase;  // added to x for the wheel phase while departing
};
constexpr std::int16_t BUS_ARRIVAL_START = SCREEN_WIDTH;  // just off the right edge
constexpr std::int16_t BUS_STEP = 4;
constexpr BusRideLayout BUS_RIDE_FROM_VILLA{
    .body = {0, 0, 156, 61},
    .bodyY = 67,
    .wheels = frameGrid<4>(4, 19, 0, 13, 11, 1, 67),
    .wheelY = 112,
    .frontWheel = 20,
    .rearWheel = 111,
    .arrivalStop = 280,
    .departureStart = 280,
    .departureStop = -170,
    .wheelPhase = 200,
};
constexpr BusRideLayout BUS_RIDE_FROM_TOWN{
    .body = {0, 79, 221, 88},
    .bodyY = 40,
    .wheels = frameGrid<4>(4, 25, 0, 19, 15, 0, 180),
    .wheelY = 106,
    .frontWheel = 28,
    .rearWheel = 157,
    .arrivalStop = 120,
    .departureStart = 120,
    .departureStop = -230,
    .wheelPhase = 240,
};

// ---- frames of the household sequences, cut from the room overlays ----

// garten_o.lbm: lying in the sun (opaque) and the burning leaf heap (opaque).
constexpr auto SUNBATHE_FRAME_RECTS = frameGrid<8>(4, 80, 20, 79, 19, 0, 150);
constexpr ScreenPoint SUNBATHE_SCREEN{104, 95};
constexpr auto BURN_FRAME_RECTS = frameGrid<8>(4, 48, 74, 47, 73);
constexpr ScreenPoint BURN_SCREEN{113, 24};
// garten_o.lbm: the Lolita ending's figure, transparent.
constexpr BlitRect LOLITA_BLIT{.sx = 194, .sy = 0, .width = 77, .height = 67, .dx = 111, .dy = 50};
// keller_o.lbm: the electric heater; frame n shows picture n mod 3 (transparent).
constexpr auto CELLAR_HEATER_FRAME_RECTS = frameGrid<3>(3, 71, 0, 57, 61, 82, 9);
constexpr ScreenPoint CELLAR_HEATER_SCREEN{249, 57};
// comput_o.lbm: the window opened in the heat (opaque) and the bird (transparent).
// Bird frame 0 is the live bird's piece of hotspot 110.
constexpr auto WINDOW_FRAME_RECTS = frameGrid<6>(6, 48, 0, 48, 48, 0, 144);
constexpr ScreenPoint WINDOW_SCREEN{165, 56};
constexpr auto BIRD_FRAME_RECTS = frameGrid<3>(1, 0, 17, 26, 15, 164, 5);
constexpr ScreenPoint BIRD_SCREEN{150, 51};

// wohnzi_o.lbm: the solid table bought in town replaces hotspot 82's piece.
constexpr BlitRect NEW_TABLE_PIECE{
    .sx = 171, .sy = 39, .width = 93, .height = 30, .dx = 108, .dy = 81};

// ---- grafik\telebuch.lbm: the phone-book page ----

constexpr BlitRect PHONE_BOOK_BLIT{
    .sx = 0, .sy = 0, .width = SCREEN_WIDTH, .height = ROOM_VIEW_HEIGHT, .dx = 0, .dy = 0};

}  // namespace zalt
