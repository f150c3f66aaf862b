/*
 * Builds a player's effect chain from JSON text. Load parses the text and passes each entry to
 * Add, which creates the effect for its kind, lets Fill read the shared fields and collects it in
 * a local Chain. The helpers below report bad input by throwing ChainError, and Load turns that,
 * like the JSON library's own exceptions, into a false result with a message. The player's effect
 * lists are replaced last, after the reads that can throw, so a bad entry leaves the old lists in
 * place. Node paths are resolved during loading, so the nodes have to exist under the player's
 * object beforehand.
 */
#include "services/EffectChainJson.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/tween/EaseCurve.h"
#include "services/ColorEffect.h"
#include "services/MoveEffect.h"
#include "services/RotationEffect.h"
#include "services/ScaleEffect.h"
#include "services/WaitEffect.h"

namespace jigsaw {

using engine::AnimationCurve;
using nlohmann::json;
using Effect = VeltoTransformEffect::Effect;

namespace {

// A chain that cannot be read stops the whole load with this.
struct ChainError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The size has to equal the number of rows: a larger one would add entries with a null label,
// which EaseAsCurve would then compare with the name.
constexpr std::array<std::pair<const char*, engine::Ease>, 31> kEases{{
    {"Linear", engine::Ease::Linear},
    {"InSine", engine::Ease::InSine},
    {"OutSine", engine::Ease::OutSine},
    {"InOutSine", engine::Ease::InOutSine},
    {"InQuad", engine::Ease::InQuad},
    {"OutQuad", engine::Ease::OutQuad},
    {"InOutQuad", engine::Ease::InOutQuad},
    {"InCubic", engine::Ease::InCubic},
    {"OutCubic", engine::Ease::OutCubic},
    {"InOutCubic", engine::Ease::InOutCubic},
    {"InQuart", engine::Ease::InQuart},
    {"OutQuart", engine::Ease::OutQuart},
    {"InOutQuart", engine::Ease::InOutQuart},
    {"InQuint", engine::Ease::InQuint},
    {"OutQuint", engine::Ease::OutQuint},
    {"InOutQuint", engine::Ease::InOutQuint},
    {"InExpo", engine::Ease::InExpo},
    {"OutExpo", engine::Ease::OutExpo},
    {"InOutExpo", engine::Ease::InOutExpo},
    {"InCirc", engine::Ease::InCirc},
    {"OutCirc", engine::Ease::OutCirc},
    {"InOutCirc", engine::Ease::InOutCirc},
    {"InElastic", engine::Ease::InElastic},
    {"OutElastic", engine::Ease::OutElastic},
    {"InOutElastic", engine::Ease::InOutElastic},
    {"InBack", engine::Ease::InBack},
    {"OutBack", engine::Ease::OutBack},
    {"InOutBack", engine::Ease::InOutBack},
    {"InBounce", engine::Ease::InBounce},
    {"OutBounce", engine::Ease::OutBounce},
    {"InOutBounce", engine::Ease::InOutBounce},
}};

// Enough samples that an elastic or bouncing ease keeps its shape between keys.
constexpr int kEaseSamples = 48;

// Turns a named ease into an ordinary curve, so that effects handle eases and hand-written keys
// alike. Names have to match a label exactly, including case.
AnimationCurve EaseAsCurve(const std::string& name) {
    for (const auto& [label, ease] : kEases) {
        if (name != label) continue;
        const engine::EaseCurve curve(ease);
        AnimationCurve sampled;
        // The upper bound is inclusive, giving 49 keys: i = 0 is time 0, i = 24 is 0.5 and i = 48
        // is exactly 1, so both ends of the ease are sampled.
        for (int i = 0; i <= kEaseSamples; ++i) {
            const float t = static_cast<float>(i) / kEaseSamples;
            sampled.AddKey(t, curve.Evaluate(t));
        }
        return sampled;
    }
    throw ChainError("unknown ease \"" + name + "\"");
}

// Reads keys such as [[0, 0], [1, 1]] and adds them in the order listed, without checking that
// times rise. An empty list is refused, so a curve from here was given at least one key.
AnimationCurve Keys(const json& keys) {
    if (!keys.is_array() || keys.empty()) throw ChainError("a curve is a list of [time, value] keys");
    AnimationCurve curve;
    for (const json& key : keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            throw ChainError("a curve key is [time, value]");
        curve.AddKey(key[0].get<float>(), key[1].get<float>());
    }
    return curve;
}

// Accepts from `least` to 4 numbers. With least = 3, [1, 2, 3] fills x, y and z and leaves the
// fourth component at its default.
engine::Vector4 Numbers(const json& list, std::size_t least) {
    if (!list.is_array() || list.size() < least || list.size() > 4)
        throw ChainError("a vector has " + std::to_string(least) + " to 4 numbers");
    engine::Vector4 v;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_number()) throw ChainError("a vector holds numbers");
        v[static_cast<int>(i)] = list[i].get<float>();
    }
    return v;
}

