/*
 * Builds the whole board scene and checks the wiring that game code relies on: references between
 * components, camera layers, the board's orientation and size, and the piece templates with their
 * shadow and glow quads. The fixture builds a new scene for each test and empties the engine's
 * global state afterwards. The template tests must first ask the main object for its base pieces,
 * and then look shapes up by set and type. A separate test samples the generated table art at
 * chosen pixels, without any scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/puzzle/BoardScene.h"
#include "content/puzzle/PieceShapeGeometry.h"
#include "content/puzzle/PieceTemplates.h"
#include "content/puzzle/TableArt.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "puzzle/GameCamera.h"
#include "puzzle/GameJigsawPuzzle.h"
#include "puzzle/GameOperatorByBoxCollider.h"
#include "puzzle/JigsawMain.h"
#include "puzzle/PieceListItem.h"
#include "puzzle/PieceListView.h"
#include "puzzle/PieceLook.h"
#include "puzzle/PiecesContainer.h"

namespace {

using engine::GameObject;

class BoardContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene is built, as the board is measured below against a view of 540 x
        // 960.
        engine::Screen::SetResolution(540, 960);
        scene = jigsaw::BoardScene::Build();
    }
    void TearDown() override {
        // Tweens are stopped first so that none is left driving an object the next two calls
        // remove.
        engine::TweenManager::Main().KillAll();
        engine::Lifecycle::ProcessDestroyQueue();
        engine::SceneManager::UnloadAll();
    }
    jigsaw::BoardScene scene;
};

TEST_F(BoardContentTest, EverySceneReferenceIsFilled) {
    // Fatal, unlike the checks after it, because the following lines read through this pointer.
    ASSERT_NE(scene.puzzle, nullptr);
    EXPECT_NE(scene.puzzle->main, nullptr);
    EXPECT_NE(scene.puzzle->piecesContainer, nullptr);
    EXPECT_NE(scene.puzzle->puzzleContainer, nullptr);
    EXPECT_NE(scene.puzzle->pieceCache, nullptr);
    EXPECT_GT(scene.puzzle->jump.length(), 1);
    EXPECT_NE(scene.op->jigsawPuzzle, nullptr);
    EXPECT_NE(scene.op->main, nullptr);
    EXPECT_NE(scene.op->piecesContainer, nullptr);
    EXPECT_NE(scene.op->puzzleContainer, nullptr);
    EXPECT_NE(scene.op->listView, nullptr);
    EXPECT_NE(scene.container->main, nullptr);
    EXPECT_NE(scene.container->jigsawPuzzle, nullptr);
    EXPECT_NE(scene.container->pieceCache, nullptr);
    EXPECT_NE(scene.container->listView, nullptr);
    EXPECT_NE(scene.tray->scrollRect, nullptr);
    EXPECT_NE(scene.tray->content, nullptr);
    ASSERT_NE(scene.tray->itemTemplate, nullptr);
    EXPECT_FALSE(scene.tray->itemTemplate->activeSelf());
    auto* item = scene.tray->itemTemplate->GetComponentInChildren<jigsaw::PieceListItem>(true);
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->gameObject(), scene.tray->itemTemplate) << "the item sits on a child of the slot";
    // The item must point back to the very tray that holds its template, not merely to some list
    // view.
    EXPECT_EQ(item->view, scene.tray);
    EXPECT_NE(scene.main->scatteredPieces, nullptr);
    EXPECT_NE(scene.main->sampleImage, nullptr);
    EXPECT_NE(scene.main->sampleImageColored, nullptr);
    EXPECT_NE(scene.main->sampleImageMask, nullptr);
    EXPECT_EQ(engine::Camera::main(), scene.camera);
    EXPECT_EQ(scene.gameCamera->uiCamera(), scene.uiCamera);
}

TEST_F(BoardContentTest, PiecesAreSearchedOnTheLayerAPulledPieceGets) {
    // Despite its name, this field holds a layer's index and not a bit mask: it equals
    // NameToLayer's result and has to go through LayerMask::Bit before it can be compared with a
    // culling mask.
    EXPECT_EQ(scene.main->layerMask, engine::LayerMask::NameToLayer("DragPiece"));
    EXPECT_EQ(scene.uiCamera->cullingMask(), engine::LayerMask::Bit(engine::LayerMask::NameToLayer("UI")));
    // The two cameras divide the layers: the UI camera draws the UI layer alone, and the main
    // camera leaves it out, so that no UI object is drawn by both.
    EXPECT_EQ(scene.camera->cullingMask() & engine::LayerMask::Bit(engine::LayerMask::NameToLayer("UI")), 0);
    EXPECT_NE(scene.camera->cullingMask() & engine::LayerMask::Bit(scene.main->layerMask), 0);
}

TEST_F(BoardContentTest, TheBoardIsTurnedSoThePieceSetsMinusRightIsWorldPlusX) {
    engine::Transform* board = scene.puzzle->transform();
    const engine::Vector3 right = board->right();
    const engine::Vector3 up = board->up();
    // Right pointing to world -x while up stays +y is a half turn about the vertical axis, so the
    // negated right is world +x.
    EXPECT_NEAR(right.x, -1, 1e-5f);
    EXPECT_NEAR(up.y, 1, 1e-5f);
    EXPECT_NEAR(board->localScale().x, jigsaw::BoardScene::kBoardSize, 1e-5f);
    // The board fills the view's width less a small margin.
    const float viewWidth = 2 * scene.camera->orthographicSize() * 540.0f / 960.0f;
    // The orthographic size is half the view's height, so the width is twice that times 540 / 960;
    // a size of 5 would give 5.625. The board must take between 90 and 100 percent of it.
    EXPECT_LT(jigsaw::BoardScene::kBoardSize, viewWidth);
    EXPECT_GT(jigsaw::BoardScene::kBoardSize, viewWidth * 0.9f);
}

TEST_F(BoardContentTest, NineShapeTemplatesUnderTheBase) {
    // Has to run before isValid and GetPiece, which are asked about the templates it gathers.
    scene.main->GetBasePieces();
    ASSERT_TRUE(scene.main->isValid());
    for (const char* type : {"TL", "T", "TR", "L", "C", "R", "BL", "B", "BR"}) {
        engine::Transform* shape = scene.main->GetPiece("11", type);
        ASSERT_NE(shape, nullptr) << type;
        EXPECT_EQ(shape->gameObject()->name(), std::string("11") + type);
        // activeSelf is an object's own flag, whatever its parents are. The shapes keep theirs on
        // while the jigsaw object, checked at the end, is off; switching a shape off itself would
        // make its copies start hidden.
        EXPECT_TRUE(shape->gameObject()->activeSelf()) << "copies must come out active";
        const auto* filter = shape->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        EXPECT_GT(filter->sharedMesh()->triangles().size(), 30u);
        // One texture coordinate for each vertex; the mesh could not be textured with fewer.
        EXPECT_EQ(filter->sharedMesh()->uv().size(), filter->sharedMesh()->vertices().size());
        EXPECT_NE(shape->GetComponent<engine::MeshRenderer>(), nullptr);
        engine::Transform* shadow = shape->Find(jigsaw::PieceTemplates::kShadowName);
        ASSERT_NE(shadow, nullptr) << type;
        EXPECT_FALSE(shadow->gameObject()->activeSelf());
    }
    EXPECT_EQ(scene.main->GetPiece("11", "tl"), scene.main->GetPiece("11", "TL"))
        << "types compare in upper case";
    // An unknown set yields null and does not fall back to another set, so callers have to check
    // the result.
    EXPECT_EQ(scene.main->GetPiece("12", "TL"), nullptr);
    EXPECT_FALSE(scene.main->jigsaw->activeSelf()) << "the templates themselves never draw";
}

TEST_F(BoardContentTest, EveryShapeCarriesHiddenShadowsAndAGlowOverOneSharedTexture) {
    // One texture for the masks of every shape: the shadows of a board of many shapes then draw
    // together instead of one draw each.
    scene.main->GetBasePieces();
    const engine::Texture2D* atlas = nullptr;
    // Centres of the texture regions met so far. Nine shapes with three quads each give 27, and no
    // two may be equal, since a repeat would mean that two quads show the same mask.
    std::vector<engine::Vector2> regions;
    for (const char* type : {"TL", "T", "TR", "L", "C", "R", "BL", "B", "BR"}) {
        engine::Transform* shape = scene.main->GetPiece("11", type);
        ASSERT_NE(shape, nullptr) << type;
        for (const char* part : {jigsaw::PieceLook::kHeldShadowName, jigsaw::PieceLook::kLooseShadowName,
                                 jigsaw::PieceLook::kGlowName}) {
            engine::Transform* quad = shape->Find(part);
            ASSERT_NE(quad, nullptr) << type << " " << part;
            EXPECT_FALSE(quad->gameObject()->activeSelf()) << type << " " << part;
            const auto* renderer = quad->GetComponent<engine::MeshRenderer>();
            const engine::Texture2D* texture = renderer->sharedMaterial()->mainTexture().get();
            ASSERT_NE(texture, nullptr);
            // The first texture found becomes the reference for all later ones; comparing pointers
            // proves that it is shared and not just equal in content.
            if (atlas == nullptr) atlas = texture;
            EXPECT_EQ(texture, atlas) << type << " " << part;
            // Its own part of the texture, holding its mask: something shows in the middle.
            const auto& uv = quad->GetComponent<engine::MeshFilter>()->sharedMesh()->uv();
            // Corners 0 and 2 are taken as opposite, so their mean is the region's centre: (0, 0)
            // and (0.5, 0.25) give (0.25, 0.125).
            const engine::Vector2 middle = (uv[0] + uv[2]) * 0.5f;
            EXPECT_EQ(std::count(regions.begin(), regions.end(), middle), 0) << type << " " << part;
            regions.push_back(middle);
            // Texture v runs up from the bottom while image rows run down from the top, hence 1 -
            // y: v = 0.25 in a texture 400 pixels high is row 300.
            const engine::Color32 seen = texture->image().At(
                static_cast<int>(middle.x * static_cast<float>(texture->width())),
                static_cast<int>((1.0f - middle.y) * static_cast<float>(texture->height())));
            // The glow is exempt from the opacity check in its middle; for it, only the shared
            // texture and a region of its own are required.
            if (std::string(part) != jigsaw::PieceLook::kGlowName)
                EXPECT_GT(seen.a, 100) << type << " " << part;
        }
    }
}

TEST(TableArtTest, GeneratedArtSampledByRegion) {
    const engine::Image table = jigsaw::TableArt::Table(128);
    EXPECT_EQ(table.At(10, 10).a, 255);
    EXPECT_GT(table.At(64, 20).r, table.At(64, 20).b) << "warm wood";
    // Not flat: grain varies along a plank.
    int distinct = 0;
    // Counts changes of red between neighbours along row 10, not different values: 127 pairs are
    // compared, and a flat colour would give 0.
    for (int x = 1; x < 128; ++x) distinct += table.At(x, 10).r != table.At(x - 1, 10).r ? 1 : 0;
    EXPECT_GT(distinct, 10);

    const engine::Image card = jigsaw::TableArt::RoundedCard(64, 20);
    // With 20 as the corner size on a 64-pixel card, (0, 0) lies outside the rounding, while x =
    // 32 on the top row is between the corners and stays opaque.
    EXPECT_EQ(card.At(0, 0).a, 0) << "rounded corner";
    EXPECT_EQ(card.At(32, 32).a, 255);
    EXPECT_EQ(card.At(32, 0).a, 255) << "straight edge reaches the border";

    const engine::Image inset = jigsaw::TableArt::BoardInset(128);
    // The well has to be partly transparent, with alpha from 41 to 139 at its centre, and dark,
    // with red below 60.
    EXPECT_GT(inset.At(64, 64).a, 40);
    EXPECT_LT(inset.At(64, 64).a, 140) << "the well lets the table show through";
    EXPECT_LT(inset.At(64, 64).r, 60);
}

}  // namespace
