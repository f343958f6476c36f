/*
 * Works out from the world's records and the game's blit constants which rectangles each picture
 * sheet holds, and from which source, layer and place each is drawn. buildManifest runs a Builder
 * once: its steps register pictures by name and pass rectangles to add(), which merges equal ones
 * and notes conflicts as problems. Parents are kept as indices into the list of rectangles, so a
 * parent must be added before its children and the list may only grow at its end. manifest() keeps
 * one result, built from the initial state, for the rest of the program.
 */
#include "tools/art/manifest.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "state/world_data.h"

namespace zalt::art {
namespace {

// Hotspots with a piece rectangle whose thing is never given a state, so the
// piece is never drawn (the poster and the telephone in the computer room).
constexpr int NEVER_DRAWN[] = {108, 114};

// Only a mask of exactly MASK_REMOVED is refused; one that has other bits as well passes. A
// hotspot refused here gets no piece rectangle in addRoomPieces.
bool pieceIsDrawn(const Hotspot& hotspot, int index) {
    if (hotspot.showMask == 0 || hotspot.showMask == MASK_REMOVED) return false;
    if (hotspot.width <= 0 || hotspot.height <= 0) return false;
    return std::find(std::begin(NEVER_DRAWN), std::end(NEVER_DRAWN), index) ==
           std::end(NEVER_DRAWN);
}

// Good for one build only, since build() moves the result out. It holds the world by reference, so
// the state block must outlive it.
class Builder {
  public:
    explicit Builder(const StateBlock& world) : world_(world) {}

    Manifest build() {
        addInterfacePictures();
        addRoomPictures();
        addDisplay();
        addFont();
        addHero();
        // Must come before addFrames, because add() keeps the layer of whoever names a rectangle
        // first. Where a frame shares a piece's rectangle, as bird frame 0 does, the art comes
        // from the piece layer.
        addRoomPieces();
        addFrames();
        return std::move(m_);
    }

  private:
    void picture(const std::string& name, const std::string& source, Base base,
                 bool ownPalette = false) {
        // The first registration of a name wins and a later one is dropped, even with another
        // source. Empty names arrive here from rooms without an overlay.
        if (name.empty() || m_.picture(name) != nullptr) return;
        m_.pictures.push_back(Picture{name, source, base, ownPalette});
    }

    // Returns the rectangle's index, which callers pass on as the parent of others, or -1 if there
    // was nothing to add. A parent of -1 means none.
    int add(const std::string& sheet, SheetRect rect, const std::string& label,
            const std::string& layer, ScreenPoint source, bool overBackground = false,
            int parent = -1) {
        if (sheet.empty() || rect.width <= 0 || rect.height <= 0) return -1;
        for (std::size_t i = 0; i < m_.rects.size(); ++i) {
            ManifestRect& known = m_.rects[i];
            // Only an identical rectangle on the same sheet is merged; one that merely overlaps
            // becomes an entry of its own.
            if (known.sheet != sheet || !(known.rect == rect)) continue;
            // One rectangle shared by several users: they must take it from the same place.
            if (known.source.x != source.x || known.source.y != source.y)
                m_.problems.push_back(sheet + ": " + known.label + " and " + label +
                                      " share a rectangle but are drawn at different places");
            // Only the label grows. Layer, parent and overBackground stay those of the first user,
            // so the order of the calls decides them.
            known.label += "/" + label;
            return static_cast<int>(i);
        }
        m_.rects.push_back(ManifestRect{sheet, rect, label, layer, source, overBackground, parent});
        return static_cast<int>(m_.rects.size() - 1);
    }

    // The art lies in the source where it lies on the sheet, so two users of one rectangle added
    // this way cannot disagree about its place. The layer name stays empty.
    int addInPlace(const std::string& sheet, SheetRect rect, const std::string& label,
                   int parent = -1) {
        return add(sheet, rect, label, "", ScreenPoint{rect.x, rect.y}, false, parent);
    }

