#include "engine/render/PrimitiveFactory.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// One mesh and one material per kind of primitive, shared by all of them as the engine's own
// built-in assets are; a renderer's material() gives an object its own copy when it changes it.
// The material skips back faces, so that a box shows only its sides toward the camera.
GameObject* Create(const std::string& name, const std::shared_ptr<Mesh>& mesh) {
    static const auto material = [] {
        auto m = std::make_shared<Material>();
        m->SetName("Default-Material");
        m->SetCullMode(CullMode::Back);
        return m;
    }();
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshFilter>(mesh);
    go->AddComponent<MeshRenderer>(material);
    go->AddComponent<BoxCollider>();
    return go;
}
}  // namespace

GameObject* PrimitiveFactory::CreateCube(const std::string& name) {
    static const auto mesh = Mesh::Cube();
    return Create(name, mesh);
}

GameObject* PrimitiveFactory::CreateQuad(const std::string& name) {
    static const auto mesh = Mesh::Quad();
    return Create(name, mesh);
}

}  // namespace engine
