// Scripts reach what a player reaches: rows scrolled out of view, by scrolling or dragging
// the list; and they can tell what is on screen from what is merely loaded.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "core/Cat1.h"
#include "platform/ScrollView.h"
#include "shop/ShopPanel.h"
#include "support/RealScreen.h"

namespace {

class FrameHost : public ScriptHost {
public:
    explicit FrameHost(Scene& scene) : scene_(scene) {}
    void RunFrame(double dt) override { scene_.Frame(dt); }
    void SaveScreenshot(const std::string&) override {}

private:
    Scene& scene_;
};

class ScriptReachTest : public RealScreenTest {
protected:
    std::string Play(const std::string& text) {
        FrameHost host(*scene_);
        std::ostringstream out;
        ScriptRunner(*scene_, host, kFrame, out).Run(ParseScript(text, "reach.txt"));
        return out.str();
    }
    // Every cat but the last is bought, so all sixteen rows open their cat.
    void OwnFifteenCats() {
        for (int i = 0; i < 15; ++i) scene_->FindAny("Cat" + std::to_string(i + 1))->GetComponent<Cat1>()->levelCat = 1;
        Play("click MenuCats\nwait 0.7\n");
    }
    Button* RowButton(int row) const { return scene_->Find("ShopList/" + std::to_string(row))->GetComponent<Button>(); }
    Vec2 RowCentre(int row) const { return scene_->Find("ShopList/" + std::to_string(row))->ScreenRect().Center(); }
    ScrollView& List() const { return *scene_->Find("ShopList")->GetComponent<ScrollView>(); }
};

TEST_F(ScriptReachTest, ScrollThenClickOpensTheLastRow) {
    OwnFifteenCats();
    ASSERT_TRUE(RowButton(15)->interactable);
    ASSERT_NE(scene_->HitTest(RowCentre(15)), RowButton(15)) << "row 15 starts out of view";

    Play("scroll ShopList 0\n");
    EXPECT_FLOAT_EQ(List().verticalPosition, 0.0f);
    EXPECT_EQ(scene_->HitTest(RowCentre(15)), RowButton(15));
    Play("click ShopList/15\nwait 0.4\n");
    EXPECT_TRUE(Shown("CatWindow"));
    EXPECT_EQ(ShopPanel::numberCat, 15);
}

TEST_F(ScriptReachTest, ClickScrollsARowIntoViewFirst) {
    OwnFifteenCats();
    Play("click ShopList/15\nwait 0.4\n");
    EXPECT_TRUE(Shown("CatWindow"));
    EXPECT_EQ(ShopPanel::numberCat, 15);
    EXPECT_LT(List().verticalPosition, 0.1f);
}

TEST_F(ScriptReachTest, DraggingTheListUpwardsBringsTheLastRowUnderTheFinger) {
    OwnFifteenCats();
    const Rect list = scene_->Find("ShopList")->ScreenRect();
    const int x = static_cast<int>(list.Center().x);
    const std::string swipe = "drag " + std::to_string(x) + " " + std::to_string(static_cast<int>(list.y + 60)) + " " +
                              std::to_string(x) + " " + std::to_string(static_cast<int>(list.y + list.h - 60)) +
                              " 0.4\n";
    // A drag is no press: the row under the finger at the start does not open.
    for (int i = 0; i < 4 && List().verticalPosition > 0.0f; ++i) Play(swipe);
    EXPECT_FLOAT_EQ(List().verticalPosition, 0.0f);
    EXPECT_FALSE(Shown("CatWindow"));

    const Vec2 at = RowCentre(15);
    Play("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 0.4\n");
    EXPECT_TRUE(Shown("CatWindow"));
    EXPECT_EQ(ShopPanel::numberCat, 15);
}

TEST_F(ScriptReachTest, ShownTellsAClosedPanelFromAnOpenOne) {
    // Closed panels stay active with their drawing layer off: print still reads their labels.
    EXPECT_EQ(Play("shown ShopList\nshown CatWindow\n"), "hidden\nhidden\n");
    EXPECT_EQ(Play("click MenuCats\nwait 0.7\nshown ShopList\nshown BigButton\n"), "shown\nshown\n");
    EXPECT_EQ(Play("click CatsPanelClose\nwait 0.7\nshown ShopList\nprint ShopList/0/Level0\n"), "hidden\nLevel 0\n");
    EXPECT_THROW(Play("shown NoSuchThing\n"), ScriptError);
}

}  // namespace
