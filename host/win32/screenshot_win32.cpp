// Screenshots on Windows: PNG files written by the Windows Imaging Component,
// into the player's Pictures\Zalt.
#include <windows.h>
// The known folders and the imaging component need the COM headers first.
#include <knownfolders.h>
#include <shlobj.h>
#include <wincodec.h>

#include <cstdio>
#include <cstring>

#include "host/file_rules.h"
#include "host/folders.h"
#include "host/screen.h"
#include "host/screenshot.h"
#include "host/win32/win32_paths.h"

namespace zalt::host {
namespace {

// One row of the picture as the encoder takes it: blue, green, red.
unsigned char row[SCREEN_WIDTH * SHOT_SCALE_MAX * 3];

// The rows of a 320 x 200 picture, from the frame (scaled) or from RGB bytes.
struct RowSource {
    // One of frame and rgb is set and the other is null; fill reads rgb whenever frame is null.
    // The pixels belong to the caller and must stay until encode has returned.
    const std::uint32_t* frame = nullptr;
    const std::uint8_t* rgb = nullptr;
    int scale = 1;
    // Fills the shared row with line y of the scaled picture. The next call overwrites it, so
    // encode hands each row on before it asks for another.
    void fill(int y) const {
        const int gameY = y / scale;
        unsigned char* out = row;
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            unsigned char blue = 0;
            unsigned char green = 0;
            unsigned char red = 0;
            if (frame != nullptr) {
                // A frame pixel holds red above green above blue: 0x102030 gives red 0x10, green
                // 0x20 and blue 0x30.
                const std::uint32_t pixel = frame[gameY * SCREEN_WIDTH + x];
                blue = static_cast<unsigned char>(pixel & 0xFF);
                green = static_cast<unsigned char>((pixel >> 8) & 0xFF);
                red = static_cast<unsigned char>((pixel >> 16) & 0xFF);
            } else {
                // Three bytes a pixel, red first: the pixel at x 5, y 2 starts at (2 * 320 + 5) *
                // 3 = 1935.
                const std::uint8_t* in = rgb + (gameY * SCREEN_WIDTH + x) * 3;
                red = in[0];
                green = in[1];
                blue = in[2];
            }
            // Repeats the pixel sideways; the division for gameY repeats it downwards, so scale 3
            // makes blocks of 3 x 3.
            for (int copy = 0; copy < scale; ++copy) {
                *out++ = blue;
                *out++ = green;
                *out++ = red;
            }
        }
    }
};

// Releases a COM object at the end of its scope.
template <typename T>
struct Held {
    // Owns one reference. A copy of a filled Held would release the same object twice, and put()
    // does not release what is held already, so each Held is filled once.
    T* object = nullptr;
    ~Held() {
        if (object != nullptr) object->Release();
    }
    T** put() { return &object; }
    T* operator->() const { return object; }
};

// Sets up COM on the first call and keeps that answer. RPC_E_CHANGED_MODE means the thread already
// runs COM in the other mode, which serves as well.
bool comReady() {
    static const bool ready = [] {
        const HRESULT result = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return ready;
}

// Writes the picture as a PNG at path. On every return the objects are released in reverse order,
// frame first and factory last, so the stream lets go of the file before the caller moves or
// deletes it.
bool encode(const WidePath& path, const RowSource& source) {
    if (!comReady()) return false;
    const UINT width = static_cast<UINT>(SCREEN_WIDTH * source.scale);
    const UINT height = static_cast<UINT>(SCREEN_HEIGHT * source.scale);
    Held<IWICImagingFactory> factory;
    Held<IWICStream> stream;
    Held<IWICBitmapEncoder> encoder;
    Held<IWICBitmapFrameEncode> frame;
    // The chain stops at the first failure, so no call goes through a pointer that an earlier step
    // did not fill.
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(factory.put()))) ||
        FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromFilename(path.text, GENERIC_WRITE)) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
        FAILED(encoder->Initialize(stream.object, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.put(), nullptr)) ||
        FAILED(frame->Initialize(nullptr)) || FAILED(frame->SetSize(width, height)))
        return false;
    // SetPixelFormat may put another format into the variable and still succeed. The rows are laid
    // out as 24-bit blue, green, red only, so anything else is refused.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (FAILED(frame->SetPixelFormat(&format)) ||
        !::IsEqualGUID(format, GUID_WICPixelFormat24bppBGR))
        return false;
    for (UINT y = 0; y < height; ++y) {
        source.fill(static_cast<int>(y));
        // One line at a time, without padding: at scale 2 a line is 640 * 3 = 1920 bytes, both as
        // stride and as buffer size.
        if (FAILED(frame->WritePixels(1, width * 3, width * 3, row))) return false;
    }
    // The frame has to be committed before the encoder, which then finishes the file.
    return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

