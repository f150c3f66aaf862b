// Contact sheets for reviewing the media at a glance: one PNG per picture category with every
// picture as a labelled thumbnail, one of the whole catalogue at once (to spot a scene met again
// in another category) and one with every icon and table skin.
// Usage: jigsaw-contact-sheets --assets DIR --out DIR
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pixels. Each tile takes a square cell with a kLabel strip under it and kGap between neighbours;
// kTitle is the band at the top of the sheet.
constexpr int kThumb = 240, kGap = 16, kLabel = 30, kTitle = 64;
// If a font is not at its path, TTF_OpenFont gives null and DrawText does nothing, so the sheet is
// still written, without that text.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A null image stands for a picture that could not be loaded. The struct has no destructor:
// WriteSheet frees the image.
struct Tile {
    SDL_Surface* image;  // owned
    std::string label;
};

// Draws at the text's natural size with no wrapping, so a long label can run under the next tile;
// the blit cuts it at the sheet's edge.
void DrawText(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, SDL_Color color) {
    if (!font || text.empty()) return;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!s) return;
    SDL_Rect dst{x, y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, sheet, &dst);
    SDL_FreeSurface(s);
}

// Lays the tiles out in a grid under a title and writes the sheet; frees the tiles.
bool WriteSheet(const std::string& title, std::vector<Tile>& tiles, int columns, int cell,
                const fs::path& file, SDL_Color background) {
    // Rounds up so that a part-filled last row counts: 13 tiles in 6 columns give (13 + 5) / 6 = 3
    // rows.
    int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    // For those 3 rows with a cell of 240, w is 16 + 6 * 256 = 1552 and h is 64 + 3 * 286 + 16 =
    // 938.
    int w = kGap + columns * (cell + kGap), h = kTitle + rows * (cell + kLabel + kGap) + kGap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, background.r, background.g, background.b, 255));
    TTF_Font* bold = TTF_OpenFont(kBoldFont, 34);
    TTF_Font* font = TTF_OpenFont(kFont, 17);
    DrawText(sheet, bold, title, kGap, 12, {60, 44, 40, 255});
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Fills row by row: with 6 columns, tile 8 is column 2 of row 1, so with a cell of 240 x
        // is 16 + 2 * 256 = 528 and y is 64 + 286 = 350.
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        int x = kGap + col * (cell + kGap), y = kTitle + row * (cell + kLabel + kGap);
        if (tiles[i].image) {
            // Blending lets the background show through the transparent parts of icons. The scaled
            // blit below stretches each picture to a square, whatever its proportions.
            SDL_SetSurfaceBlendMode(tiles[i].image, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{x, y, cell, cell};
            SDL_BlitScaled(tiles[i].image, nullptr, sheet, &dst);
            SDL_FreeSurface(tiles[i].image);
        } else {
            // A magenta square marks a missing picture and keeps its slot, so its label still
            // shows which one it was.
            SDL_Rect missing{x, y, cell, cell};
            SDL_FillRect(sheet, &missing, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
        }
        DrawText(sheet, font, tiles[i].label, x + 2, y + cell + 4, {70, 60, 56, 255});
    }
    if (font) TTF_CloseFont(font);
    if (bold) TTF_CloseFont(bold);
    fs::create_directories(file.parent_path());
    bool ok = IMG_SavePNG(sheet, file.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    // The images were freed in the loop, so the tiles now hold dead pointers and must go. Callers
    // that need the count have to read it before the call.
    tiles.clear();
    return ok;
}

// Four copies of a table texture side by side, so that a seam would show in the middle.
SDL_Surface* TiledTwice(SDL_Surface* texture) {
    // Takes over the texture: it is freed below even if the new surface could not be made, so the
    // caller must not use it again. Null passes through and ends up as a magenta tile.
    if (!texture) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, texture->w * 2, texture->h * 2, 32, SDL_PIXELFORMAT_RGBA32);
    // k counts through a 2 by 2 grid, k % 2 being the column and k / 2 the row: k = 3 lands at (w,
    // h). If out is null the loop is skipped and null is returned.
    for (int k = 0; out && k < 4; ++k) {
        SDL_Rect dst{(k % 2) * texture->w, (k / 2) * texture->h, texture->w, texture->h};
        SDL_BlitSurface(texture, nullptr, out, &dst);
    }
    SDL_FreeSurface(texture);
    return out;
}

