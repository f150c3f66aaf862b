/*
 * Turns rich text into one RGBA image in three passes: it breaks the parsed runs into lines of
 * segments, measures the lines, then renders each segment with SDL_ttf and blends it into place.
 * Font handles are opened on first use and cached by size, weight and outline until the rasteriser
 * is destroyed. Layout uses the fonts without outline; the outline only adds a margin around the
 * finished image.
 */
#include "engine/backend/SdlTextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/backend/SdlImageDecoder.h"
#include "engine/core/Debug.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

// A piece of one line in a single style. It points into the list of runs in Render, which must
// stay unchanged while segments exist.
struct Segment {
    std::string text;
    const TextRun* run;
    int width = 0;
};

// Segments from left to right. The ascent is the largest among their fonts and places the shared
// baseline; the height is the distance to the next line's top, with line spacing applied.
struct Line {
    std::vector<Segment> segments;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// Straight-alpha "over": SDL's own blit would darken anti-aliased edges on a transparent target.
void Compose(Image& target, const Image& source, int left, int top) {
    // Colours are weighted by alpha and divided by the resulting alpha, so over a fully
    // transparent pixel the source colour stays as it is. Alpha 128 over alpha 128 gives about
    // 0.502 + 0.502 * 0.498 = 0.752, stored as 192. Skipping source alpha 0 also keeps the divisor
    // above zero.
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const Color32 s = source.At(x, y);
            if (s.a == 0) continue;
            const Color32 d = target.At(left + x, top + y);
            const float sa = s.a / 255.0f;
            const float da = d.a / 255.0f;
            const float oa = sa + da * (1 - sa);
            auto channel = [&](std::uint8_t sc, std::uint8_t dc) {
                return static_cast<std::uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
            };
            target.Set(left + x, top + y,
                       {channel(s.r, d.r), channel(s.g, d.g), channel(s.b, d.b),
                        static_cast<std::uint8_t>(std::lround(oa * 255))});
        }
    }
}

