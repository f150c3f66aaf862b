/*
 * Keeps an object's placement and its links in the tree. The local position, rotation and scale
 * are what is stored; world values are worked out through the parents, with the world matrix
 * cached until something above or at the transform changes. Setters write local values and end in
 * Changed, which drops the cached matrices before it notifies. Moves in the tree keep three things
 * in step: parent_, the list of siblings (the parent's children or the scene's roots) and the
 * scene noted in each object.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// Undoes a scale; a zero scale (a flattened object) maps to zero rather than to infinity.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    auto undo = [](float value, float s) { return s != 0.0f ? value / s : 0.0f; };
    return {undo(v.x, scale.x), undo(v.y, scale.y), undo(v.z, scale.z)};
}

constexpr Vector3 kAxes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};

}  // namespace

// Parent and children are not taken over; CopyTree links the copies itself.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Changed();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalised on each write, so that rounding errors from many small turns do not pile up.
    localRotation_ = rotation.normalized();
    Changed();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Changed();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition_ = position;
    localRotation_ = rotation.normalized();
    Changed();
}

Vector3 Transform::position() const {
    // The local position is a point in the parent's space: (1, 0, 0) under an unturned parent at
    // (10, 0, 0) with scale 2 lies at (12, 0, 0).
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    Changed();
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // Solves parent * local = world for the local rotation.
    localRotation_ =
        (parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation).normalized();
    Changed();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(position) : position;
    localRotation_ =
        (parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation).normalized();
    // One call for both values, so the hook never sees the new position with the old rotation.
    Changed();
}

Vector3 Transform::lossyScale() const {
    // The world images of the unit axes, read back along the object's own turned axes.
    const Quaternion undo = Quaternion::Inverse(rotation());
    Vector3 scale;
    // Only the part along the own axis is kept; any skew is lost. A child of scale 1 turned 90
    // degrees about z under a parent of scale (2, 1, 1) answers (1, 2, 1).
    for (int i = 0; i < 3; ++i) scale[i] = (undo * TransformVector(kAxes[i]))[i];
    return scale;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Asking the parent first brings the chain above up to date, so a clean matrix implies
        // clean ancestors. MarkWorldDirty relies on that.
        worldMatrix_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return worldMatrix_;
}

void Transform::Changed() {
    // Before the hook, so that world values read inside it are current.
    MarkWorldDirty();
    OnTransformChanged();
}

void Transform::MarkWorldDirty() {
    // A dirty transform's whole subtree is dirty already (a matrix is only ever computed after its
    // parent's), so the walk stops there: moving many pieces one by one stays cheap.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Through the cached world matrix: the interface turns every corner of every rectangle it
    // draws or touches, and the chain of parents is walked only when something above moved.
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(point) : point;
    // Undoes position, rotation and scale in the reverse order of their application, starting from
    // the root. No matrix is inverted, so a zero scale gives 0 on that axis.
    return Unscale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    // Leaves scale out, so the length of the direction is kept, unlike in InverseTransformVector.
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, vector);
    return parent_ != nullptr ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformVector(vector) : vector;
    return Unscale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Both cases add up in world space; SetPosition then converts the sum back for the parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

Vector3 Transform::ScaleFor(const Transform* parent, Quaternion localRotation,
                            const Vector3 (&worldAxes)[3]) {
    // The local rotation-and-scale that reproduces the world axes is the parent's inverse applied
    // to them; what remains after undoing the local rotation is the scale, one axis per column.
    const Quaternion undo = Quaternion::Inverse(localRotation);
    Vector3 scale;
    for (int i = 0; i < 3; ++i) {
        const Vector3 inParent =
            parent != nullptr ? parent->InverseTransformVector(worldAxes[i]) : worldAxes[i];
        // Takes one component per axis, as lossyScale does: a world x axis of (4, 0, 0) under an
        // unturned parent of scale 2, with no local rotation, gives a local x scale of 2.
        scale[i] = (undo * inParent)[i];
    }
    return scale;
}

std::vector<Transform*>& Transform::SiblingList() const {
    if (parent_ != nullptr) return parent_->children_;
    GameObject* go = gameObject();
    // A root without a scene adopts the active one here, but is not yet in its list of roots.
    if (go->scene_ == nullptr) go->scene_ = &SceneManager::GetActiveScene();
    return go->scene_->roots_;
}

void Transform::Leave(std::vector<Transform*>& siblings, const Transform* t) {
    // Pieces come and go in the order they were added, from the front or the back of long
    // lists: the ends are looked at first, and the search stops at the one it finds.
    auto found = siblings.end();
    if (!siblings.empty() && siblings.back() == t) {
        found = siblings.end() - 1;
    } else {
        found = std::find(siblings.begin(), siblings.end(), t);
    }
    // A transform missing from the list is no error: a root that has just adopted its scene is not
    // listed yet.
    if (found != siblings.end()) siblings.erase(found);
}

void Transform::MoveToScene(Scene* scene) {
    gameObject()->scene_ = scene;
    for (Transform* child : children_) child->MoveToScene(scene);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, not even the place among the siblings.
    if (parent == parent_) return;
    GameObject* go = gameObject();
    // A loop in the tree would make the walks along parent_ endless.
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Debug::LogError("'" + go->name() + "' cannot be put under itself or its own children");
        return;
    }
    if (go->isBeingDestroyed() || (parent != nullptr && parent->gameObject()->isBeingDestroyed())) {
        Debug::LogWarning("'" + go->name() + "' is not moved: it or its new parent is being destroyed");
        return;
    }
    // World values have to be read while parent_ is still the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldAxes[3] = {TransformVector(kAxes[0]), TransformVector(kAxes[1]),
                                  TransformVector(kAxes[2])};

    if (parent_ != nullptr) ++parent_->childrenVersion_;
    // SiblingList follows parent_, so leaving must come before the assignment below and joining
    // after it.
    Leave(SiblingList(), this);
    parent_ = parent;
    SiblingList().push_back(this);
    if (parent_ != nullptr) ++parent_->childrenVersion_;
    // An object that becomes a root stays in the scene it was in, which need not be the active
    // one.
    MoveToScene(parent != nullptr ? parent->gameObject()->scene_ : go->scene_);

    // Otherwise the local values stay and the object may jump in the world. The rotation is set
    // first because ScaleFor needs the new one.
    if (worldPositionStays) {
        localRotation_ =
            (parent != nullptr ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation)
                .normalized();
        localPosition_ = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localScale_ = ScaleFor(parent, localRotation_, worldAxes);
    }
    // Needed even when the local values stayed, as the cached matrices still include the old
    // parent.
    MarkWorldDirty();
    OnParentChanged();

    const bool active = go->activeSelf() && (parent == nullptr || parent->gameObject()->activeInHierarchy());
    // Comes last because waking or switching off can run scripts, which must find the move
    // complete. It is skipped when the state stays the same, as between two active parents.
    if (active != go->activeInHierarchy()) Lifecycle::Refresh(*go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // A transform counts as a child of itself.
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("child " + std::to_string(index) + " of '" + name() + "' (it has " +
                                std::to_string(childCount()) + ")");
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/A//B/" reads as "A/B", and an empty path answers this
        // transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                // The first child of that name wins and the search never goes back: if only the
                // second of two "A" holds a "B", "A/B" finds nothing.
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = SiblingList();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found == siblings.end()) return;
    siblings.erase(found);
    // The index counts places after the removal: moving a to 2 in a, b, c, d gives b, c, a, d, and
    // 9 is cut to 3, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, const_cast<Transform*>(this));
    if (parent_ != nullptr) ++parent_->childrenVersion_;
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

void Transform::SetChildOrder(const std::vector<Transform*>& order) {
    // Equal size, children of this parent only and no repeats together prove a pure reordering.
    // For three children, a, a, c passes the first two tests and fails the last.
    if (order.size() != children_.size() ||
        !std::all_of(order.begin(), order.end(),
                     [this](const Transform* t) { return t != nullptr && t->parent_ == this; }) ||
        std::unordered_set<const Transform*>(order.begin(), order.end()).size() != order.size()) {
        Debug::LogError("'" + name() + "': a new order of the children must hold each of them once");
        return;
    }
    children_ = order;
    ++childrenVersion_;
}

void Transform::DetachChildren() {
    // Works on a copy, since each SetParent takes a child out of children_. A child that SetParent
    // refuses to move stays.
    const std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

// Puts this transform in the place of another one, keeping its siblings' order and its children.
// Without a parent, the game object must already have its scene.
void Transform::TakeOver(Transform& previous) {
    localPosition_ = previous.localPosition_;
    localRotation_ = previous.localRotation_;
    localScale_ = previous.localScale_;
    parent_ = previous.parent_;
    auto& siblings = parent_ != nullptr ? parent_->children_ : gameObject()->scene_->roots_;
    std::replace(siblings.begin(), siblings.end(), &previous, this);
    if (parent_ != nullptr) ++parent_->childrenVersion_;
    children_ = std::move(previous.children_);
    // Counts on from the old version, so that a reader who remembered it notices the change.
    childrenVersion_ = previous.childrenVersion_ + 1;
    previous.children_.clear();
    previous.parent_ = nullptr;
    for (Transform* child : children_) child->parent_ = this;
    // The children may hold matrices cached under the old transform: walk them even though this
    // new one starts out dirty.
    worldDirty_ = false;
    // The flag was cleared first because MarkWorldDirty stops at a transform that is already dirty
    // and would never reach the children.
    MarkWorldDirty();
}

}  // namespace engine
