#pragma once
// A small scene that shows the engine's drawing and input at work until the real screens exist:
// a generated picture cut into a few real piece shapes (textured meshes), a turned and scaled
// child, texts, and a firework. Drag a piece with the pointer (it glows while held), turn the
// wheel to zoom, tap anywhere for a firework.
namespace jigsaw {

class DemoScene {
public:
    /// Builds the scene's objects into the scene being loaded.
    static void Build();
};

}  // namespace jigsaw