    // Follows the entrances backwards until a room names a file. The depth limit ends the search
    // when rooms without pictures lead into each other in a circle; a chain without a circle
    // cannot be longer than ROOM_COUNT.
    std::string roomPicture(int room, bool overlay, int depth = 0) const {
        if (room < 0 || room >= ROOM_COUNT || depth > ROOM_COUNT) return "";
        const RoomRecord& record = world_.rooms[static_cast<std::size_t>(room)];
        const TextKey key = overlay ? record.overlayFile : record.backgroundFile;
        if (key != 0) return pictureNameOfFile(textForKey(key));
        // A room without pictures of its own shows those of the room it is entered from.
        for (int h = HOTSPOT_ROOM_FIRST; h < HOTSPOT_COUNT; ++h)
            if (world_.hotspots[static_cast<std::size_t>(h)].targetRoom == room) {
                const int from = roomOfHotspot(h);
                // A door that leads back into its own room is passed over. The first other
                // entrance decides, and if it yields an empty name no further one is tried.
                if (from != room) return roomPicture(from, overlay, depth + 1);
            }
        return "";
    }

    // The range is half open: a room with firstHotspot 82 and a count of 3 owns 82 to 84. The
    // result is -1 for a hotspot in no room, which roomPicture answers with an empty name.
    int roomOfHotspot(int hotspot) const {
        for (int r = 0; r < ROOM_COUNT; ++r) {
            const RoomRecord& record = world_.rooms[static_cast<std::size_t>(r)];
            if (hotspot >= record.firstHotspot &&
                hotspot < record.firstHotspot + record.hotspotCount)
                return r;
        }
        return -1;
    }

    void addInterfacePictures() {
        picture(pictureNameOfFile(DISPLAY_PICTURE), "ui/display.svg", Base::Document);
        picture(pictureNameOfFile(FONT_PICTURE), "font/font.txt", Base::Font);
        picture(pictureNameOfFile(TITLE_PICTURE), "ui/title.svg", Base::Document, true);
        picture(pictureNameOfFile(HERO_PICTURE), "hero/held.svg", Base::None);
        picture(pictureNameOfFile(DIRTY_HERO_PICTURE), "hero/held_s.svg", Base::None);
        picture(pictureNameOfFile(PHONE_BOOK_PICTURE), "ui/telebuch.svg", Base::Document);
        picture(pictureNameOfFile(OZONE_PICTURE), "sequences/ozon.svg", Base::Layer);
        picture(pictureNameOfFile(OZONE_FRAMES_PICTURE), "sequences/ozon.svg", Base::None);
        picture(pictureNameOfFile(CLIMATE_FRAMES_PICTURE), "sequences/ozon.svg", Base::None);
        picture(pictureNameOfFile(BICYCLE_PICTURE), "sequences/fahrrada.svg", Base::None);
        picture(pictureNameOfFile(BUS_PICTURE), "sequences/bus.svg", Base::None);
    }

    void addRoomPictures() {
        for (int r = 0; r < ROOM_COUNT; ++r) {
            const std::string background = roomPicture(r, false);
            // Rooms that share a background count once, together with the overlay of the first.
            // Without this check the view would be added again and its label would become
            // "view/view".
            if (background.empty() || m_.picture(background) != nullptr) continue;
            const std::string source = "rooms/" + background + ".svg";
            picture(background, source, Base::Layer);
            // The overlay is drawn in the SVG named after the background, so one source file
            // serves both pictures.
            picture(roomPicture(r, true), source, Base::None);
            addInPlace(background, SheetRect{0, 0, 320, ROOM_VIEW_HEIGHT}, "view");
        }
    }

    // Moves a hotspot from screen to sheet coordinates. If the sheet area at (0, 100) is shown at
    // (60, 40), a hotspot at (70, 45) lands at (10, 105); its size stays the same.
    SheetRect screenRect(int hotspot, ScreenPoint shownAt, SheetRect from) const {
        const Hotspot& h = world_.hotspots[static_cast<std::size_t>(hotspot)];
        return SheetRect{static_cast<std::int16_t>(h.x - shownAt.x + from.x),
                         static_cast<std::int16_t>(h.y - shownAt.y + from.y), h.width, h.height};
    }

