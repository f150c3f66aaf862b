/*
 * Builds a playable table in code: a drawn landscape is cut over a three by three board, with a
 * spinning badge, texts, two loose pieces and a firework around it. One texture feeds all the
 * piece materials, and each material's scale and offset choose the cell it shows. The camera is
 * made first because both the free piece operator and the demo controller receive it. Board pieces
 * are dragged by the controller through their colliders, while the loose ones are registered with
 * the operator.
 */
#include "content/demo/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/demo/DemoController.h"
#include "content/puzzle/PieceShapeGeometry.h"
#include "engine/input/BoxCollider.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "puzzle/GameOperator.h"
#include "puzzle/Piece.h"

namespace jigsaw {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kGrid = 3;
constexpr float kCell = 1.2f;  // world units per board cell

// Eases from 0 at edge0 to 1 at edge1, flat at both ends. With edges 0 and 0.6, an x of 0.15 gives
// t = 0.25 and a result of about 0.16. The edges must differ, since their distance is the divisor.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The weight is not clamped here; callers pass a result of Smooth, which stays within 0 and 1.
Color Mix(Color a, Color b, float t) {
    return a * (1 - t) + b * t;
}

// A landscape drawn in code: evening sky, a low sun, three ranges of hills and a lake.
std::shared_ptr<engine::Texture2D> Picture() {
    constexpr int n = 384;
    engine::Image image(n, n);
    const Color skyTop{0.33f, 0.52f, 0.85f}, skyLow{0.98f, 0.78f, 0.58f}, sun{1.0f, 0.93f, 0.7f};
    const Color hills[3] = {{0.42f, 0.62f, 0.55f}, {0.27f, 0.52f, 0.36f}, {0.17f, 0.38f, 0.25f}};
    const Color water{0.36f, 0.55f, 0.78f};
    for (int y = 0; y < n; ++y) {
        const float v = static_cast<float>(y) / n;  // 0 at the top row
        for (int x = 0; x < n; ++x) {
            const float u = static_cast<float>(x) / n;
            // The layers are painted back to front, each over the colour so far: sky, sun, hills,
            // water. Changing the order would put the sun in front of the hills.
            Color c = Mix(skyTop, skyLow, Smooth(0.0f, 0.6f, v));
            const float d = std::hypot(u - 0.68f, v - 0.42f);
            // Full sun within 0.08 of its centre, none beyond 0.1, and a soft rim between.
            c = Mix(c, sun, 1 - Smooth(0.08f, 0.1f, d));
            for (int h = 0; h < 3; ++h) {
                // Each range starts 0.1 lower than the one before, so the nearer hills cover the
                // farther ones. The two sine waves bend the ridge by at most 0.075 either way.
                const float ridge = 0.45f + 0.1f * h + 0.05f * std::sin(u * (7 + 3 * h) + h * 1.7f) +
                                    0.025f * std::sin(u * (19 + 5 * h));
                // The hill brightens with depth below its ridge: 0.9 at the ridge itself and 0.95
                // at 0.2 below it.
                c = Mix(c, hills[h] * (0.9f + 0.25f * (v - ridge)),
                        Smooth(ridge - 0.004f, ridge + 0.004f, v));
            }
            if (v > 0.82f)
                c = Mix(c, water * (0.85f + 0.2f * std::sin(v * 140 + u * 6)), Smooth(0.82f, 0.83f, v));
            // The mixes and brightness factors above work on whole colours, so alpha is set back
            // to opaque before the pixel is stored.
            c.a = 1;
            image.Set(x, y, Color32(c));
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(image));
    texture->SetName("DemoPicture");
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    return texture;
}

// Positions, uvs and colours get one entry per shape vertex in the same order, so the shape's own
// indices fit the mesh unchanged.
std::shared_ptr<engine::Mesh> PieceMesh(const PieceShapeGeometry& g) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    for (const ShapeVertex& v : g.vertices) {
        positions.push_back({v.x, v.y, 0.0f});
        uv.push_back({v.u, v.v});
        // The bevel darkens the far edges; the near ones keep the picture's own light.
        const float shade = 1.0f + 0.35f * std::min(v.shade, 0.0f) - 0.05f * std::max(v.shade, 0.0f);
        // A shade of -1 gives 0.65, 0 gives 1 and +1 gives 0.95.
        colors.push_back({shade, shade, shade, 1.0f});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uv));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::vector<int>(g.indices.begin(), g.indices.end()));
    return mesh;
}

