/*
 * Turns a tree of interface objects into clipped, faded screen triangles, and keeps root canvases
 * in the screen modes sized to the screen. Render brings placement and pending layouts up to date,
 * has CollectGraphics walk the transforms into drawn_, then meshes, projects and batches each
 * entry. Visit and VisitCellsNear hand alpha, raycast blocking and the mask down the walk; they
 * read visitCamera_, so CollectGraphics must set it first. Enabled canvases are kept in one static
 * list, which ForceUpdateCanvases goes through whichever canvas is being drawn.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Built on first use, so the list exists before the first canvas registers, whatever the order of
// static initialisation.
std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// No first rectangle means no limit yet, so `b` comes back unchanged. Rectangles that do not meet
// give size zero rather than a negative one: x 0..10 against 20..30 makes x0 = 20 and x1 = 10, so
// width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The screen rectangle the vertices cover.
Rect Bounds2D(const std::vector<ScreenVertex>& vertices) {
    // Starting from a real vertex keeps the origin out of the bounds; it also means the list must
    // not be empty.
    Vector2 lo = vertices.front().position, hi = lo;
    for (const ScreenVertex& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

}  // namespace

// Takes over the settings only. The remembered placement and collected graphics stay with the
// original, and the copy joins the live list through its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Renderer(other),
      overrideSorting(other.overrideSorting),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      planeDistance_(other.planeDistance_) {}

// Covers a canvas destroyed while still listed, which would leave a dangling pointer. If OnDisable
// already removed it, the erased range is empty.
Canvas::~Canvas() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Live();
}

void Canvas::OnEnable() {
    // A canvas lives on an interface rectangle; a plain transform becomes one.
    if (dynamic_cast<RectTransform*>(transform()) == nullptr) gameObject()->AddComponent<RectTransform>();
    Renderer::OnEnable();
    Live().push_back(this);
    // No real screen has this size, so the next placement of a screen-mode root sets anchors,
    // pivot and size even if the screen is the one it last saw.
    placedScreen_ = {-1, -1};
    UpdatePlacement();
}

void Canvas::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Renderer::OnDisable();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // World space leaves the rectangle alone, so after a return to a screen mode its size has to
    // be applied again even on an unchanged screen.
    placedScreen_ = {-1, -1};
    UpdatePlacement();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = WeakRef<Camera>(camera);
    placedScreen_ = {-1, -1};
    UpdatePlacement();
}

// Takes effect only in ScreenSpaceCamera mode with a world camera set; otherwise UpdatePlacement
// uses the middle of the camera's clip range.
void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    placedScreen_ = {-1, -1};
    UpdatePlacement();
}

// The role bit replaces a dynamic_cast. A plain transform gives null, which callers have to check.
RectTransform* Canvas::rectTransform() const {
    Transform* t = transform();
    return (t->roleBits() & InterfaceRole::kRectTransform) != 0 ? static_cast<RectTransform*>(t) : nullptr;
}

// Looks only at the canvases above, not at whether this one is enabled. A disabled canvas above
// does not count, so switching off the outermost one makes the next one down a root with a
// placement of its own.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (const auto* canvas = t->gameObject()->GetComponent<Canvas>();
            canvas != nullptr && canvas->enabled()) {
            return false;
        }
    }
    return true;
}

// Goes on past the first canvas found, so the outermost enabled one wins; with none above, the
// answer is this canvas.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
            root = canvas;
        }
    }
    return root;
}

// A nested canvas answers with its root's camera, so the root's render mode decides. Null means
// that world x and y are taken as screen pixels, a case the conversions here handle separately.
const Camera* Canvas::EventCamera() const {
    if (!isRootCanvas()) {
        // The cast is needed because rootCanvas() is not const; nothing is changed through it.
        auto* self = const_cast<Canvas*>(this);
        Canvas* root = self->rootCanvas();
        return root != this ? root->EventCamera() : nullptr;
    }
    switch (renderMode_) {
        case RenderMode::ScreenSpaceCamera:
            // Without its camera, a camera canvas falls through and is treated as an overlay.
            if (Camera* camera = worldCamera_.get()) return camera;
            [[fallthrough]];
        case RenderMode::ScreenSpaceOverlay: {
            // An overlay is drawn by the camera drawn last, so that it covers everything.
            const auto& cameras = Camera::allCameras();
            return cameras.empty() ? nullptr : cameras.back();
        }
        case RenderMode::WorldSpace:
            if (Camera* camera = worldCamera_.get()) return camera;
            return Camera::main();
    }
    return nullptr;
}

void Canvas::UpdatePlacement() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) {
        // A nested canvas shares its root's factor, and a world-space root has 1, as its units are
        // not tied to pixels. In both cases the rectangle is left as the scene set it.
        scaleFactor_ = isRootCanvas() ? 1.0f : rootCanvas()->scaleFactor();
        return;
    }
    RectTransform* rect = rectTransform();
    const Camera* camera = EventCamera();
    if (rect == nullptr) return;
    const Rect pixels = camera != nullptr ? camera->pixelRect()
                                          : Rect(0, 0, static_cast<float>(Screen::width()),
                                                 static_cast<float>(Screen::height()));
    const Vector2 screen = pixels.size();
    const auto* scaler = gameObject()->GetComponent<CanvasScaler>();
    const float factor = scaler != nullptr && scaler->enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    // A factor of zero or less becomes 1, so the division by scaleFactor_ below cannot be by zero.
    scaleFactor_ = factor > 0 ? factor : 1.0f;

    // Size and anchors are rewritten only when the screen or factor changes. A 1920x1080 screen
    // with factor 2 gives a canvas of 960x540 units.
    if (!(screen == placedScreen_) || factor != placedFactor_) {
        placedScreen_ = screen;
        placedFactor_ = factor;
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(screen / scaleFactor_);
    }
    if (camera == nullptr) {
        // With no camera, world units are pixels: on a 1920x1080 screen the canvas centre sits at
        // (960, 540), and one canvas unit spans scaleFactor_ pixels.
        const Vector3 position(pixels.center().x, pixels.center().y, 0);
        // Here and below, a value is written only when it differs, so a frame without changes sets
        // nothing on the transform.
        if (!(rect->position() == position)) rect->SetPosition(position);
        const Vector3 scale(scaleFactor_, scaleFactor_, 1);
        if (!(rect->localScale() == scale)) rect->SetLocalScale(scale);
        return;
    }
    // In front of the camera at the plane distance, facing it, one canvas unit covering
    // scaleFactor pixels.
    const float distance = renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_.get() != nullptr
                               ? planeDistance_
                               : (camera->nearClipPlane() + camera->farClipPlane()) * 0.5f;
    const Vector3 position = camera->ScreenToWorldPoint({pixels.center().x, pixels.center().y, distance});
    // An orthographic camera shows twice its orthographicSize over the screen height: size 5 on
    // 1080 pixels is 10 / 1080, about 0.00926 world units per pixel. With factor 2, a canvas unit
    // then measures about 0.0185.
    const float worldPerPixel = screen.y > 0 ? 2.0f * camera->orthographicSize() / screen.y : 1.0f;
    const float unit = scaleFactor_ * worldPerPixel;
    const Vector3 scale(unit, unit, unit);
    if (!(rect->position() == position)) rect->SetPosition(position);
    if (!(rect->rotation() == camera->transform()->rotation()))
        rect->SetRotation(camera->transform()->rotation());
    if (!(rect->localScale() == scale)) rect->SetLocalScale(scale);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Camera* camera = EventCamera();
    if (camera == nullptr) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Finds where the screen point meets the rectangle's plane, without regard to its edges. When the
// plane is seen edge-on it returns false and leaves `world` untouched.
bool Canvas::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                const Camera* camera, Vector3& world) {
    const Vector3 origin = rect.position();
    const Vector3 normal = rect.forward();
    if (camera == nullptr) {
        // The screen is the world: look along +z.
        if (std::fabs(normal.z) < 1e-6f) return false;
        // The plane equation Dot(p - origin, normal) = 0 solved for z. With normal (0, 0.6, 0.8)
        // and a point 4 above the origin, z is origin.z - 4 * 0.6 / 0.8, or origin.z - 3.
        const float z =
            origin.z -
            ((screenPoint.x - origin.x) * normal.x + (screenPoint.y - origin.y) * normal.y) / normal.z;
        world = {screenPoint.x, screenPoint.y, z};
        return true;
    }
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    const float facing = Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) return false;
    // From putting the ray into the same plane equation. `facing` is the divisor, which is why a
    // ray almost parallel to the plane was turned away above.
    const float t = Vector3::Dot(origin - ray.origin, normal) / facing;
    world = ray.GetPoint(t);
    return true;
}

bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Goes back through the rectangle's transform, so the result is in its own units, with
    // position, rotation and scale undone.
    const Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool Canvas::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                          const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // All four edges count as inside, so a point on an edge shared by two rectangles is contained
    // in both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Canvas::ForceUpdateCanvases() {
    // Placement first: a resized canvas re-places its children, which layouts then refine.
    const auto& canvases = Live();
    // By index, as the loop then holds no iterator into a list that OnEnable and OnDisable change.
    for (size_t i = 0; i < canvases.size(); ++i) {
        if (canvases[i]->isRootCanvas()) canvases[i]->UpdatePlacement();
    }
    LayoutRebuilder::RebuildPending();
}

// A world-space canvas shows in each camera that renders it. The other modes belong to a single
// camera, or a second one would draw the same interface again.
bool Canvas::DrawsForCamera(const Camera* camera) const {
    if (renderMode_ == RenderMode::WorldSpace) return true;
    return camera == EventCamera();
}

// Covers the rectangle's corners only: children placed beyond them do not enlarge it.
Bounds Canvas::bounds() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return Bounds(transform()->position(), {});
    const auto corners = rect->GetWorldCorners();
    Bounds b(corners[0], {});
    for (const Vector3& c : corners) b.Encapsulate(c);
    return b;
}

bool Canvas::OutsideMask(const Transform& node, const Rect& clip) const {
    // A plain transform has no rectangle to judge by, so it is kept and visited.
    if ((node.roleBits() & InterfaceRole::kRectTransform) == 0) return false;
    const Rect r = ScreenRectOf(static_cast<const RectTransform&>(node), visitCamera_);
    // Children may still reach a little past their cell (a card's border, a badge): within the
    // cell's own size around it they count as near.
    const Rect near(r.x - r.width, r.y - r.height, r.width * 3, r.height * 3);
    // A cell at x = 0 and 100 wide counts as near from -100 to 200: a mask starting at 150 keeps
    // it, one starting at 250 drops it.
    return !near.Overlaps(clip);
}

// Lists a node's own graphics before those of its children, in child order, and Render draws in
// that order. The state is passed by value, so what a node changes reaches its subtree but not its
// siblings. `isSelf` marks the node the walk starts from, and `inLayout` a child of a layout
// group.
void Canvas::Visit(Transform* node, float alpha, bool blocks, std::optional<Rect> clip, bool isSelf,
                   bool inLayout) {
    GameObject* go = node->gameObject();
    if (!go->activeSelf()) return;
    // What a mask hides wholly is neither drawn nor touched: skip it with everything below it
    // (the slots of a long tray scrolled out of view) before turning any of it into pixels.
    // Only the cells of a layout (the rows and grids of scroll views) are judged so: a layout
    // sizes them to what they show, while any other node's rectangle says little of where its
    // children are (a container of the default size with children placed far off).
    if (clip && inLayout && OutsideMask(*node, *clip)) return;
    // One walk over the components, by role bits rather than casts: this runs for every node
    // in view every frame.
    std::uint8_t roles = 0;
    for (const auto& component : go->components()) roles |= component->roleBits();
    // The starting node is exempt: a canvas with overrideSorting would otherwise stop at itself
    // and collect nothing.
    if (!isSelf && (roles & InterfaceRole::kCanvas) != 0) {
        // A canvas of its own sorting draws itself.
        for (const auto& component : go->components()) {
            if ((component->roleBits() & InterfaceRole::kCanvas) == 0) continue;
            const auto* nested = static_cast<const Canvas*>(component.get());
            if (nested->enabled() && nested->overrideSorting) return;
        }
    }
    // A mask limits what is below it, not the graphics on its own node: those are stored with
    // `clip`, while the children get `childClip`.
    std::optional<Rect> childClip = clip;
    if ((roles & (InterfaceRole::kCanvasGroup | InterfaceRole::kRectMask)) != 0) {
        for (const auto& component : go->components()) {
            const std::uint8_t role = component->roleBits();
            if ((role & InterfaceRole::kCanvasGroup) != 0) {
                const auto* group = static_cast<const CanvasGroup*>(component.get());
                if (!group->enabled()) continue;
                // Alpha multiplies down the tree: 0.5 from above and 0.4 here give 0.2, or 0.4 if
                // the group ignores its parents. Blocking likewise needs every group in the chain
                // to allow it.
                alpha = group->ignoreParentGroups ? group->alpha() : alpha * group->alpha();
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
            } else if ((role & InterfaceRole::kRectMask) != 0) {
                if (static_cast<const RectMask2D*>(component.get())->enabled() &&
                    (node->roleBits() & InterfaceRole::kRectTransform) != 0) {
                    // Nested masks narrow each other, so a child shows only where all the masks
                    // above it overlap.
                    childClip = Intersect(
                        childClip, ScreenRectOf(*static_cast<const RectTransform*>(node), visitCamera_));
                }
            }
        }
    }
    if ((roles & InterfaceRole::kGraphic) != 0) {
        for (const auto& component : go->components()) {
            if ((component->roleBits() & InterfaceRole::kGraphic) == 0) continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            // Groups were handled first, so a group also fades the graphics on its own object,
            // whatever the component order.
            if (graphic->enabled()) drawn_.push_back({graphic, clip, alpha, blocks});
        }
    }
    const bool laysOut = (roles & InterfaceRole::kLayoutGroup) != 0;
    // A false answer comes before any child was visited, so the plain loop below can take them all
    // without listing one twice.
    if (laysOut && childClip && VisitCellsNear(node, alpha, blocks, *childClip)) return;
    for (int i = 0; i < node->childCount(); ++i)
        Visit(node->GetChild(i), alpha, blocks, childClip, false, laysOut);
}

// Visits just the children that the layout's cell index places near the clip, which spares a long
// list the test of every cell. True means the children are dealt with, even if none was near;
// false asks the caller to walk them all.
bool Canvas::VisitCellsNear(Transform* node, float alpha, bool blocks, const Rect& clip) {
    if ((node->roleBits() & InterfaceRole::kRectTransform) == 0) return false;
    // The layout's plane to screen pixels; the index helps only while it is not turned, so that
    // a box in the plane is a box on screen.
    const Matrix4x4 toScreen = visitCamera_ != nullptr
                                   ? visitCamera_->worldToScreenMatrix() * node->localToWorldMatrix()
                                   : node->localToWorldMatrix();
    // Pixels per layout unit along each axis; a mirrored layout makes them negative.
    const float sx = toScreen(0, 0), sy = toScreen(1, 1);
    const float shear = std::fabs(toScreen(0, 1)) + std::fabs(toScreen(1, 0)) + std::fabs(toScreen(0, 2)) +
                        std::fabs(toScreen(1, 2));
    // A zero scale cannot be inverted, and a turned or tilted layout has no box to look up. The
    // limit grows with the scale: for sx = sy = 2 the other terms may add up to 4e-5.
    if (sx == 0 || sy == 0 || shear > 1e-5f * (std::fabs(sx) + std::fabs(sy))) return false;
    // The clip in the plane, a little larger than exact: the cells it finds are then tested
    // one by one as before.
    const float x0 = (clip.xMin() - toScreen(0, 3)) / sx, x1 = (clip.xMax() - toScreen(0, 3)) / sx;
    // Undoes pixel = scale * local + offset: with scale 2 and offset 100, a clip from 100 to 500
    // pixels becomes 0 to 200 in the layout.
    const float y0 = (clip.yMin() - toScreen(1, 3)) / sy, y1 = (clip.yMax() - toScreen(1, 3)) / sy;
    // A negative scale swaps the ends, so they are sorted again before making the rectangle.
    Rect area = Rect::MinMaxRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    // An area of 400 by 200 grows by 1 + 0.01 * 600 = 7 units on each side.
    const float margin = 1.0f + 0.01f * (area.width + area.height);
    area = Rect(area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin);

    LayoutGroup* group = nullptr;
    for (const auto& component : node->gameObject()->components()) {
        if ((component->roleBits() & InterfaceRole::kLayoutGroup) != 0) {
            group = static_cast<LayoutGroup*>(component.get());
            // With several layout groups on one object, the first one's index is used.
            break;
        }
    }
    if (group == nullptr) return false;
    LayoutCellIndex& index = group->cellIndex();
    // Must come before RangeNear, which would otherwise answer from the cells as they were at an
    // earlier refresh.
    index.Refresh(*static_cast<const RectTransform*>(node));
    const LayoutCellIndex::Range range = index.RangeNear(area);
    // Rising child order keeps the drawing order of the plain loop. The range excludes `last`, and
    // Visit still tests each cell against the exact clip, as `inLayout` is true.
    for (int i = range.first; i < range.last; ++i) {
        if (index.MayBeNear(i, area)) Visit(node->GetChild(i), alpha, blocks, clip, false, true);
    }
    return true;
}

Rect Canvas::ScreenRectOf(const RectTransform& rect) const {
    return ScreenRectOf(rect, EventCamera());
}

// Gives the upright box around the projected corners, so a turned rectangle gets a larger one: a
// square with side 10 turned by 45 degrees in the screen plane yields about 14.1 each way.
Rect Canvas::ScreenRectOf(const RectTransform& rect, const Camera* camera) {
    const auto corners = rect.GetWorldCorners();
    // Points at the camera's own matrix instead of copying it, so it is fetched once for all
    // corners.
    const Matrix4x4* worldToScreen = camera != nullptr ? &camera->worldToScreenMatrix() : nullptr;
    auto toScreen = [worldToScreen](const Vector3& world) {
        if (worldToScreen == nullptr) return Vector2(world.x, world.y);
        const Vector3 s = worldToScreen->MultiplyPoint3x4(world);
        return Vector2(s.x, s.y);
    };
    Vector2 lo = toScreen(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        const Vector2 s = toScreen(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

// Refills and returns this canvas's own list, so the result holds until the next call, and its
// plain Graphic pointers only as long as those graphics live.
const std::vector<Canvas::DrawnGraphic>& Canvas::CollectGraphics() {
    drawn_.clear();
    // The list was cleared before this check, so a disabled canvas gives an empty list, not the
    // graphics of an earlier frame.
    if (!isActiveAndEnabled()) return drawn_;
    // A nested canvas that draws on its own still fades with the groups above it.
    CanvasGroup::Effect above;
    if (!isRootCanvas() && transform()->parent() != nullptr)
        above = CanvasGroup::EffectOn(transform()->parent());
    // Looked up once for the whole walk, since EventCamera climbs the parents on each call.
    visitCamera_ = EventCamera();
    Visit(transform(), above.alpha, above.blocksRaycasts, std::nullopt, true, false);
    return drawn_;
}

void Canvas::Render(RenderBatcher& batcher) {
    // A nested canvas that keeps its parent's sorting is drawn as part of the parent.
    if (!isRootCanvas() && !overrideSorting) return;
    if (!DrawsForCamera(batcher.camera())) return;
    // Has to precede collecting, because the walk tests masks and cells against rectangles that
    // placement and layouts may still move.
    ForceUpdateCanvases();
    CollectGraphics();
    const Camera* camera = EventCamera();
    const Rect view = batcher.camera() != nullptr ? batcher.camera()->pixelRect()
                                                  : Rect(0, 0, static_cast<float>(Screen::width()),
                                                         static_cast<float>(Screen::height()));
    for (const DrawnGraphic& item : drawn_) {
        Graphic* graphic = item.graphic;
        const float alpha = item.alpha * graphic->color().a * graphic->tint().a;
        // Invisible graphics are dropped before their mesh is built.
        if (alpha <= 0) continue;
        mesh_.Clear();
        graphic->PopulateMesh(mesh_);
        for (const auto& component : graphic->gameObject()->components()) {
            if ((component->roleBits() & InterfaceRole::kMeshEffect) != 0)
                static_cast<BaseMeshEffect*>(component.get())->ModifyMesh(mesh_);
        }
        // Tested after the effects have run, since they may add or remove triangles.
        if (mesh_.indices.empty()) continue;
        screenVertices_.clear();
        // One matrix from the graphic's own plane to screen pixels for all of its vertices.
        const Matrix4x4 toScreen =
            camera != nullptr ? camera->worldToScreenMatrix() * graphic->transform()->localToWorldMatrix()
                              : graphic->transform()->localToWorldMatrix();
        // Only the group alpha is applied here. The clamp keeps the product within a byte even if
        // groups multiply to more than 1.
        const float fade = std::clamp(item.alpha, 0.0f, 1.0f);
        for (const UIVertex& v : mesh_.vertices) {
            Color32 c = v.color;
            // Adding 0.5 rounds to nearest instead of cutting off: 255 at fade 0.5 is 127.5 and
            // becomes 128.
            if (fade < 1.0f) c.a = static_cast<std::uint8_t>(c.a * fade + 0.5f);
            const Vector3 s = toScreen.MultiplyPoint3x4({v.position.x, v.position.y, 0});
            screenVertices_.push_back({{s.x, s.y}, c, v.uv});
        }
        std::optional<Rect> clip = item.clip;
        // The limit set on this renderer as a whole applies on top of the masks found in the walk.
        if (clipRect()) clip = Intersect(clip, *clipRect());
        // What lies wholly outside the view or its mask is not sent, so its texture is never
        // needed: of a long row of pictures only those in view are decoded.
        if (!Bounds2D(screenVertices_).Overlaps(*Intersect(clip, view))) continue;
        batcher.SetRendererClip(clip);
        batcher.DrawScreenTriangles(graphic->mainTexture(), graphic->blendMode(), screenVertices_,
                                    mesh_.indices);
    }
    // Puts the renderer's own clip back, so the last graphic's mask does not carry over to what
    // the batcher gets next.
    batcher.SetRendererClip(clipRect());
}

}  // namespace engine::ui
