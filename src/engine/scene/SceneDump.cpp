/*
 * Turns a tree or a whole scene into indented text. Tree and Of both hand their roots to Write,
 * which prints one line and then calls itself for the children, so parents come before children
 * and siblings keep their order.
 */
#include "engine/scene/SceneDump.h"

#include <cmath>
#include <sstream>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

namespace engine {

namespace {

// "engine::ui::Image" reads "Image"; a template keeps its arguments as they are.
std::string ShortName(const std::string& full) {
    // The search for the last "::" starts at the angle bracket, so those inside template arguments
    // do not count: "a::Box<b::Item>" gives "Box<b::Item>".
    const std::size_t angle = full.find('<');
    const std::size_t colons = full.rfind("::", angle);
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

// Whole numbers without decimals, others with up to three.
std::string Number(float value) {
    // Keeps tiny negative values from printing as "-0".
    if (std::abs(value) < 5e-4f) value = 0;
    std::ostringstream out;
    out.precision(3);
    out << std::fixed << value;
    std::string text = out.str();
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point has stopped the stripping of zeros, so "10.000" became "10." and now "10", while
    // "1.500" ends as "1.5".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

void Write(std::ostringstream& out, const Transform& t, int depth, const SceneDump::Options& options) {
    const GameObject* go = t.gameObject();
    // Returning here also leaves out everything below the object, even children that are switched
    // on themselves.
    if (!options.includeInactive && !go->activeSelf()) return;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << go->name();
    if (!go->activeSelf()) out << " (off)";
    if (options.components) {
        std::string list;
        for (const auto& component : go->components()) {
            // Compares the exact type, so classes derived from Transform are still listed.
            if (typeid(*component) == typeid(Transform)) continue;
            if (!list.empty()) list += ", ";
            list += ShortName(TypeName(typeid(*component)));
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
                behaviour != nullptr && !behaviour->enabled()) {
                list += " (disabled)";
            }
        }
        if (!list.empty()) out << " [" << list << "]";
    }
    if (options.placement) {
        const Vector3 p = t.localPosition();
        out << " at (" << Number(p.x) << ", " << Number(p.y) << ", " << Number(p.z) << ")";
    }
    out << "\n";
    for (int i = 0; i < t.childCount(); ++i) Write(out, *t.GetChild(i), depth + 1, options);
}

}  // namespace

std::string SceneDump::Tree(const Transform& root, const Options& options) {
    std::ostringstream out;
    Write(out, root, 0, options);
    return out.str();
}

std::string SceneDump::Of(const Scene& scene, const Options& options) {
    std::ostringstream out;
    for (const GameObject* root : scene.GetRootGameObjects()) Write(out, *root->transform(), 0, options);
    return out.str();
}

}  // namespace engine