GameObject* Text(const std::string& name, const std::string& text, int size, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<engine::TextRenderer>(text);
    engine::TextStyle style;
    style.fontSize = size;
    style.alignment = engine::TextAlignment::Center;
    style.outlineWidth = 2;
    style.outlineColor = {30, 40, 70, 255};
    renderer->SetStyle(style);
    renderer->SetPixelsPerUnit(96);  // one text pixel per screen pixel at the default zoom
    return go;
}

// Two loose pieces beside their sockets, dragged by the free piece operator: each snaps into its
// socket when let go within half a unit of it. They are off the ray-cast layer, so the demo's own
// drag leaves them to the operator.
void BuildFreePieces(const std::shared_ptr<engine::Texture2D>& picture, engine::Camera* camera) {
    constexpr float kFreeScale = 0.55f;
    // The body comes out 0.55 * 1.17, about 0.64 world units wide, a little over half the size of
    // a board piece.
    const float scale = kFreeScale * (kCell - 0.03f) / PieceShapeBuilder::kBodySize;
    const float k = 5.0f / kGrid;
    GameObject* free = GameObject::Create("FreePieces");
    // The same half turn as the board's, as the mesh comes from the same mirrored templates. The
    // children are placed with world positions, so the turn does not swap left and right.
    free->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    auto* op = free->AddComponent<GameOperator>();
    op->camera = camera;
    // Both sockets and both pieces share this one mesh; only their materials and places differ.
    const auto mesh = PieceMesh(PieceShapeBuilder::Build("C"));
    // Each piece starts farther from its socket than the half unit at which it snaps: the left one
    // is about 0.99 away, the right one about 1.17. The column picks the part of the picture's
    // bottom row that the piece shows.
    const struct {
        const char* name;
        Vector2 socket;
        Vector2 start;
        int col;
    } pieces[] = {{"Left", {-1.9f, -2.2f}, {-2.4f, -3.05f}, 0},
                  {"Right", {1.1f, -2.2f}, {1.9f, -3.05f}, 2}};
    for (const auto& entry : pieces) {
        GameObject* socket = GameObject::Create(std::string("Socket ") + entry.name, free->transform());
        socket->AddComponent<engine::MeshFilter>(mesh);
        auto shade = std::make_shared<engine::Material>(picture);
        // Black at 0.35 alpha turns the picture material into a shadow of the piece's outline.
        shade->SetColor({0, 0, 0, 0.35f});
        socket->AddComponent<engine::MeshRenderer>(shade);
        socket->transform()->SetLocalScale({scale, scale, 1});
        // The camera looks along +z, so 0.05 puts the socket behind the pieces, which lie at 0.
        socket->transform()->SetPosition({entry.socket.x, entry.socket.y, 0.05f});

        GameObject* piece = GameObject::Create(std::string("Free ") + entry.name, free->transform());
        piece->AddComponent<engine::MeshFilter>(mesh);
        auto material = std::make_shared<engine::Material>(picture);
        material->SetMainTextureScale({k, k});
        // Row 2 is fixed here: a template v of 0.8 becomes 0.8 * k + 1 - 0.8 * k - 2/3 = 1/3, the
        // top of the bottom row.
        material->SetMainTextureOffset(
            {static_cast<float>(entry.col) / kGrid, 1.0f - 0.8f * k - 2.0f / kGrid});
        piece->AddComponent<engine::MeshRenderer>(material);
        piece->transform()->SetLocalScale({scale, scale, 1});
        piece->transform()->SetPosition({entry.start.x, entry.start.y, 0});
        auto* body = piece->AddComponent<Piece>();
        // The target is the same point the socket was placed at, so a snapped piece covers its
        // shadow.
        body->SetTarget(entry.socket);
        op->RegisterPiece(body);
    }
}

}  // namespace