    void addDisplay() {
        // Sheets are named by the files the game loads, so both always mean the same picture.
        const std::string display = pictureNameOfFile(DISPLAY_PICTURE);
        const SheetRect panel{PANEL_BLIT.sx, PANEL_BLIT.sy, PANEL_BLIT.width, PANEL_BLIT.height};
        const ScreenPoint panelAt{PANEL_BLIT.dx, PANEL_BLIT.dy};
        const int panelIndex = addInPlace(display, panel, "panel");
        for (int h = HOTSPOT_PANEL_FIRST; h < HOTSPOT_ROW_FIRST; ++h)
            addInPlace(display, screenRect(h, panelAt, panel), std::to_string(h), panelIndex);

        const int start = addInPlace(display, START_DIALOG_RECT, "start");
        const int save = addInPlace(display, SAVE_DIALOG_RECT, "save");
        // The same hotspots serve both dialogs, which appear at the same screen position, so each
        // one is marked in both drawings with its own parent.
        for (int h = HOTSPOT_DIALOG_FIRST; h < HOTSPOT_KEYPAD_FIRST; ++h) {
            addInPlace(display, screenRect(h, DIALOG_SCREEN, START_DIALOG_RECT), std::to_string(h),
                       start);
            addInPlace(display, screenRect(h, DIALOG_SCREEN, SAVE_DIALOG_RECT), std::to_string(h),
                       save);
        }
        // Covers the bar at its full length, PENALTY_BAR_STEP pixels for each of the
        // PENALTY_BAR_MAX_POINTS points, moved from the screen into the save dialog's drawing.
        const SheetRect bar{
            static_cast<std::int16_t>(PENALTY_BAR_X - DIALOG_SCREEN.x + SAVE_DIALOG_RECT.x),
            static_cast<std::int16_t>(PENALTY_BAR_Y - DIALOG_SCREEN.y + SAVE_DIALOG_RECT.y),
            static_cast<std::int16_t>(PENALTY_BAR_STEP * PENALTY_BAR_MAX_POINTS),
            PENALTY_BAR_HEIGHT};
        addInPlace(display, bar, "bar", save);

        const int pad = addInPlace(display, NUMBER_PAD_RECT, "pad");
        for (int h = HOTSPOT_KEYPAD_FIRST; h < HOTSPOT_ITEM_FIRST; ++h)
            addInPlace(display, screenRect(h, DIALOG_SCREEN, NUMBER_PAD_RECT), std::to_string(h),
                       pad);

        addInPlace(pictureNameOfFile(PHONE_BOOK_PICTURE),
                   SheetRect{PHONE_BOOK_BLIT.sx, PHONE_BOOK_BLIT.sy, PHONE_BOOK_BLIT.width,
                             PHONE_BOOK_BLIT.height},
                   "page");
        addInPlace(pictureNameOfFile(TITLE_PICTURE), SheetRect{0, 0, 320, 200}, "title");
        addInPlace(pictureNameOfFile(OZONE_PICTURE),
                   SheetRect{OZONE_BACKDROP_BLIT.sx, OZONE_BACKDROP_BLIT.sy,
                             OZONE_BACKDROP_BLIT.width, OZONE_BACKDROP_BLIT.height},
                   "backdrop");
    }

    void addFont() {
        // Every glyph the game's texts and our credits may use must have ink.
        auto cell = [this](int code) {
            // Code 65 is glyph 33 and sits at (264, 0); code 126 is glyph 94 and sits at (112,
            // 16).
            const int g = code - 32;
            addInPlace(pictureNameOfFile(FONT_PICTURE),
                       SheetRect{static_cast<std::int16_t>(8 * (g % 40)),
                                 static_cast<std::int16_t>(8 * (g / 40)), 8, 8},
                       std::to_string(code));
        };
        // Starts at 33 because the space, code 32, has no ink and its cell would count as an empty
        // rectangle.
        for (int code = 33; code <= 126; ++code) cell(code);
        for (int code : {129, 132, 142, 148, 153, 154}) cell(code);
    }