// Draws the vector image at the requested size instead of scaling a bitmap. A file that can't be
// opened gives null, which the caller counts as a failure.
SDL_Surface* LoadSvg(const fs::path& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    return rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
}

}  // namespace

// A missing picture is counted and the run goes on, so one pass shows everything that is absent;
// the exit code is then 1. Only bad arguments (2) or an unreadable catalogue (1) stop it early.
int main(int argc, char** argv) {
    fs::path assets, out;
    // Reads the words in pairs. An unknown name is skipped with its value, and a last word without
    // a partner is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--assets")
            assets = argv[i + 1];
        else if (arg == "--out")
            out = argv[i + 1];
    }
    if (assets.empty() || out.empty()) {
        std::fprintf(stderr, "usage: %s --assets DIR --out DIR\n", argv[0]);
        return 2;
    }
    // No SDL subsystem is started, as the sheets are composed on surfaces in memory and need no
    // window.
    SDL_Init(0);
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    TTF_Init();
    int failures = 0;

    std::ifstream in(assets / "catalogue.json");
    // With exceptions turned off, bad JSON gives a discarded value; a file that could not be
    // opened reads as empty and ends the same way.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
        std::fprintf(stderr, "cannot read %s\n", (assets / "catalogue.json").c_str());
        return 1;
    }
    std::vector<Tile> everything;
    for (const auto& cat : doc["categories"]) {
        std::vector<Tile> tiles;
        std::string name = cat["name"];
        for (const auto& pic : cat["pictures"]) {
            char label[64];
            std::snprintf(label, sizeof label, "%s %02d", name.c_str(), pic["id"].get<int>());
            SDL_Surface* img = IMG_Load((assets / pic["thumbnail"].get<std::string>()).string().c_str());
            if (!img) ++failures;
            tiles.push_back({img, label});
            // The sheet of this category frees its own images, so the overall sheet needs a
            // separate copy. Sharing the pointer would free it twice.
            everything.push_back({img ? SDL_DuplicateSurface(img) : nullptr, label});
        }
        // Built before WriteSheet, which empties tiles and would leave a count of 0.
        std::string title = name + " (" + std::to_string(tiles.size()) + " pictures, value " +
                            std::to_string(cat["value"].get<int>()) + ")";
        if (!WriteSheet(title, tiles, 6, kThumb, out / (name + ".png"), {246, 240, 232, 255})) ++failures;
    }
    std::string overview = "The whole catalogue (" + std::to_string(everything.size()) + " pictures)";
    if (!WriteSheet(overview, everything, 16, 120, out / "Catalogue.png", {246, 240, 232, 255})) ++failures;

    std::vector<Tile> tiles;
    std::ifstream skinsIn(assets / "skins.json");
    nlohmann::json skins = nlohmann::json::parse(skinsIn, nullptr, false);
    // Unlike the catalogue, a bad skins file counts as one failure and the icons are still drawn.
    if (skins.is_discarded() || !skins.contains("skins"))
        ++failures;
    else
        for (const auto& skin : skins["skins"]) {
            std::string name = skin["name"];
            SDL_Surface* texture = IMG_Load((assets / skin["texture"].get<std::string>()).string().c_str());
            SDL_Surface* icon = IMG_Load((assets / skin["icon"].get<std::string>()).string().c_str());
            if (!texture || !icon) ++failures;
            // TiledTwice frees the texture, while the icon goes into its tile as it is; either way
            // WriteSheet frees what the tile holds.
            tiles.push_back({TiledTwice(texture), name + " x4"});
            tiles.push_back({icon, name + " icon"});
        }
    std::vector<fs::path> icons;
    if (fs::is_directory(assets / "icons"))
        for (const auto& e : fs::directory_iterator(assets / "icons"))
            if (e.path().extension() == ".svg") icons.push_back(e.path());
    // directory_iterator promises no order, so sorting keeps the icons in the same places from run
    // to run.
    std::sort(icons.begin(), icons.end());
    for (const auto& icon : icons) {
        // 160 is also the cell size of the sheet below, so the icons are not scaled a second time.
        SDL_Surface* img = LoadSvg(icon, 160);
        if (!img) ++failures;
        tiles.push_back({img, icon.stem().string()});
    }
    if (!WriteSheet("Icons and table skins", tiles, 8, 160, out / "Icons-and-skins.png",
                    {236, 230, 222, 255}))
        ++failures;
    std::printf("contact sheets written to %s%s\n", out.c_str(), failures ? " (with missing items)" : "");
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