void DemoScene::Build() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor({0.13f, 0.2f, 0.27f, 1});

    // The board node is turned half a turn about y like the game's: the shape templates are
    // authored mirrored, their right pointing to world -x.
    GameObject* board = GameObject::Create("Board");
    board->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    const auto picture = Picture();
    // The body is 1.17 units wide in a cell of 1.2, which leaves a gap of 0.03 between neighbours.
    const float scale = (kCell - 0.03f) / PieceShapeBuilder::kBodySize;
    const float k = 5.0f / kGrid;  // the templates' uv span one cell of a five-cell picture
    const char* types[kGrid][kGrid] = {{"TL", "T", "TR"}, {"L", "C", "R"}, {"BL", "B", "BR"}};
    // Rows run downwards from y = 2.2 and columns rightwards from x = -1.8, so the piece at row 2,
    // column 2 has its origin at (0.6, -0.2).
    for (int row = 0; row < kGrid; ++row) {
        for (int col = 0; col < kGrid; ++col) {
            GameObject* piece =
                GameObject::Create(std::string("Piece ") + types[row][col], board->transform());
            piece->AddComponent<engine::MeshFilter>(PieceMesh(PieceShapeBuilder::Build(types[row][col])));
            auto material = std::make_shared<engine::Material>(picture);
            material->SetMainTextureScale({k, k});
            // A template u from 0 to 0.2 grows by k to a third of the picture and is then moved to
            // its column: column 1 covers 1/3 to 2/3. In v, 0.8 lands on 1 - row / 3, the top of
            // the row.
            material->SetMainTextureOffset(
                {static_cast<float>(col) / kGrid, 1.0f - 0.8f * k - static_cast<float>(row) / kGrid});
            piece->AddComponent<engine::MeshRenderer>(material);
            piece->AddComponent<engine::BoxCollider>();
            // This must match DemoController::pieceLayer, whose default is also 31, or the ray
            // cast finds no piece to drag.
            piece->SetLayer(31);
            piece->transform()->SetLocalScale({scale, scale, 1});
            // The template's origin is its body's top-left corner.
            piece->transform()->SetPosition(
                {-kGrid * kCell / 2 + col * kCell, kGrid * kCell / 2 - row * kCell + 0.4f, 0});
        }
    }

    // A turned and scaled child that keeps turning: a small copy of the centre piece.
    GameObject* badge = GameObject::Create("Badge", board->transform());
    badge->transform()->SetPosition({0, -3.0f, 0});
    // The uneven scale is on the parent and the turning on the child, so the shape is squashed
    // along fixed axes while it spins.
    badge->transform()->SetLocalScale({0.8f, 0.5f, 1});
    GameObject* spinner = GameObject::Create("Spinner", badge->transform());
    spinner->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 30));
    spinner->transform()->SetLocalScale({scale * 0.7f, scale * 0.7f, 1});
    spinner->AddComponent<engine::MeshFilter>(PieceMesh(PieceShapeBuilder::Build("C")));
    auto spinnerMaterial = std::make_shared<engine::Material>(picture);
    spinnerMaterial->SetMainTextureScale({k, k});
    // Row 1, column 1 of the picture, the same part that the centre piece shows.
    spinnerMaterial->SetMainTextureOffset({1.0f / kGrid, 1.0f - 0.8f * k - 1.0f / kGrid});
    spinner->AddComponent<engine::MeshRenderer>(spinnerMaterial);

    Text("Title", "<b>Quorvane</b> Jigsaw", 44, {0, 3.9f, 0});
    Text("Hint",
         "Drag a piece <size=20>\xC2\xB7</size> wheel zooms\n<size=22>tap the table for a firework</size>",
         26, {0, -4.2f, 0});

    BuildFreePieces(picture, camera);

    GameObject* fireworkObject = GameObject::Create("Firework");
    auto* firework = fireworkObject->AddComponent<engine::ParticleSystem>();
    firework->bursts = {{0.0f, 48}, {0.18f, 36}, {0.36f, 28}};
    firework->duration = 0.5f;
    firework->burstSpread = 0.5f;
    firework->palette = {
        {1.0f, 0.75f, 0.3f, 1}, {0.5f, 0.85f, 1.0f, 1}, {1.0f, 0.45f, 0.6f, 1}, {0.7f, 1.0f, 0.5f, 1}};

    GameObject* controllerObject = GameObject::Create("Demo");
    auto* controller = controllerObject->AddComponent<DemoController>();
    // The controller keeps plain pointers to these objects and tests each for null before using
    // it.
    controller->camera = camera;
    controller->firework = firework;
    controller->spinner = spinner->transform();
    // Something to see in a still frame: the first firework goes off as the scene opens.
    fireworkObject->transform()->SetPosition({1.2f, 2.6f, -1});
    // Played only after the move, so the burst opens at that spot. Later taps move and replay this
    // same system.
    firework->Play();
}

}  // namespace jigsaw
