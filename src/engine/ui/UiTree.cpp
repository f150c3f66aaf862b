/*
 * Turns slash-separated names into live interface nodes and reads back where they stand on the
 * screen. Find, the list of shown nodes and the dump start from Roots, so the active scene's roots
 * come before the persistent ones, and roots already marked for destruction are passed over. Shown
 * and Dump then walk down from the roots that carry a Canvas and measure everything below with
 * that one canvas. Nothing is cached: a call looks the tree up anew.
 */
#include "engine/ui/UiTree.h"

#include <cmath>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

bool AnswersTap(const GameObject& go) {
    const auto* button = go.GetComponent<Button>();
    return button != nullptr && button->isActiveAndEnabled() && button->IsInteractable();
}

void DumpNode(const Transform* node, const Canvas& canvas, int depth, std::ostringstream& out) {
    const GameObject* go = node->gameObject();
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << go->name();
    if (!go->activeSelf()) {
        out << " (hidden)\n";
        return;
    }
    if (const auto* rect = dynamic_cast<const RectTransform*>(node)) {
        const Rect r = canvas.ScreenRectOf(*rect);
        // Each number is rounded on its own, halves away from zero, so 10.5 prints as 11 and -10.5
        // as -11.
        out << " [" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
            << std::lround(r.height) << "]";
    }
    if (const auto* text = go->GetComponent<Text>()) out << " text \"" << text->text() << "\"";
    if (go->GetComponent<Button>() != nullptr) out << " button";
    if (go->GetComponent<RawImage>() != nullptr)
        out << " picture";
    else if (go->GetComponent<Image>() != nullptr)
        out << " image";
    out << "\n";
    for (int i = 0; i < node->childCount(); ++i) DumpNode(node->GetChild(i), canvas, depth + 1, out);
}

// Depth-first walk: a node is added before its children, and an inactive one ends the walk for its
// whole branch. The caller builds the path, so the root's name can be shortened while child names
// go in as they stand.
void CollectShown(const Transform* node, const Canvas& canvas, const std::string& path,
                  std::vector<UiTree::ShownNode>& out) {
    const GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    // Objects inside the interface that are not laid out on it (a piece in a tray slot) have no
    // rectangle of their own there.
    if (const auto* rect = dynamic_cast<const RectTransform*>(node)) {
        UiTree::ShownNode shown;
        shown.path = path;
        shown.screen = canvas.ScreenRectOf(*rect);
        if (const auto* text = go->GetComponent<Text>()) shown.text = text->text();
        shown.button = AnswersTap(*go);
        out.push_back(std::move(shown));
    }
    // This runs for a node without a rectangle too, so laid-out nodes below it are still listed.
    for (int i = 0; i < node->childCount(); ++i) {
        const Transform* child = node->GetChild(i);
        CollectShown(child, canvas, path + "/" + child->gameObject()->name(), out);
    }
}

}  // namespace

std::vector<GameObject*> UiTree::Roots() {
    std::vector<GameObject*> roots = SceneManager::GetActiveScene().GetRootGameObjects();
    for (GameObject* go : SceneManager::GetPersistentScene().GetRootGameObjects()) roots.push_back(go);
    return roots;
}

std::string UiTree::PathName(const GameObject& node) {
    const std::string& name = node.name();
    // The size must be strictly greater, so a node named just "(Clone)" keeps its name rather than
    // becoming empty. "TestDialog(Clone)" has 17 characters and loses the last 7.
    if (name.size() > kCloneSuffix.size() && name.ends_with(kCloneSuffix))
        return name.substr(0, name.size() - kCloneSuffix.size());
    return name;
}

GameObject* UiTree::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Roots()) {
        const bool named = root->name() == rootName || PathName(*root) == rootName;
        if (!named || root->destroyRequested()) continue;
        if (slash == std::string_view::npos) return root;
        // When this root lacks the rest of the path the loop goes on, since another root may bear
        // the same name.
        if (Transform* found = root->transform()->Find(path.substr(slash + 1))) return found->gameObject();
    }
    return nullptr;
}

bool UiTree::IsShown(std::string_view path) {
    const GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
}

std::optional<Vector2> UiTree::ScreenPoint(const GameObject& node, Vector2 at) {
    Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const RectTransform*>(node.transform());
    const auto* canvas = node.GetComponentInParent<Canvas>(true);
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    const Rect r = rect->rect();
    // The fractions are applied in the node's own space and the result is then transformed, so its
    // scale and rotation count. With r.x = -50 and a width of 200, at.x = 0.5 gives -50 + 200 *
    // 0.5 = 50. Fractions outside 0..1 are not clamped and land outside the rectangle.
    return canvas->WorldToScreen(rect->TransformPoint({r.x + r.width * at.x, r.y + r.height * at.y, 0}));
}

std::optional<Rect> UiTree::ScreenRect(const GameObject& node) {
    Canvas::ForceUpdateCanvases();
    const auto* rect = dynamic_cast<const RectTransform*>(node.transform());
    const auto* canvas = node.GetComponentInParent<Canvas>(true);
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    return canvas->ScreenRectOf(*rect);
}

std::vector<UiTree::ShownNode> UiTree::Shown() {
    Canvas::ForceUpdateCanvases();
    std::vector<ShownNode> nodes;
    for (GameObject* root : Roots()) {
        const auto* canvas = root->GetComponent<Canvas>();
        if (canvas == nullptr || root->destroyRequested()) continue;
        CollectShown(root->transform(), *canvas, PathName(*root), nodes);
    }
    return nodes;
}

std::string UiTree::Dump() {
    std::ostringstream out;
    for (GameObject* root : Roots()) {
        const auto* canvas = root->GetComponent<Canvas>();
        if (canvas == nullptr || root->destroyRequested()) continue;
        DumpNode(root->transform(), *canvas, 0, out);
    }
    return out.str();
}

}  // namespace engine::ui
