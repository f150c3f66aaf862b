// Every dialog template the content registers builds, is a dialog, and has its background and
// frame filled in.
#include <string>

#include "DialogScene.h"
#include "content/scene/MainScene.h"

namespace dialogtest {
namespace {

using TemplateSweepTest = DialogScene;

TEST_F(TemplateSweepTest, EveryRegisteredDialogTemplateIsComplete) {
    jigsaw::content::MainScene::Register();
    int swept = 0;
    for (const std::string& path : Resources::Paths("Dialogs/")) {
        const std::string name = path.substr(std::string("Dialogs/").size());
        // The fixture's own templates are checked by the other tests.
        if (name == "DlgA" || name == "DlgB" || name == "NoteDialog" || name == "StubbornDialog" ||
            name == "NotADialog") {
            continue;
        }
        Dialog* dialog = DialogUtil::CreateDialog(name);
        ASSERT_NE(dialog, nullptr) << path;
        EXPECT_NE(dialog->background.get(), nullptr) << path << ": background";
        EXPECT_NE(dialog->frameImage.get(), nullptr) << path << ": frame";
        EXPECT_NE(dialog->GetComponent<Canvas>(), nullptr) << path << ": its own canvas";
        EXPECT_TRUE(dialog->gameObject()->name().starts_with(name)) << path;
        Object::Destroy(dialog->gameObject());
        ++swept;
    }
    EXPECT_GE(swept, 1);
    EXPECT_FALSE(Resources::Exists("Dialogs/TestDialog")) << "the test dialog is not shipped";
}

}  // namespace
}  // namespace dialogtest
