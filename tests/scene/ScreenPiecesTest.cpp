// Screens of some pieces, as the unit tests' fixtures build them: each piece comes with what
// the table says it needs, so no piece wires to one that is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/CatCatalog.h"
#include "localization/Languages.h"
#include "persistence/SaveTestSupport.h"
#include "platform/TranslationTable.h"
#include "scene/GameScreen.h"
#include "shop/ShopPanel.h"
#include "support/CaseNames.h"

namespace {

class ScreenPiecesTest : public ::testing::Test {
protected:
    ScreenPiecesTest() {
        services.translations = &table;
        services.dataDirectory = dir.path();
        services.contentDirectory = content;
    }

    const std::string content = PURRFLUX_SOURCE_CONTENT_DIR;
    ScratchDirectory dir;
    TranslationTable table{RuntimeLanguages(), content + "/lang", "", "English"};
    const CatCatalog cats = LoadCatCatalog(content + "/cats.json");
    Services services;
};

TEST_F(ScreenPiecesTest, APieceComesWithWhatItNeedsAndNothingElse) {
    const ScreenPieces pieces = BuildScreenPieces(services, ScreenMetrics{}, cats, {"cat shop"});
    const Scene& scene = *pieces.scene;
    for (const char* name : {"CatWindow", "ShopList", "ButtonShop", "Clicker", "SaveLoad"})
        EXPECT_NE(scene.FindAny(name), nullptr) << name;
    for (const char* name : {"BonusShop", "PictureWindow", "Tutorial", "AdOverlay", "CatWalker"})
        EXPECT_EQ(scene.FindAny(name), nullptr) << name;
    EXPECT_EQ(pieces.build->catShop.shopPanel->allCats, pieces.build->economy.catRecords);
}

TEST_F(ScreenPiecesTest, ANameTheTableDoesNotHaveIsRefusedNamingIt) {
    try {
        BuildScreenPieces(services, ScreenMetrics{}, cats, {"economy", "cat shops"});
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'cat shops'"), std::string::npos) << e.what();
    }
}

class EachScreenPieceTest : public ScreenPiecesTest, public ::testing::WithParamInterface<std::string_view> {};

// A piece that wires to one its row does not name fails here, at the first missing reference.
TEST_P(EachScreenPieceTest, BuildsLoadsPlaysAndSavesOnItsOwn) {
    const ScreenPieces pieces = BuildScreenPieces(services, ScreenMetrics{}, cats, {GetParam()});
    Scene& scene = *pieces.scene;
    scene.Load();
    for (int i = 0; i < 120; ++i) scene.Frame(1.0 / 60);
    scene.ReportPause(true);
    scene.ReportPause(false);
    scene.ReportQuit();
    // A screen with the save on it saved: the pieces around it handed it what it reads.
    EXPECT_EQ(std::filesystem::exists(dir / "Save.json"), pieces.build->persistence.save != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, EachScreenPieceTest, ::testing::ValuesIn(ScreenPieceNames()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