    void addHero() {
        // Both sheets use the same rectangles and layer names, so a new hero frame must be drawn
        // in both sources.
        for (const char* sheet : {HERO_PICTURE, DIRTY_HERO_PICTURE})
            for (std::size_t f = 0; f < HERO_FRAME_RECTS.size(); ++f) {
                const SheetRect& r = HERO_FRAME_RECTS[f];
                add(pictureNameOfFile(sheet), r, std::to_string(f), "frame-" + std::to_string(f),
                    ScreenPoint{r.x, r.y});
            }
    }

    void addRoomPieces() {
        for (int r = 0; r < ROOM_COUNT; ++r) {
            const RoomRecord& room = world_.rooms[static_cast<std::size_t>(r)];
            const std::string sheet = roomPicture(r, true);
            for (int h = room.firstHotspot; h < room.firstHotspot + room.hotspotCount; ++h) {
                // Keeps the index within the hotspot array, whatever range the room record gives.
                if (h < HOTSPOT_ROOM_FIRST || h >= HOTSPOT_COUNT) continue;
                const Hotspot& hotspot = world_.hotspots[static_cast<std::size_t>(h)];
                if (!pieceIsDrawn(hotspot, h)) continue;
                // The piece is cut from where the hotspot stands on the screen and stored at
                // pieceX, pieceY on the overlay sheet.
                add(sheet, SheetRect{hotspot.pieceX, hotspot.pieceY, hotspot.width, hotspot.height},
                    std::to_string(h), "piece-" + std::to_string(h),
                    ScreenPoint{hotspot.x, hotspot.y});
            }
        }
        // The solid table bought in town takes over the old table's hotspot.
        const std::string living = roomPicture(roomOfHotspot(82), true);
        add(living,
            SheetRect{NEW_TABLE_PIECE.sx, NEW_TABLE_PIECE.sy, NEW_TABLE_PIECE.width,
                      NEW_TABLE_PIECE.height},
            "82new", "piece-82-new", ScreenPoint{NEW_TABLE_PIECE.dx, NEW_TABLE_PIECE.dy});
    }

    // Adds an animation's frames, all taken from the one point shownAt, or each from its own place
    // on the sheet if that is null. Numbers start at first: with 1, the head's rects[0] becomes
    // label "head1" and layer "frame-head-1".
    template <std::size_t N>
    void frames(const std::string& sheet, const std::array<SheetRect, N>& rects,
                const std::string& name, const std::string& shortName, const ScreenPoint* shownAt,
                bool overBackground, int first = 0, int skip = -1) {
        for (std::size_t n = 0; n < N; ++n) {
            // skip is an index into rects, not a frame number. The other frames keep their
            // numbers, so skipping 2 leaves 0, 1, 3 and so on.
            if (static_cast<int>(n) == skip) continue;
            const int number = static_cast<int>(n) + first;
            const SheetRect& r = rects[n];
            add(sheet, r, shortName + std::to_string(number),
                "frame-" + name + "-" + std::to_string(number),
                shownAt != nullptr ? *shownAt : ScreenPoint{r.x, r.y}, overBackground);
        }
    }