// Resolves a path from the root's transform. A missing node is an error rather than a null result,
// so callers can use the returned object directly.
engine::GameObject* Child(engine::GameObject* root, const json& path) {
    if (!path.is_string()) throw ChainError("a node path is text");
    engine::Transform* found = root->transform()->Find(path.get<std::string>());
    if (found == nullptr) throw ChainError("no node \"" + path.get<std::string>() + "\"");
    return found->gameObject();
}

// The labels are case-sensitive, and an unknown one stops the load instead of falling back to
// Graphic.
Effect::ObjType ColorTarget(const std::string& name) {
    static constexpr std::array<std::pair<const char*, Effect::ObjType>, 5> kinds{{
        {"Graphic", Effect::ObjType::Graphic},
        {"Shadow", Effect::ObjType::Shadow},
        {"MeshMat", Effect::ObjType::MeshMat},
        {"WorldText", Effect::ObjType::WorldText},
        {"Sprite", Effect::ObjType::Sprite},
    }};
    for (const auto& [label, kind] : kinds) {
        if (name == label) return kind;
    }
    throw ChainError("unknown colour target \"" + name + "\"");
}

// These names are the same words Add accepts as \"kind\"; a new kind has to be added in both
// places.
VeltoTransformEffect::EffectElement Element(const std::string& name) {
    using E = VeltoTransformEffect::EffectElement;
    static constexpr std::array<std::pair<const char*, E>, 5> kinds{{{"move", E::Move},
                                                                     {"rotation", E::Rotation},
                                                                     {"scale", E::Scale},
                                                                     {"wait", E::Wait},
                                                                     {"color", E::Color}}};
    for (const auto& [label, kind] : kinds) {
        if (name == label) return kind;
    }
    throw ChainError("unknown effect kind \"" + name + "\"");
}

