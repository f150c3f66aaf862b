#pragma once
// Runs layout passes: sizes are gathered children first, then applied parents first, the
// horizontal axis before the vertical one (a width can change a wrapped text's height). Changes
// mark the outermost affected group; marked layouts are rebuilt once before drawing.
namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    /// Lays out `root`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    /// Asks for `rect`'s layout (from the outermost group around it) to be rebuilt before drawing.
    static void MarkLayoutForRebuild(RectTransform* rect);
    /// Picks up changed groups and rebuilds everything marked. The interface calls it each frame
    /// before drawing; anyone needing positions earlier may call it too.
    static void RebuildPending();
};

}  // namespace engine::ui