    void addFrames() {
        frames(roomPicture(1, true), HEAD_FRAME_RECTS, "head", "head", &HEAD_SCREEN, true, 1);
        frames(pictureNameOfFile(CLIMATE_FRAMES_PICTURE), CLIMATE_FRAME_RECTS, "climate", "c",
               &CLIMATE_SCREEN, true);
        frames(pictureNameOfFile(OZONE_FRAMES_PICTURE), OZONE_FRAME_RECTS, "ozone", "o",
               &OZONE_SCREEN, true);
        frames(roomPicture(16, true), CAR_RECTS, "car", "car", nullptr, false);
        frames(pictureNameOfFile(BICYCLE_PICTURE), BICYCLE_FRAME_RECTS, "bicycle", "b", nullptr,
               false, 0, BICYCLE_UNUSED_FRAME);
        frames(pictureNameOfFile(BICYCLE_PICTURE), WASH_FRAME_RECTS, "wash", "w", nullptr, false);
        int ride = 1;
        // The order fixes the layer names: the ride from the villa takes "frame-bus1-body" and
        // "frame-bus1-wheel-0" onwards, the one from town the same with bus2.
        for (const BusRideLayout* bus : {&BUS_RIDE_FROM_VILLA, &BUS_RIDE_FROM_TOWN}) {
            const std::string name = "bus" + std::to_string(ride++);
            add(pictureNameOfFile(BUS_PICTURE), bus->body, name, "frame-" + name + "-body",
                ScreenPoint{bus->body.x, bus->body.y});
            frames(pictureNameOfFile(BUS_PICTURE), bus->wheels, name + "-wheel", name + "w",
                   nullptr, false);
        }
        const std::string garden = roomPicture(5, true);
        frames(garden, SUNBATHE_FRAME_RECTS, "sunbathe", "s", &SUNBATHE_SCREEN, true);
        frames(garden, BURN_FRAME_RECTS, "fire", "f", &BURN_SCREEN, true);
        add(roomPicture(6, true),
            SheetRect{LOLITA_BLIT.sx, LOLITA_BLIT.sy, LOLITA_BLIT.width, LOLITA_BLIT.height},
            "lolita", "frame-lolita", ScreenPoint{LOLITA_BLIT.dx, LOLITA_BLIT.dy});
        frames(roomPicture(8, true), CELLAR_HEATER_FRAME_RECTS, "heater", "h",
               &CELLAR_HEATER_SCREEN, false);
        const std::string upstairs = roomPicture(9, true);
        frames(upstairs, WINDOW_FRAME_RECTS, "window", "win", &WINDOW_SCREEN, true);
        // Bird frame 0 is the live bird's piece; 1 and 2 must cover it wholly.
        frames(upstairs, BIRD_FRAME_RECTS, "bird", "bird", &BIRD_SCREEN, true);
    }

    const StateBlock& world_;
    Manifest m_;
};

}  // namespace

// Turns "grafik\held.lbm" into "held". The match is case-sensitive, and null or a name of another
// form gives an empty string, which picture() and add() ignore.
std::string pictureNameOfFile(const char* file) {
    if (file == nullptr) return "";
    std::string name(file);
    const std::string prefix = "grafik\\", suffix = ".lbm";
    // The length test must come first: for a name shorter than the suffix the subtraction would
    // wrap and compare would throw. It also refuses a name with nothing between prefix and suffix.
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

// The pointer leads into the pictures vector and holds only until that vector grows; null means
// the name is unknown.
const Picture* Manifest::picture(const std::string& name) const {
    for (const Picture& p : pictures)
        if (p.name == name) return &p;
    return nullptr;
}

// Gives indices in the order of adding, the same numbering that parent uses.
std::vector<std::size_t> Manifest::rectsOf(const std::string& sheet) const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].sheet == sheet) out.push_back(i);
    return out;
}

// One source can feed several pictures: "sequences/ozon.svg" yields three. The pointers hold as
// long as those of picture().
std::vector<const Picture*> Manifest::picturesFrom(const std::string& source) const {
    std::vector<const Picture*> out;
    for (const Picture& p : pictures)
        if (p.source == source) out.push_back(&p);
    return out;
}

Manifest buildManifest(const StateBlock& world) {
    return Builder(world).build();
}

const Manifest& manifest() {
    // Built on the first call and then kept, so later changes to the game's state do not show in
    // it.
    static const Manifest built = buildManifest(initialStateBlock());
    return built;
}

}  // namespace zalt::art
