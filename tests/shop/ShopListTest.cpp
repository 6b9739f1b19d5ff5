/*
 * Tests the scrolling list of cats around the cat window: what its rows display, how they unlock,
 * how a press opens the window and how the back key and close control shut it again. ShopListTest
 * adds sixteen rows of its own to the fixture's loaded scene, and these show nothing new until a
 * refresh is called explicitly. The closing tests step frames so that the clips can run out and
 * hide their windows. The fitting tests at the end need no shop; they build small scenes to check
 * sizes against the screen's aspect ratio and the arrow against the scroll position.
 */
#include <cmath>

#include "platform/LayoutRect.h"
#include "platform/ScrollView.h"
#include "shop/ButtShop2.h"
#include "shop/NewShopWindow.h"
#include "shop/ScrollDownSc.h"
#include "shop/ShopButtons.h"
#include "shop/ShopFixture.h"
#include "shop/ShopPanelButUpdate.h"
#include "shop/ShopPanelButtonsActive.h"

namespace {
using shoptest::ShopFixture;

// Rows "0".."15", each with its portrait and three labels, on top of the cat window fixture.
struct ShopListTest : ShopFixture {
    std::array<ShopButtons*, 16> rowViews{};
    ShopPanelButUpdate* updater = nullptr;

    // The base SetUp must come first, because it creates the scene and the cat records that the
    // rows look up when they wake.
    void SetUp() override {
        ShopFixture::SetUp();
        GameObject& list = scene->Create("List");
        updater = &list.AddComponent<ShopPanelButUpdate>();
        for (int i = 0; i < 16; ++i) {
            // The object's name is functional: the row called "4" derives its number 5 and the cat
            // object "Cat5" from it, which is cats[4].
            GameObject& row = scene->Create(std::to_string(i), &list);
            std::array<GameObject*, 4> parts{};
            const char* names[] = {"Portrait", "Name", "Level", "Output"};
            for (int k = 0; k < 4; ++k) {
                parts[k] = &scene->Create(names[k] + std::to_string(i), &row);
                if (k == 0)
                    parts[k]->AddComponent<Image>();
                else
                    parts[k]->AddComponent<Label>();
            }
            // Authored fields are set before the row wakes, as the screen builder does.
            row.SetActive(false);
            auto& view = row.AddComponent<ShopButtons>();
            view.sprite = "placeholder.svg";
            view.allElementButton = parts;
            row.SetActive(true);
            rowViews[i] = &view;
            // The updater reaches rows only through this array, so a row left out would miss
            // OnClickUpdate.
            updater->Button[i] = &view;
        }
    }
    // Takes elements 1 to 3, name, level and output; element 0 is the portrait and carries an
    // Image instead of a Label.
    std::string Text(int row, int element) const {
        return rowViews[row]->allElementButton[element]->GetComponent<Label>()->text;
    }
    std::string Portrait(int row) const { return rowViews[row]->allElementButton[0]->GetComponent<Image>()->picture; }
};

TEST_F(ShopListTest, RowFindsItsCatByNameAndShowsQuestionMarksUntilItIsBought) {
    EXPECT_EQ(rowViews[4]->nameOfButton, 5);
    EXPECT_EQ(rowViews[4]->nameOfCat, "Cat5");
    EXPECT_EQ(rowViews[4]->controlCat, cats[4]);
    cats[4]->spritePortrait = "portrait5.svg";
    updater->OnClickUpdate();
    // The cat already has a portrait, but the row keeps its own placeholder until the cat's level
    // is above 0.
    EXPECT_EQ(Portrait(4), "placeholder.svg");
    EXPECT_EQ(Text(4, 1), "???");
    EXPECT_EQ(Text(4, 2), "L0");
    EXPECT_EQ(Text(4, 3), "???");

    cats[4]->levelCat = 250;
    cats[4]->secondBonus = 10;
    updater->OnClickUpdate();
    EXPECT_EQ(Portrait(4), "portrait5.svg");
    EXPECT_EQ(Text(4, 1), "Cat4");
    EXPECT_EQ(Text(4, 2), "L250");
    // 10 x 250 levels x 10 from the second bonus = 25,000. Refreshing a row also stores that
    // figure in the cat's record.
    EXPECT_EQ(Text(4, 3), "25,000/s");
    EXPECT_DOUBLE_EQ(cats[4]->dpsCatAfterBonuses, 25000.0);
}

TEST_F(ShopListTest, PurchaseInTheWindowDoesNotRefreshTheRows) {
    Clicker::glbScore = 20.0;
    Open(0);
    shop->LevelUp();
    // The label is still empty because no refresh has run since the row was built, and buying cat
    // 0 does not trigger one.
    EXPECT_EQ(Text(0, 1), "");
    rowViews[0]->OnEnableTwo();
    EXPECT_EQ(Text(0, 1), "Cat0");
}

TEST_F(ShopListTest, RowsUnlockAfterTheCatBeforeThemAndNeverLockAgain) {
    auto& unlocker = scene->Create("Unlocker").AddComponent<ShopPanelButtonsActive>();
    // These are the buttons of the real shop list, not the rows built in SetUp.
    unlocker.allButtonsShop = rows;
    unlocker.allCats = cats;
    for (int i = 0; i < 5; ++i) cats[i]->levelCat = 1;  // five cats bought, as after a load
    rows[9]->interactable = true;                       // authored open; stays open
    unlocker.OnEnableTwo();
    // Row i opens once cat i - 1 is bought, so cats 0 to 4 open rows up to 5. Row 9 shows that the
    // unlocker only opens buttons and leaves an open one alone.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(rows[i]->interactable, i <= 5 || i == 9) << i;
}

TEST_F(ShopListTest, RowPressChoosesTheCatAndOpensTheWindow) {
    catWindow->SetActive(false);
    auto& press = rowViews[7]->gameObject().AddComponent<ButtShop2>();
    // The component is told only which window to open, so the 7 has to come from the row object it
    // sits on.
    press.shoppanel = catWindow;
    press.OnClick();
    EXPECT_EQ(ShopPanel::numberCat, 7);
    EXPECT_TRUE(catWindow->activeSelf());
    EXPECT_EQ(catPlayer->lastPlayed(), "OpenShop");
}

TEST_F(ShopListTest, BackKeyClosesTheBonusWindowFirstThenTheCatWindow) {
    bonusWindow->SetActive(true);
    scene->input().QueueBackKey();
    // The queued key is handled during the next frame. With both windows up, one press may start
    // only the bonus window's closing clip.
    Frames(1);
    EXPECT_EQ(bonusPlayer->playCount("CloseBonusShop"), 1);
    EXPECT_EQ(catPlayer->playCount("CloseShop"), 0);
    // A quarter of a second lets the clip finish and hide the bonus window; the cat window must
    // remain for the second press.
    Frames(15);
    EXPECT_FALSE(bonusWindow->activeSelf());
    EXPECT_TRUE(catWindow->activeSelf());

    scene->input().QueueBackKey();
    Frames(1);
    EXPECT_EQ(catPlayer->playCount("CloseShop"), 1);
    Frames(20);
    EXPECT_FALSE(catWindow->activeSelf());
}

TEST_F(ShopListTest, CloseControlClosesTheBonusWindowTooWhenItIsShown) {
    shop->CloseShopPanel();
    EXPECT_EQ(catPlayer->lastPlayed(), "CloseShop");
    EXPECT_EQ(bonusPlayer->playCount("CloseBonusShop"), 0);
    bonusWindow->SetActive(true);
    // No frame has run since the first close, so the cat window is still active and the call now
    // finds the bonus window shown as well.
    shop->CloseShopPanel();
    EXPECT_EQ(bonusPlayer->playCount("CloseBonusShop"), 1);
    Frames(20);
    EXPECT_FALSE(catWindow->activeSelf());
    EXPECT_FALSE(bonusWindow->activeSelf());
}

TEST_F(ShopListTest, ABonusWindowOpenedWhileTheCatWindowClosesDoesNotOutliveIt) {
    shop->CloseShopPanel();
    Frames(5);
    // The close request found no bonus window to shut, so this one gets no closing clip of its own
    // and has to be hidden together with the cat window.
    bonusWindow->SetActive(true);  // a bonus button pressed during the closing clip
    Frames(20);
    EXPECT_FALSE(catWindow->activeSelf());
    EXPECT_FALSE(bonusWindow->activeSelf());
}

// ---- fitting to the aspect ratio ---------------------------------------------------------

struct Fit {
    Vec2 size;
    float y;
};

// Runs both fitting components on a screen of aspect ratio `ratio`.
std::pair<Fit, Fit> FitFor(float ratio) {
    ScreenMetrics metrics;
    metrics.widthPixels = ratio;  // so width / height is the ratio exactly
    metrics.heightPixels = 1.0f;
    Scene scene{Services{}, metrics};
    // Position {1, 2} and size {3, 4} are deliberately unlike any table entry, so a rectangle the
    // fitting left alone is easy to recognise.
    GameObject& window = scene.Create("Window", nullptr, LayoutRect::At({0.5f, 0.5f}, {1, 2}, {3, 4}));
    window.AddComponent<NewShopWindow>().thisPanelRT = &window.rect;
    GameObject& list = scene.Create("List", nullptr, LayoutRect::At({0.5f, 0.5f}, {1, 2}, {3, 4}));
    auto& view = list.AddComponent<ScrollView>();
    view.content = &scene.Create("Content", &list);
    view.content->rect.size.y = 5000.0f;
    // Starts away from the top so that the 1.0 expected below proves the list was scrolled there,
    // even for ratios that leave the sizes unchanged.
    view.verticalPosition = 0.3f;
    auto& fit = list.AddComponent<ScrollDownSc>();
    fit.scroll = &view;
    fit.shopPanelRT = &list.rect;
    scene.Load();
    scene.Frame(shoptest::kFrame);
    EXPECT_EQ(view.verticalPosition, 1.0f) << ratio;
    return {{window.rect.size, window.rect.localPosition.y}, {list.rect.size, list.rect.localPosition.y}};
}

TEST(ShopFittingTest, WindowAndListFollowTheAspectRatioTables) {
    // The authored size and y from FitFor, expected where a ratio falls below the tables.
    const Fit unchanged{{3, 4}, 2};
    struct Case {
        const char* what;
        float ratio;
        Fit window, list;
    } cases[] = {
        {"9:16", 9.0f / 16.0f, {{698, 950}, 35}, {{698, 785}, 107}},
        {"1:2", 0.5f, {{698, 955}, 70}, {{698, 785}, 107}},
        {"9:19.5", static_cast<float>(9.0 / 19.5), {{698, 955}, 107}, {{698, 955}, 107}},
        // 0.4 as a float is a little above 0.4 once widened, so it counts as above 0.4.
        {"0.4f", 0.4f, {{698, 955}, 107}, {{698, 955}, 107}},
        {"just below 0.4f", std::nextafter(0.4f, 0.0f), unchanged, unchanged},
        {"0.35", 0.35f, unchanged, unchanged},
    };
    // Sizes and positions are compared exactly. The two cases around 0.4f are neighbouring floats,
    // which pins the cut-off: 0.4f itself is fitted, the next value down is not.
    for (const auto& c : cases) {
        auto [window, list] = FitFor(c.ratio);
        EXPECT_EQ(window.size, c.window.size) << c.what;
        EXPECT_EQ(window.y, c.window.y) << c.what;
        EXPECT_EQ(list.size, c.list.size) << c.what;
        EXPECT_EQ(list.y, c.list.y) << c.what;
    }
}

TEST(ShopFittingTest, ArrowShowsUntilTheListReachesItsBottom) {
    Scene scene{Services{}};
    GameObject& list = scene.Create("List");
    auto& view = list.AddComponent<ScrollView>();
    // Here shopPanelRT is not assigned, just as FitFor assigns no arrow; the component is expected
    // to work with only one of them wired.
    auto& fit = list.AddComponent<ScrollDownSc>();
    GameObject& arrow = scene.Create("Arrow");
    fit.scroll = &view;
    fit.arrow = &arrow;
    scene.Load();
    scene.Frame(shoptest::kFrame);
    struct Case {
        float position;
        bool shown;
    } cases[] = {{1.0f, true},          {0.5f, true},    {std::nextafter(0.008747936f, 1.0f), true},
                 {0.008747936f, false}, {0.004f, false}, {0.0f, false},
                 {0.3f, true}};
    // The limit itself counts as the bottom: 0.008747936 hides the arrow and the next float above
    // it shows it. The final 0.3 follows 0.0, so the arrow must also return when the list is
    // scrolled back up.
    for (const auto& c : cases) {
        view.verticalPosition = c.position;
        // Called directly instead of through a frame, so nothing else in the scene runs between
        // setting the position and reading the arrow.
        fit.Update();
        EXPECT_EQ(arrow.activeSelf(), c.shown) << c.position;
        EXPECT_EQ(fit.POSITION, c.position);
    }
}

}  // namespace