// The fields every kind shares.
void Fill(Effect& effect, const json& entry, engine::GameObject* root, bool colour) {
    // value() falls back only when the key is missing. A key of the wrong type, such as text for
    // \"time\", throws and ends the load.
    effect.m_ID = entry.value("id", 0);
    effect.m_Time = entry.value("time", 1.0f);
    // The key is tested first because [] on a const json object requires it to exist; the other
    // optional fields follow the same pattern.
    if (entry.contains("name")) effect.m_Name = entry["name"].get<std::string>();
    effect.PlayAtSameTimeAsBeforeAnim = entry.value("withPrevious", false);
    effect.InvertedABEvent = entry.value("invertedABEvent", false);
    if (entry.contains("target")) effect.m_effectObj = Child(root, entry["target"]);
    // A colour has to give all four channels, alpha included, while the other kinds may stop at
    // three numbers. A missing \"from\" or \"to\" becomes a default Vector4.
    const engine::Vector4 from =
        entry.contains("from") ? Numbers(entry["from"], colour ? 4 : 3) : engine::Vector4();
    const engine::Vector4 to =
        entry.contains("to") ? Numbers(entry["to"], colour ? 4 : 3) : engine::Vector4();
    if (colour) {
        effect.StartColor = {from.x, from.y, from.z, from.w};
        effect.EndColor = {to.x, to.y, to.z, to.w};
    } else {
        effect.StartVec = from;
        effect.EndVec = to;
    }
    if (entry.contains("ease") && entry.contains("curve")) throw ChainError("an ease or a curve, not both");
    // One curve is copied to all four axes. With neither key present, the effect keeps the curves
    // it was constructed with.
    if (entry.contains("ease") || entry.contains("curve")) {
        const AnimationCurve curve =
            entry.contains("ease") ? EaseAsCurve(entry["ease"].get<std::string>()) : Keys(entry["curve"]);
        effect.AnimCurveForX = effect.AnimCurveForY = effect.AnimCurveForZ = effect.AnimCurveForW = curve;
    }
    // Once \"axes\" is present it decides all four switches: \"xz\" or \"rb\" turns on the first
    // and third and turns off the others, and an empty text turns off all four. Without the key
    // the effect's defaults stand.
    if (entry.contains("axes")) {
        const std::string axes = entry["axes"].get<std::string>();
        const auto has = [&axes](char a, char b) {
            return axes.find(a) != std::string::npos || axes.find(b) != std::string::npos;
        };
        effect.ctrlX = has('x', 'r');
        effect.ctrlY = has('y', 'g');
        effect.ctrlZ = has('z', 'b');
        effect.ctrlW = has('w', 'a');
    }
    // The presence of the key is what switches speed control on; there is no separate flag in the
    // JSON.
    if (entry.contains("speed")) {
        effect.isUseSpeed = true;
        effect.m_SpeedAnimCurve = Keys(entry["speed"]);
    }
    // Naming a path also changes the curve type to BezierCurve, so the spline and the mode that
    // uses it are set together.
    if (entry.contains("path")) {
        engine::GameObject* node = Child(root, entry["path"]);
        auto* spline = node->GetComponent<BezierSpline>();
        if (spline == nullptr) throw ChainError("the path node has no spline");
        effect.bezierSpline = spline;
        effect.animCuveType = VeltoTransformEffect::AnimCuveType::BezierCurve;
    }
}

// Holds the effects of one load until the whole text has been read. There is a list per kind, as
// in the player, so the order of entries is kept only within a kind.
struct Chain {
    std::vector<std::shared_ptr<ScaleEffect>> scales;
    std::vector<std::shared_ptr<MoveEffect>> moves;
    std::vector<std::shared_ptr<RotationEffect>> rotations;
    std::vector<std::shared_ptr<WaitEffect>> waits;
    std::vector<std::shared_ptr<ColorEffect>> colors;
};