// Width in pixels; a missing font, empty text or an SDL_ttf error counts as 0.
int Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Words with their trailing spaces, so that greedy wrapping can break after any of them.
std::vector<std::string> Words(const std::string& text) {
    // "a  b c" gives "a  ", "b " and "c". Leading spaces form a word of their own, and joining the
    // words gives back the text unchanged.
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
        if (end == std::string::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

SdlTextRasterizer::SdlTextRasterizer(std::string fontDirectory)
    : regularPath_(fontDirectory + "/DejaVuSans.ttf"), boldPath_(fontDirectory + "/DejaVuSans-Bold.ttf") {
    TTF_Init();  // counted: every rasteriser balances it with TTF_Quit
    // Without a bold file, bold text is drawn with the regular one.
    if (!std::filesystem::exists(boldPath_)) boldPath_ = regularPath_;
}

SdlTextRasterizer::~SdlTextRasterizer() {
    // Fonts must be closed before TTF_Quit shuts the library down. Failed opens are cached as null
    // and skipped.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

// The first directory holding the regular font wins. If none does, the first candidate is returned
// all the same, and ready() is then false for it.
std::string SdlTextRasterizer::DefaultFontDirectory() {
    for (const char* dir :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"}) {
        if (std::filesystem::exists(std::string(dir) + "/DejaVuSans.ttf")) return dir;
    }
    return "/usr/share/fonts/truetype/dejavu";
}

bool SdlTextRasterizer::ready() const {
    return std::filesystem::exists(regularPath_);
}

// The outline is a setting of the handle itself, so it is part of the key: changing it on a shared
// handle would alter the measuring and the fill as well. A failed open is cached too, which logs
// the error once per key; callers must expect null. The cache owns the handles.
TTF_Font* SdlTextRasterizer::Font(int size, bool bold, int outline) {
    const auto key = std::make_tuple(size, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
    if (!font) {
        Debug::LogError(std::string("cannot open font: ") + TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    fonts_[key] = font;
    return font;
}

Image SdlTextRasterizer::Render(std::string_view text, const TextStyle& style) {
    const std::vector<TextRun> runs = RichText::Parse(text, std::max(1, style.fontSize), style.bold);
    const int outline = std::max(0, style.outlineWidth);

    // Lay out lines: split runs at newlines, then wrap words greedily within wrapWidth.
    std::vector<Line> lines(1);
    auto addSegment = [&](const TextRun& run, std::string piece) {
        if (piece.empty()) return;
        TTF_Font* font = Font(run.fontSize, run.bold, 0);
        Line& line = lines.back();
        // Consecutive words of a run share a segment, and its whole text is measured again, so
        // that spacing between the words is counted as it will be drawn.
        if (!line.segments.empty() && line.segments.back().run == &run) {
            line.segments.back().text += piece;
        } else {
            line.segments.push_back({std::move(piece), &run, 0});
        }
        line.segments.back().width = Measure(font, line.segments.back().text);
    };
    auto lineWidth = [](const Line& line) {
        int w = 0;
        for (const Segment& s : line.segments) w += s.width;
        return w;
    };
    for (const TextRun& run : runs) {
        size_t start = 0;
        // Each newline opens a line, even with nothing on it: "a\n\nb" gives three lines, the
        // middle one without segments. A start equal to the size is valid for substr and yields an
        // empty part.
        while (start <= run.text.size()) {
            const size_t newline = run.text.find('\n', start);
            const std::string part =
                run.text.substr(start, newline == std::string::npos ? std::string::npos : newline - start);
            for (const std::string& word : Words(part)) {
                // A word is never moved off an empty line, so one wider than wrapWidth gets its
                // own line and sticks out. Its trailing spaces are left out of the test: at
                // wrapWidth 100 and a line of 80, a word of 20 stays and one of 21 moves down.
                if (style.wrapWidth > 0 && !lines.back().segments.empty()) {
                    const int wordWidth = Measure(Font(run.fontSize, run.bold, 0), TrimRight(word));
                    if (lineWidth(lines.back()) + wordWidth > style.wrapWidth) lines.emplace_back();
                }
                addSegment(run, word);
            }
            if (newline == std::string::npos) break;
            lines.emplace_back();
            start = newline + 1;
        }
    }

    // Line metrics: trailing spaces do not count towards alignment.
    int width = 0;
    int height = 0;
    for (Line& line : lines) {
        if (!line.segments.empty()) {
            Segment& last = line.segments.back();
            last.text = TrimRight(last.text);
            last.width = Measure(Font(last.run->fontSize, last.run->bold, 0), last.text);
        }
        int skip = 0;
        for (const Segment& s : line.segments) {
            TTF_Font* font = Font(s.run->fontSize, s.run->bold, 0);
            if (!font) continue;
            line.ascent = std::max(line.ascent, TTF_FontAscent(font));
            skip = std::max(skip, TTF_FontLineSkip(font));
        }
        // A blank line has no font of its own and takes its height from the base style, or from
        // the plain font size if that font did not open.
        if (line.segments.empty()) {
            TTF_Font* font = Font(std::max(1, style.fontSize), style.bold, 0);
            skip = font ? TTF_FontLineSkip(font) : style.fontSize;
        }
        line.height = static_cast<int>(std::lround(skip * style.lineSpacing));
        line.width = lineWidth(line);
        width = std::max(width, line.width);
        height += line.height;
    }
    // Nothing visible to draw: empty text, only blank lines, or no font to measure with.
    if (width == 0) return {};
    // The wrap width becomes the box to align in. With 200 and a line of 120, centred text starts
    // at 40 and right-aligned text at 80. An overlong word widens the box.
    if (style.wrapWidth > 0) width = std::max(width, style.wrapWidth);

    Image image(width + 2 * outline, height + 2 * outline);
    int lineTop = 0;
    for (const Line& line : lines) {
        int x = 0;
        if (style.alignment == TextAlignment::Center) x = (width - line.width) / 2;
        if (style.alignment == TextAlignment::Right) x = width - line.width;
        for (const Segment& s : line.segments) {
            TTF_Font* font = Font(s.run->fontSize, s.run->bold, 0);
            if (!font || s.text.empty()) continue;
            // Lowers smaller fonts to the common baseline: with a line ascent of 30 and a font
            // ascent of 20, the segment starts 10 pixels down.
            const int top = lineTop + line.ascent - TTF_FontAscent(font);
            const Color32 c = s.run->color.value_or(style.color);
            // The outline goes first so that the fill covers its inside. Its surface reaches the
            // outline's width beyond the glyphs on each side, which is why the fill is then placed
            // that many pixels further right and down.
            if (outline > 0) {
                const Color32 o = style.outlineColor;
                if (SDL_Surface* surface =
                        TTF_RenderUTF8_Blended(Font(s.run->fontSize, s.run->bold, outline), s.text.c_str(),
                                               SDL_Color{o.r, o.g, o.b, o.a})) {
                    Compose(image, SdlImageDecoder::FromSurface(surface), x, top);
                    SDL_FreeSurface(surface);
                }
            }
            if (SDL_Surface* surface =
                    TTF_RenderUTF8_Blended(font, s.text.c_str(), SDL_Color{c.r, c.g, c.b, c.a})) {
                Compose(image, SdlImageDecoder::FromSurface(surface), x + outline, top + outline);
                SDL_FreeSurface(surface);
            }
            // Advances by the width without outline, matching the layout, so outlines of
            // neighbouring segments may overlap.
            x += s.width;
        }
        lineTop += line.height;
    }
    return image;
}

}  // namespace engine
