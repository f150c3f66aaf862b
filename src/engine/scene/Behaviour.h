#pragma once
// A component that can be switched on and off: it is live (between OnEnable and OnDisable) while it
// is enabled and its game object is active in the hierarchy.
#include "engine/scene/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() { SetKind(Kind::Behaviour); }
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {
        SetKind(Kind::Behaviour);
    }

    /// When the behaviour becomes live.
    virtual void OnEnable() {}
    /// When it stops being live (disabled, deactivated, or about to be destroyed).
    virtual void OnDisable() {}

private:
    friend class Lifecycle;

    bool enabled_ = true;
};

}  // namespace engine
