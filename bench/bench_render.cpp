// One frame of drawing: 1,024 textured piece meshes on a board, 50 interface quads and 10 texts
// on an interface camera, drawn by SDL's software renderer (the headless display) and, where the
// machine has one, by the window's GPU renderer. Pieces of about 100 triangles and the game's
// real piece mesh (about 1,000, most of them in the bevel band) are measured apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/puzzle/PieceShapeGeometry.h"
#include "engine/backend/HeadlessDisplay.h"
#include "engine/backend/SdlWindow.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kGrid = 32;  // 32 x 32 = 1,024 pieces

// The game's real centre piece: knobbed outline, bevel band and all.
std::shared_ptr<engine::Mesh> RealPieceMesh() {
    const jigsaw::PieceShapeGeometry g = jigsaw::PieceShapeBuilder::Build("C");
    std::vector<Vector3> positions;
    std::vector<engine::Vector2> uv;
    for (const jigsaw::ShapeVertex& v : g.vertices) {
        positions.push_back({v.x, v.y, 0});
        uv.push_back({v.u, v.v});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::vector<int>(g.indices.begin(), g.indices.end()));
    return mesh;
}

// A piece outline of 100 points (a square body with a knob on each side) as a fan of 100
// triangles, laid out like a template: origin top-left, body towards -x and -y, uv over one cell.
std::shared_ptr<engine::Mesh> SimplePieceMesh() {
    constexpr int n = 100;
    const float side = jigsaw::PieceShapeBuilder::kBodySize;
    std::vector<Vector3> positions{{-side / 2, -side / 2, 0}};
    std::vector<engine::Vector2> uv{{0.1f, 0.9f}};
    std::vector<int> triangles;
    for (int k = 0; k < n; ++k) {
        const float a = 6.2831853f * static_cast<float>(k) / n;
        const float c = std::cos(a), sn = std::sin(a);
        const float square = 1.0f / std::max(std::fabs(c), std::fabs(sn));
        const float knob = std::pow(std::max(0.0f, std::cos(4 * a)), 16.0f) * 0.35f;
        const float r = (square + knob) * side / 2;
        positions.push_back({-side / 2 + c * r, -side / 2 + sn * r, 0});
        uv.push_back({0.1f + c * r / side * 0.2f, 0.9f + sn * r / side * 0.2f});
        triangles.insert(triangles.end(), {0, 1 + (k + 1) % n, 1 + k});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Texture2D> Picture(int n) {
    engine::Image image(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            image.Set(
                x, y,
                {static_cast<std::uint8_t>(x * 255 / n), static_cast<std::uint8_t>(y * 255 / n), 160, 255});
    return std::make_shared<engine::Texture2D>(std::move(image));
}

engine::Camera* MakeCamera(float size, float depth, int mask, bool clear) {
    GameObject* go = GameObject::Create("camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(size);
    camera->SetDepth(depth);
    camera->SetCullingMask(mask);
    if (!clear) camera->SetClearFlags(engine::CameraClearFlags::Depth);
    return camera;
}

// The board as the game lays it out: a turned node, one material per piece (their own offsets and
// glow), all sharing one picture and one mesh shape.
void BuildScene(const std::shared_ptr<engine::Mesh>& mesh) {
    MakeCamera(5.5f, 0, 1 << 31, true);
    MakeCamera(5.0f, 1, 1 << 5, false);
    const auto picture = Picture(1024);
    GameObject* board = GameObject::Create("board");
    board->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    const float cell = 5.4f / kGrid;
    const float scale = cell / jigsaw::PieceShapeBuilder::kBodySize;
    for (int i = 0; i < kGrid * kGrid; ++i) {
        const int row = i / kGrid, col = i % kGrid;
        GameObject* piece = GameObject::Create("piece", board->transform());
        piece->AddComponent<engine::MeshFilter>(mesh);
        auto material = std::make_shared<engine::Material>(picture);
        material->SetMainTextureScale({5.0f / kGrid, 5.0f / kGrid});
        material->SetMainTextureOffset(
            {static_cast<float>(col) / kGrid, 1.0f - static_cast<float>(row + 1) / kGrid});
        piece->AddComponent<engine::MeshRenderer>(material);
        piece->SetLayer(31);
        piece->transform()->SetLocalScale({scale, scale, 1});
        piece->transform()->SetPosition({-2.7f + col * cell, 4.0f - row * cell, 0.001f * (i % 7)});
    }
    const auto quad = engine::Mesh::Quad();
    const auto icon = Picture(64);
    for (int i = 0; i < 50; ++i) {
        GameObject* ui = GameObject::Create("ui quad");
        ui->AddComponent<engine::MeshFilter>(quad);
        auto material = std::make_shared<engine::Material>(icon);
        material->SetColor(Color(1, 1, 1, 0.9f));
        ui->AddComponent<engine::MeshRenderer>(material);
        ui->SetLayer(5);
        ui->transform()->SetPosition({-2.5f + (i % 10) * 0.55f, -4.6f + (i / 10) * 0.4f, 0});
        ui->transform()->SetLocalScale({0.5f, 0.35f, 1});
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* text = GameObject::Create("text");
        text->AddComponent<engine::TextRenderer>("Label number " + std::to_string(i))->SetFontSize(28);
        text->SetLayer(5);
        text->transform()->SetPosition({0, 4.6f - i * 0.35f, 0});
    }
}

// Argument 0: pieces of about 100 triangles; 1: the game's real piece mesh.
void RunFrames(benchmark::State& state, engine::Display& display) {
    const auto mesh = state.range(0) == 0 ? SimplePieceMesh() : RealPieceMesh();
    BuildScene(mesh);
    // The first frame uploads the textures and rasterises the texts.
    display.Render();
    display.Present();
    for (auto _ : state) {
        display.Render();
        display.Present();
    }
    state.counters["draw_calls"] = display.lastDrawCalls();
    state.counters["piece_triangles"] = static_cast<double>(mesh->triangles().size() / 3);
    engine::SceneManager::UnloadAll();
    engine::Lifecycle::ProcessDestroyQueue();
}

void BM_FrameSoftware(benchmark::State& state) {
    engine::HeadlessDisplay display(540, 960);
    RunFrames(state, display);
}
BENCHMARK(BM_FrameSoftware)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameGpu(benchmark::State& state) {
    engine::SdlWindow::Settings settings;
    settings.vsync = false;
    auto window = engine::SdlWindow::Open(settings);
    if (!window || window->rendererName() == "software") {
        state.SkipWithError("no GPU renderer on this machine");
        for (auto _ : state) {
        }
        return;
    }
    state.SetLabel(window->rendererName());
    RunFrames(state, *window);
}
BENCHMARK(BM_FrameGpu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
