#pragma once
// A small JSON form in which content writes an effect chain for a VeltoTransformEffect, so that an
// animation reads as what it does:
//
//   {"loop": "None", "playOnFirstFrame": false, "effects": [
//     {"kind": "scale", "id": 1, "time": 0.5, "from": [0, 0, 1], "to": [1, 1, 1], "ease": "OutBack"},
//     {"kind": "color", "id": 1, "withPrevious": true, "time": 0.3, "target": "Glow",
//      "from": [1, 1, 1, 0], "to": [1, 1, 1, 1]},
//     {"kind": "rotation", "id": 2, "time": 0.6, "from": [0, 0, -6], "to": [0, 0, 6],
//      "curve": [[0, 0.5], [0.25, 1], [0.75, 0], [1, 0.5]]},
//     {"kind": "wait", "id": 3, "time": 0.4},
//     {"kind": "move", "id": 4, "time": 1, "path": "Path"}]}
//
// Kinds: move, rotation, scale, wait, color. Per effect: "id", "time" (seconds, default 1), "name",
// "withPrevious" (starts with the effect before it), "target" (a child path from the player's
// object; the player's target when absent), "from"/"to" (vectors; colours as r, g, b, a),
// "ease" (a standard ease name) or "curve" (keys [time, value]) for the value curve of every axis,
// "axes" (the driven ones, e.g. "xy"; colours "rgba"), "speed" (keys: the speed curve, which is
// then used), "path" (a child with a BezierSpline: a move along it), "colorTarget" (Graphic,
// Shadow, MeshMat, WorldText or Sprite; default Graphic), "optimal" (rotation: shortest turn).
// Player: "loop" (None, Loop, Ping_Pang), "playOnFirstFrame", "playWhenEnabled",
// "invertedByAutoPlay", "invertedABEvent", "elements" (kind names taking part; all when absent).
#include <string>
#include <string_view>

#include "services/VeltoTransformEffect.h"

namespace jigsaw {

class EffectChainJson {
public:
    /// Replaces `player`'s settings and effects with the chain in `json`. Answers false, leaving
    /// the player as it was, when the text is not such a chain; `error` then says why.
    static bool Load(VeltoTransformEffect& player, std::string_view json, std::string* error = nullptr);
};

}  // namespace jigsaw
