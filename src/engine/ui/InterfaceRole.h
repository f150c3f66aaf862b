#pragma once
// The component role bits the interface sets on its own types (Component::roleBits), so that the
// canvas's walk over the tree finds groups, masks, graphics and nested canvases without casts.
#include <cstdint>

namespace engine::ui {

struct InterfaceRole {
    static constexpr std::uint8_t kGraphic = 1;
    static constexpr std::uint8_t kCanvasGroup = 2;
    static constexpr std::uint8_t kRectMask = 4;
    static constexpr std::uint8_t kCanvas = 8;
    static constexpr std::uint8_t kMeshEffect = 16;
    static constexpr std::uint8_t kRectTransform = 32;
    static constexpr std::uint8_t kLayoutGroup = 64;
    /// Takes part in layout passes: answers as an ILayoutElement or acts as an ILayoutController.
    static constexpr std::uint8_t kLayout = 128;
};

}  // namespace engine::ui
