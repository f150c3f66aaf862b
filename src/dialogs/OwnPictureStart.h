#pragma once
// The ways a picture of the player's own starts a puzzle: brought in from a file (dropped on the
// window, chosen in the browser, named on the command line), then the difficulty dialog as for a
// catalogue picture, or straight into the puzzle with a cut chosen beforehand. A file that cannot
// be brought in is refused with a message on screen.
#include <string>

#include "pictures/PictureImport.h"

namespace jigsaw {

class OwnPictureStart {
public:
    /// Brings `file` in and opens the difficulty dialog for it; false (and the reason on screen)
    /// when it cannot be brought in.
    static bool Open(const std::string& file);
    /// Opens the difficulty dialog for a picture brought in.
    static void Open(const ImportedPicture& picture);
    /// Starts the puzzle of a picture brought in at once with `size` x `size` pieces: its record
    /// is continued when it has that cut unfinished, otherwise started afresh.
    static void Play(const ImportedPicture& picture, int size, bool rotate);
    /// Shows why `file` could not be brought in: `error` with the file's folder left out.
    static void Refuse(const std::string& file, const std::string& error);
};

}  // namespace jigsaw