// Checks the shape of the entry before reading it, then creates the effect. An effect joins its
// list only after its fields were read without error.
void Add(Chain& chain, const json& entry, engine::GameObject* root) {
    if (!entry.is_object() || !entry.contains("kind") || !entry["kind"].is_string())
        throw ChainError("an effect is an object with a \"kind\"");
    const std::string kind = entry["kind"].get<std::string>();
    if (kind == "move") {
        auto effect = std::make_shared<MoveEffect>();
        Fill(*effect, entry, root, false);
        chain.moves.push_back(effect);
    } else if (kind == "rotation") {
        auto effect = std::make_shared<RotationEffect>();
        Fill(*effect, entry, root, false);
        // Read here rather than in Fill because only RotationEffect has this field.
        effect->optimalRotation = entry.value("optimal", false);
        chain.rotations.push_back(effect);
    } else if (kind == "scale") {
        auto effect = std::make_shared<ScaleEffect>();
        Fill(*effect, entry, root, false);
        chain.scales.push_back(effect);
    } else if (kind == "wait") {
        auto effect = std::make_shared<WaitEffect>();
        Fill(*effect, entry, root, false);
        chain.waits.push_back(effect);
    } else if (kind == "color") {
        auto effect = std::make_shared<ColorEffect>();
        Fill(*effect, entry, root, true);
        // The kind of target is set before the references below, but they don't depend on it: all
        // five are looked up, and ColorEffect::FindTarget uses the one that matches.
        effect->m_effectObjType = ColorTarget(entry.value("colorTarget", std::string("Graphic")));
        // A colour on a named node is that node's component of the target kind.
        if (engine::GameObject* node = effect->m_effectObj.get()) {
            effect->m_effectObjByGraphic = node->GetComponent<engine::ui::Graphic>();
            effect->m_effectObjByShadow = node->GetComponent<engine::ui::Shadow>();
            effect->m_effectObjByMeshMat = node->GetComponent<engine::MeshRenderer>();
            effect->m_effectObjByWorldText = node->GetComponent<engine::TextRenderer>();
            effect->m_effectObjBySprite = node->GetComponent<engine::SpriteRenderer>();
        }
        chain.colors.push_back(effect);
    } else {
        throw ChainError("unknown effect kind \"" + kind + "\"");
    }
}

}  // namespace

// Returns true once the chain is installed. On failure it returns false and writes the reason to
// `error`, which may be null; on success `error` is left as it was.
bool EffectChainJson::Load(VeltoTransformEffect& player, std::string_view text, std::string* error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) throw ChainError("a chain is a JSON object");
        Chain chain;
        // A missing \"effects\" key counts as an empty list, so such a text is valid and clears
        // the player's effects.
        const json effects = root.value("effects", json::array());
        if (!effects.is_array()) throw ChainError("\"effects\" is a list");
        // The player's own object is the root for each \"target\" and \"path\".
        for (const json& entry : effects) Add(chain, entry, player.gameObject());

        VeltoTransformEffect::LoopType loop = VeltoTransformEffect::LoopType::None;
        const std::string loopName = root.value("loop", std::string("None"));
        if (loopName == "Loop") {
            loop = VeltoTransformEffect::LoopType::Loop;
        } else if (loopName == "Ping_Pang") {
            loop = VeltoTransformEffect::LoopType::Ping_Pang;
        } else if (loopName != "None") {
            throw ChainError("unknown loop \"" + loopName + "\"");
        }
        // Without \"elements\" every kind is enabled. With it the set starts from None and grows
        // by each name, so [\"move\", \"scale\"] gives Move | Scale and an empty list enables
        // nothing.
        auto elements = VeltoTransformEffect::EffectElement::Everything;
        if (root.contains("elements")) {
            elements = VeltoTransformEffect::EffectElement::None;
            for (const json& name : root["elements"]) elements = elements | Element(name.get<std::string>());
        }

        player.loop = loop;
        player.effectElement = elements;
        player.m_playOnFirstFrame = root.value("playOnFirstFrame", false);
        player.m_playWhenEnabled = root.value("playWhenEnabled", false);
        player.InvertedByAutoPlay = root.value("invertedByAutoPlay", false);
        player.SetInvertedABEvent(root.value("invertedABEvent", false));
        // Each list is replaced, not extended: a kind that the text doesn't mention ends up empty.
        // The moves come after the value() calls above, which can still throw on a wrong type.
        player.m_scaleEffects = std::move(chain.scales);
        player.m_moveEffects = std::move(chain.moves);
        player.m_rotationEffects = std::move(chain.rotations);
        player.m_waitEffects = std::move(chain.waits);
        player.m_colorEffects = std::move(chain.colors);
        return true;
    } catch (const std::exception& e) {
        // json's own type errors (a number where text belongs) count as unreadable chains too.
        if (error != nullptr) *error = e.what();
        return false;
    }
}

}  // namespace jigsaw
