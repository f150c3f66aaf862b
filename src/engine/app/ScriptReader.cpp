/*
 * Parses one script line into a command or a message saying why it cannot be read. LineReader cuts
 * off the comment, splits the rest into words, and lets the first word choose how the others are
 * checked. The results gather in a single command_, which Done hands out and Fail leaves behind in
 * favour of the message. The words are views into the caller's text, which must therefore outlive
 * the reader; nothing is carried from one line to the next.
 */
#include "engine/app/ScriptReader.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/input/KeyNames.h"

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// Larger counts than any script needs; they keep a typo from freezing a run for hours.
constexpr int kMaxFrames = 1'000'000;
constexpr float kMaxSeconds = 100'000.0f;
constexpr float kMaxCoordinate = 1'000'000.0f;
constexpr int kMaxWindowSide = 16384;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A '#' that begins a word begins the comment; one inside a word (a file name) does not.
std::string_view WithoutComment(std::string_view text) {
    // "drop a#b.png # logo" keeps "drop a#b.png ", since the first '#' follows a letter and the
    // second a space.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && (i == 0 || IsSpace(text[i - 1]))) return text.substr(0, i);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Runs of white space yield no empty words, so callers can check the form of a command by counting
// words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The whole word must be used up, so "12px" is refused, and so is a leading '+', which from_chars
// does not take. It also reads "inf" and "nan", hence the isfinite test. `out` is untouched on
// failure.
bool ReadFloat(std::string_view word, float& out) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// "2.5" is refused because parsing stops at the point, and a value too large for int comes back as
// an error rather than wrapping.
bool ReadInt(std::string_view word, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// This decides between a coordinate and a node path, so a node whose path reads as a number, such
// as "12", is taken as a coordinate.
bool IsNumber(std::string_view word) {
    float ignored = 0;
    return ReadFloat(word, ignored);
}

// What one command line says, or why it cannot be read.
class LineReader {
public:
    LineReader(std::string_view text, int number) : text_(WithoutComment(text)), words_(Words(text_)) {
        command_.line = number;
    }

    ScriptReader::Line Read() {
        // Neither a command nor an error: the player skips such a line but still counts it.
        if (words_.empty()) return {};
        const std::string_view name = words_[0];
        const size_t args = words_.size() - 1;
        if (name == "tap") {
            command_.kind = Kind::Tap;
            // One word that is not a number is a path. "tap 5" falls through to Point, which wants
            // two coordinates and answers with the usage.
            if (args == 1 && !IsNumber(words_[1])) {
                command_.node = words_[1];
                return Done();
            }
            return Point(Kind::Tap, "tap X Y or tap PATH");
        }
        if (name == "press") return Point(Kind::Press, "press X Y");
        if (name == "move") return Point(Kind::Move, "move X Y");
        if (name == "release") return Point(Kind::Release, "release X Y");
        if (name == "rightclick") return Point(Kind::RightClick, "rightclick X Y");
        if (name == "drag") return Drag();
        if (name == "wheel") {
            command_.kind = Kind::Wheel;
            // The count is tested first, so that words_[3] exists when it is read.
            if (args != 3 || !Coordinates(1, command_.at) || !ReadFloat(words_[3], command_.amount))
                return Fail("wheel X Y DY");
            return Done();
        }
        if (name == "key") {
            command_.kind = Kind::Key;
            if (args != 1) return Fail("key NAME");
            const auto key = KeyNames::FromName(words_[1]);
            if (!key) return Fail("no key is called " + std::string(words_[1]));
            command_.key = *key;
            return Done();
        }
        if (name == "pinch") return Pinch();
        if (name == "drop") return File(Kind::Drop, "drop FILE");
        if (name == "screenshot") return File(Kind::Screenshot, "screenshot FILE");
        if (name == "state") return File(Kind::State, "state FILE");
        if (name == "wait") return Wait();
        if (name == "waitfor") {
            command_.kind = Kind::WaitFor;
            if (args < 1 || args > 2) return Fail("waitfor PATH [MAXFRAMES]");
            command_.node = words_[1];
            // The default is set first and replaced only when a second argument is given.
            command_.frames = ScriptReader::kDefaultWaitForFrames;
            if (args == 2 && !Frames(words_[2], command_.frames)) return Fail("waitfor PATH [MAXFRAMES]");
            return Done();
        }
        if (name == "resize") {
            command_.kind = Kind::Resize;
            if (args != 2 || !Side(words_[1], command_.width) || !Side(words_[2], command_.height))
                return Fail("resize W H, each from 1 to " + std::to_string(kMaxWindowSide));
            return Done();
        }
        if (name == "quit") {
            command_.kind = Kind::Quit;
            if (args != 0) return Fail("quit takes nothing after it");
            return Done();
        }
        return Fail("unknown command " + std::string(name));
    }

private:
    ScriptReader::Line Done() { return {command_, {}}; }
    ScriptReader::Line Fail(std::string why) { return {std::nullopt, std::move(why)}; }

    bool Coordinate(std::string_view word, float& out) const {
        return ReadFloat(word, out) && std::abs(out) <= kMaxCoordinate;
    }
    bool Coordinates(size_t first, Vector2& out) const {
        // The bounds test comes first, so callers may ask for a pair beyond the end of a short
        // line and simply get false.
        return first + 1 < words_.size() && Coordinate(words_[first], out.x) &&
               Coordinate(words_[first + 1], out.y);
    }
    // The lower limit of 1 matters to the player, which divides by this count when it spaces out
    // moves. `out` may hold a refused value, but the caller then fails the whole line.
    static bool Frames(std::string_view word, int& out) {
        return ReadInt(word, out) && out >= 1 && out <= kMaxFrames;
    }
    static bool Side(std::string_view word, int& out) {
        return ReadInt(word, out) && out >= 1 && out <= kMaxWindowSide;
    }

    ScriptReader::Line Point(Kind kind, std::string_view usage) {
        command_.kind = kind;
        if (words_.size() != 3 || !Coordinates(1, command_.at)) return Fail(std::string(usage));
        return Done();
    }

    ScriptReader::Line Drag() {
        command_.kind = Kind::Drag;
        command_.frames = ScriptReader::kDefaultMoveFrames;
        const std::string usage = "drag X1 Y1 X2 Y2 [FRAMES] or drag PATH X2 Y2 [FRAMES]";
        size_t next = 0;
        // The first argument settles the form, and with it where the optional frame count sits. In
        // "drag Bag 300 200 20" the target is words 2 and 3, so `next` is 4 and the count is 20;
        // with two starting coordinates it would be word 5.
        if (words_.size() >= 2 && !IsNumber(words_[1])) {
            command_.node = words_[1];
            if (!Coordinates(2, command_.to)) return Fail(usage);
            next = 4;
        } else {
            if (!Coordinates(1, command_.at) || !Coordinates(3, command_.to)) return Fail(usage);
            next = 5;
        }
        // One word past the coordinates is the frame count; anything after that is refused.
        if (words_.size() > next + 1) return Fail(usage);
        if (words_.size() == next + 1 && !Frames(words_[next], command_.frames)) return Fail(usage);
        return Done();
    }

    ScriptReader::Line Pinch() {
        command_.kind = Kind::Pinch;
        command_.frames = ScriptReader::kDefaultMoveFrames;
        const std::string usage = "pinch X Y FACTOR [FRAMES], FACTOR above 0";
        // A factor of 0 or less would bring the fingers together or swap their sides, so it must
        // be positive, and 100 is the most allowed.
        if (words_.size() < 4 || words_.size() > 5 || !Coordinates(1, command_.at) ||
            !ReadFloat(words_[3], command_.amount) || command_.amount <= 0 || command_.amount > 100)
            return Fail(usage);
        if (words_.size() == 5 && !Frames(words_[4], command_.frames)) return Fail(usage);
        return Done();
    }

    ScriptReader::Line Wait() {
        const std::string usage = "wait N (frames) or wait 1.5s";
        if (words_.size() != 2) return Fail(usage);
        std::string_view amount = words_[1];
        // The suffix alone picks the unit: "wait 2" is two frames and "wait 2s" two seconds. A
        // bare "s" leaves an empty number, which ReadFloat refuses.
        if (amount.ends_with('s')) {
            command_.kind = Kind::WaitSeconds;
            amount.remove_suffix(1);
            if (!ReadFloat(amount, command_.amount) || command_.amount <= 0 || command_.amount > kMaxSeconds)
                return Fail(usage);
            return Done();
        }
        command_.kind = Kind::WaitFrames;
        if (!Frames(amount, command_.frames)) return Fail(usage);
        return Done();
    }

    // The file is the rest of the line, so that a name may hold spaces.
    ScriptReader::Line File(Kind kind, std::string_view usage) {
        command_.kind = kind;
        // The inner Trim puts the command word at position 0, so cutting its length leaves the
        // name. "  drop my pic.png  # x" gives "my pic.png", with the inner space kept.
        const std::string_view rest = Trim(Trim(text_).substr(words_[0].size()));
        if (rest.empty()) return Fail(std::string(usage));
        command_.file = rest;
        return Done();
    }

    // Declared before words_ because members are initialised in this order and words_ is built
    // from text_.
    std::string_view text_;
    std::vector<std::string_view> words_;
    ScriptCommand command_;
};

}  // namespace

ScriptReader::Line ScriptReader::Read(std::string_view text, int number) {
    return LineReader(text, number).Read();
}

}  // namespace engine