// Encodes to a UTF-8 path and deletes what a failed encode left, so no half-written PNG stays
// behind.
bool writeFile(const char* path, const RowSource& source) {
    WidePath wide;
    if (!gameFilePath(path, wide)) return false;
    if (encode(wide, source)) return true;
    ::DeleteFileW(wide.text);
    return false;
}

// dir\zalt-YYYY-MM-DD-HHMMSS.png, or with -2 .. -9 when that is taken. The
// picture is written whole under a name of its own first and then moved to
// its dated name, which never goes over another file: whoever sees the dated
// name sees the whole picture.
bool writeNamed(const std::string& dir, const RowSource& source, char* path, std::size_t size) {
    LARGE_INTEGER tick{};
    ::QueryPerformanceCounter(&tick);
    // The process number and the counter keep drafts apart, and the draft lies in the target
    // folder, so the later move is a mere rename.
    char draft[SHOT_PATH_LIMIT];
    const int drafted =
        std::snprintf(draft, sizeof draft, "%s\\.zalt-shot-%lu-%llx.new", dir.c_str(),
                      ::GetCurrentProcessId(), static_cast<unsigned long long>(tick.QuadPart));
    WidePath wideDraft;
    // snprintf returns the length it needed, so a result of sizeof draft or more means the name
    // was cut.
    if (drafted <= 0 || static_cast<std::size_t>(drafted) >= sizeof draft ||
        !gameFilePath(draft, wideDraft) || !writeFile(draft, source))
        return false;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    // The time is taken once, so all attempts share one date and differ only in their number.
    const CalendarTime at{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
    for (int attempt = 1; attempt <= SHOT_NAME_TRIES; ++attempt) {
        WidePath wide;
        // Each attempt writes its name into the caller's path; after a success it holds the name
        // the picture got.
        if (!screenshotPath(dir.c_str(), '\\', at, attempt, path, size) ||
            !gameFilePath(path, wide))
            break;
        if (::MoveFileExW(wideDraft.text, wide.text, MOVEFILE_WRITE_THROUGH) != 0) return true;
        const DWORD error = ::GetLastError();
        // Only a taken name is worth another number; any other error ends the loop, and the draft
        // is deleted.
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    ::DeleteFileW(wideDraft.text);
    return false;
}

// The folder in UTF-8, or an empty string on failure. The buffer from Windows is freed in both
// cases, as CoTaskMemFree accepts null.
std::string knownFolder(REFKNOWNFOLDERID id) {
    PWSTR known = nullptr;
    std::string folder;
    if (::SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &known) == S_OK) folder = narrow(known);
    ::CoTaskMemFree(known);
    return folder;
}

}  // namespace

bool writeFramePng(const char* path, const std::uint32_t* frame, int scale) {
    // Scale 0 would divide by zero in fill, and one above SHOT_SCALE_MAX would run past the end of
    // row.
    if (scale < 1 || scale > SHOT_SCALE_MAX) return false;
    return writeFile(path, RowSource{frame, nullptr, scale});
}

bool writeRgbPng(const char* path, const std::uint8_t* rgb) {
    return writeFile(path, RowSource{nullptr, rgb, 1});
}

bool picturesDirectory(char* out, std::size_t size) {
    const std::string folder = knownFolder(FOLDERID_Pictures);
    // A folder of exactly size bytes is refused too, as the copy needs one more for the closing
    // zero.
    if (folder.empty() || folder.size() >= size) return false;
    std::memcpy(out, folder.c_str(), folder.size() + 1);
    return true;
}

namespace {

// Into Pictures\Zalt, else into the player's folder.
struct ShotPlaces {
    RowSource source;

    static bool picturesFolder(char* dir, std::size_t size) {
        // The 8 bytes held back leave room for the 5 of the name appended next. size must be above
        // 8, as the subtraction is unsigned.
        if (!picturesDirectory(dir, size - 8)) return false;
        std::strcat(dir, "\\Zalt");
        return makeFolders(dir);
    }
    static bool fallbackFolder(char* dir, std::size_t size) {
        if (playerFolder().empty()) return false;
        std::snprintf(dir, size, "%s", playerFolder().c_str());
        return makeFolders(dir);
    }
    bool write(const char* dir, char* path, std::size_t size) const {
        return writeNamed(dir, source, path, size);
    }
    static void show(const char* path, char* shown, std::size_t size) {
        shownScreenshotPath(path, nullptr, shown, size);
    }
    static void sayWhyNot(char* shown, std::size_t size) {
        std::snprintf(shown, size, "Windows error %lu", ::GetLastError());
    }
};

}  // namespace

bool saveScreenshot(const std::uint32_t* frame, int scale, char* shown, std::size_t size) {
    // This way does not pass writeFramePng's range check, so shotScale has to give a scale that
    // fits row.
    ShotPlaces places{RowSource{frame, nullptr, shotScale(scale)}};
    return saveShotInOrder(places, shown, size);
}

}  // namespace zalt::host
