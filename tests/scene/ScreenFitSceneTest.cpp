// The screen on the shapes players have, drawn and looked at: the canvas fills every phone,
// nothing covers the shop rows or the Buy caption, the largest amounts stay readable, text
// reads against its card, and the bought cats walk on the floor.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "core/Cat1.h"
#include "localization/Languages.h"
#include "persistence/SaveToFile.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/TextCache.h"
#include "scene/Style.h"
#include "shell/CatWalker.h"
#include "support/RealScreen.h"

namespace {

constexpr LocalDateTime kNow{2026, 12, 24, 11, 4, 30};

struct Rgb {
    int r, g, b;
    bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
// The colour a renderer clears to: what flat bars round the canvas would show.
const Rgb kBar{0x2b, 0x1c, 0x14};

double Luminance(const Color& c) {
    auto f = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b);
}
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ScreenFitSceneTest : public RealScreenTest {
protected:
    static void SetUpTestSuite() {
        session_ = new SdlSession(false);
        fonts_ = new FontSet(FindFonts());
    }
    static void TearDownTestSuite() {
        delete fonts_;
        delete session_;
    }

    // The screen as a phone of w x h pixels shows it, optionally with a safe area.
    void BuildAt(int w, int h, std::optional<Rect> safe = std::nullopt) {
        scene_.reset();
        ScreenMetrics metrics;
        metrics.widthPixels = static_cast<float>(w);
        metrics.heightPixels = static_cast<float>(h);
        metrics.safeArea = safe.value_or(Rect{0, 0, metrics.widthPixels, metrics.heightPixels});
        Services services;
        services.device = &device_;
        services.translations = table_.get();
        services.dataDirectory = dataDir_.string();
        services.contentDirectory = content_;
        services.clock = &fixedClock_;
        services.random = &random_;
        scene_ = BuildGameScreen(services, metrics, cats_);
        scene_->Load();
        scene_->Frame(kFrame);
        // A new player's tutorial, if the screen has one, is tapped through first.
        for (int tap = 0; tap < 8 && Shown("Tutorial"); ++tap) Tap("Tutorial");
        display_ = std::make_unique<Offscreen>(w, h, *fonts_);
    }

    // A late game: the balance at its cap, every cat at level 999 with every upgrade but
    // Sir Biscuit's first, the tutorial done.
    void WriteRichSave() {
        scene_->ReportQuit();  // the new game's save, with every member
        std::ifstream in(dataDir_ / "Save.json");
        std::stringstream text;
        text << in.rdbuf();
        SaveToFile r = *SaveFromJson(text.str()).record;
        r.glbScore = 1e19;
        r.allTutIsCompl = 1;
        r.levelCat.assign(16, 999);
        r.firstBonus.assign(16, 2);
        r.firstBonus[0] = 1;
        r.secondBonus.assign(16, 10);
        r.thirdBonus.assign(16, 10);
        r.fourBonus.assign(16, 1);
        r.costCat.assign(16, 1e19);
        r.date = {kNow.year, kNow.month, kNow.day, kNow.hour, kNow.minute};
        scene_.reset();
        std::ofstream(dataDir_ / "Save.json") << SaveToJson(r);
    }

    void Draw() { display_->Draw(*scene_); }
    Rgb Pixel(int x, int y) const {
        const SDL_Surface* s = display_->surface();
        x = std::clamp(x, 0, s->w - 1);
        y = std::clamp(y, 0, s->h - 1);
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        return {r, g, b};
    }
    static bool Dark(Rgb c) { return c.r + c.g + c.b < 3 * 150; }
    // An object's rectangle in output pixels (after Draw).
    SDL_Rect OnScreen(const std::string& name) const {
        GameObject* o = scene_->FindAny(name);
        EXPECT_NE(o, nullptr) << name;
        const Rect r = o ? display_->letterbox().ToOutputRect(o->ScreenRect()) : Rect{};
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    }
    int DarkPixels(const SDL_Rect& r) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) n += Dark(Pixel(x, y));
        return n;
    }
    // The tallest run of dark pixels in one column of the right half of a label: the height
    // of its digits (the sides of a 0, the stem of a 1), not of its commas.
    int DigitHeight(const std::string& label) const {
        const SDL_Rect r = OnScreen(label);
        int tallest = 0;
        for (int x = r.x + r.w / 2; x < r.x + r.w; ++x) {
            int run = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                run = Dark(Pixel(x, y)) ? run + 1 : 0;
                tallest = std::max(tallest, run);
            }
        }
        return tallest;
    }
    Rect Of(const std::string& name) const {
        GameObject* o = scene_->FindAny(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->ScreenRect() : Rect{};
    }
    static float Top(const Rect& r) { return r.y + r.h; }
    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.w <= outer.x + outer.w + kSlack && Top(inner) <= Top(outer) + kSlack;
    }

    // Every label below `name` as the renderer draws it (the same text cache, at the same
    // sizes) fits its rectangle: shrunk no further than it may, on no more lines than its
    // height holds, never squeezed. Every object below it stays inside it.
    void ExpectFits(const std::string& name, const std::string& when) {
        GameObject* root = scene_->FindAny(name);
        ASSERT_NE(root, nullptr) << name;
        const Letterbox& box = display_->letterbox();
        TextCache& texts = display_->sceneRenderer().texts();
        const Rect outer = root->ScreenRect();
        std::vector<GameObject*> below{root};
        for (std::size_t i = 0; i < below.size(); ++i) {
            GameObject* o = below[i];
            for (GameObject* child : o->children()) below.push_back(child);
            if (o == root || !o->activeInHierarchy()) continue;
            EXPECT_TRUE(Inside(o->ScreenRect(), outer)) << when << ": " << o->name() << " leaves " << name;
            const Label* label = o->GetComponent<Label>();
            if (!label || label->text.empty()) continue;
            const Rect rect = box.ToOutputRect(o->ScreenRect());
            const int width = static_cast<int>(std::floor(rect.w));
            const TextCache::Text* text =
                texts.Get(*label, static_cast<int>(std::lround(label->fontSize * box.scale)), width, width,
                          static_cast<int>(std::lround(label->minFontSize * box.scale)));
            ASSERT_NE(text, nullptr) << o->name();
            EXPECT_LE(text->width, rect.w + 1.0f) << when << ": " << o->name() << " '" << label->text << "'";
            EXPECT_LE(text->height, rect.h + 1.0f) << when << ": " << o->name() << " '" << label->text << "'";
        }
    }

    static SdlSession* session_;
    static FontSet* fonts_;
    GameTimeClock fixedClock_{kNow};
    SeededRandom random_{11};
    std::unique_ptr<Offscreen> display_;
};
SdlSession* ScreenFitSceneTest::session_ = nullptr;
FontSet* ScreenFitSceneTest::fonts_ = nullptr;

TEST_F(ScreenFitSceneTest, OnATallPhoneTheCanvasFillsItAndNothingCoversTheShopRows) {
    BuildAt(1080, 2340);
    Draw();
    // No bars above or below: the top bar and the menu bar reach the edges.
    for (int y : {2, 60, 2280, 2337}) EXPECT_FALSE(Pixel(540, y) == kBar) << y;

    Tap("MenuCats");
    Run(0.5);
    Draw();
    const Rect header = Of("CatsPanelHeader");
    const Rect list = Of("ShopList");
    const Rect bar = Of("ButtonShop");
    EXPECT_LE(Top(list), header.y + 1.0f);  // the list starts below the header
    EXPECT_GE(list.y, Top(bar));            // and ends above the menu bar
    const Rect arrow = Of("ShopArrow");
    EXPECT_LE(Top(arrow), list.y);  // the arrow sits under the list, not on a row
    int rowsInView = 0;
    for (int i = 0; i < 16; ++i) {
        const Rect row = Of(std::to_string(i));
        if (row.y >= Top(list) || Top(row) <= list.y) continue;
        ++rowsInView;
        EXPECT_LE(Top(row), header.y + 1.0f) << "row " << i << " under the header";
    }
    EXPECT_GE(rowsInView, 6);
    // The first row's name is drawn, not hidden behind the header.
    EXPECT_GT(DarkPixels(OnScreen("Name0")), 60);
    Tap("0");  // and it can be pressed
    Run(0.5);
    EXPECT_TRUE(Shown("CatWindow"));
    // The cat window leaves the balance in view.
    EXPECT_LE(Top(Of("CatWindow")), Of("BalancePill").y);
}

TEST_F(ScreenFitSceneTest, OnATallPhoneThePurchasePopupKeepsOffTheBuyCaption) {
    WriteRichSave();
    BuildAt(1080, 2340);
    // A price the balance pays again after this purchase, so the Buy button keeps its ready
    // look and any change to it is something drawn over it.
    scene_->Find("Cat1")->GetComponent<Cat1>()->costCat = 1e18;
    Tap("MenuCats");
    Run(0.5);
    Tap("0");
    Run(0.5);
    Draw();
    const SDL_Rect buy = OnScreen("BuyButton");
    std::vector<Rgb> before;
    for (int y = buy.y; y < buy.y + buy.h; y += 2)
        for (int x = buy.x; x < buy.x + buy.w; x += 2) before.push_back(Pixel(x, y));

    Tap("BuyButton");
    ASSERT_TRUE(Shown("BoughtPopup1"));
    for (int frame = 0; frame < 30 && Shown("BoughtPopup1"); ++frame) {
        const Rect popup = Of("BoughtPopup1"), button = Of("BuyButton");
        EXPECT_TRUE(popup.y >= Top(button) || Top(popup) <= button.y) << "frame " << frame;
        if (frame == 0) {
            Draw();
            size_t k = 0, changed = 0;
            for (int y = buy.y; y < buy.y + buy.h; y += 2)
                for (int x = buy.x; x < buy.x + buy.w; x += 2) changed += !(Pixel(x, y) == before[k++]);
            EXPECT_EQ(changed, 0u) << "something was drawn over the Buy button";
        }
        scene_->Frame(kFrame);
    }
}

TEST_F(ScreenFitSceneTest, AtTheBalanceCapTheBalanceAndIncomeDigitsAreAtLeast12PxTall) {
    WriteRichSave();
    BuildAt(540, 960);
    Run(0.2);
    EXPECT_EQ(LabelText("BalanceLabel"), "Purrflux: 10,000,000,000,000,000,000");
    Draw();
    EXPECT_GE(DigitHeight("BalanceLabel"), 12);
    EXPECT_GE(DigitHeight("IncomeLabel"), 12);
}

// The settings and the two questions they ask, in all ten languages on the shortest canvas and
// on two tall phones: below the balance, on the canvas, every text in its box.
TEST_F(ScreenFitSceneTest, TheSettingsWindowsFitEveryScreenInEveryLanguage) {
    const std::string good = SaveToJson(SaveToFile{});
    // The longest refusal there is: the reason is cut to one line of the card.
    const std::string refused = R"({"levelCat":[1,2,3],"x":")" + std::string(200, 'x') + "\"}";
    for (const auto [w, h] : {std::pair{540, 960}, std::pair{1080, 2340}, std::pair{1440, 3200}}) {
        BuildAt(w, h);
        Tap("SettingsButton");
        Run(0.5);
        Draw();
        const Rect card = Of("SettingsWindowCard");
        EXPECT_LE(Top(card), Of("BalancePill").y) << w << "x" << h;
        EXPECT_GE(card.y, 0.0f) << w << "x" << h;
        for (const LanguageInfo& language : kLanguages) {
            const std::string at = std::to_string(w) + "x" + std::to_string(h) + " " + std::string(language.name);
            Tap("LanguageList/" + std::string(language.name));
            ExpectFits("SettingsWindowCard", at);
            Tap("SettingsExport");
            ExpectFits("SettingsWindowCard", at + " exported");
            for (const std::string* text : {&good, &refused}) {
                device_.clipboard = *text;
                Tap("SettingsImport");
                Run(0.5);
                ExpectFits("ImportWindowCard", at + (text == &good ? " import" : " refused import"));
                Tap("ImportNo");
                Run(0.5);
            }
            Tap("SettingsReset");
            Run(0.5);
            ExpectFits("ResetWindowCard", at + " new game");
            Tap("ResetNo");
            Run(0.5);
        }
        Tap("LanguageList/English");
    }
}

TEST_F(ScreenFitSceneTest, ALandscapeWindowShowsTheRoomBesideTheCanvasNotFlatBars) {
    BuildAt(1280, 720);
    Run(0.1);
    Draw();
    std::set<Rgb> colours;
    int bar = 0;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 420; x += 4) {
            const Rgb c = Pixel(x, y);
            colours.insert(c);
            bar += c == kBar;
        }
    EXPECT_EQ(bar, 0);
    EXPECT_GT(colours.size(), 40u);  // the room's windows, curtains and floor
}

TEST_F(ScreenFitSceneTest, TheSafeAreaKeepsTheBarsClearOfTheNotchAndTheGestureBar) {
    // 1080 x 2340 with 90 px taken at the top and 60 at the bottom: a 1560-unit canvas,
    // 60 units above and 40 below the safe area.
    BuildAt(1080, 2340, Rect{0, 60, 1080, 2190});
    Draw();
    EXPECT_NEAR(Top(Of("BalancePill")), 1560.0f - 60.0f - 12.0f, 0.5f);
    EXPECT_NEAR(Of("ButtonShop").y, 40.0f, 0.5f);
    // The notch band shows the status-bar cover, the band below the menu bar its back.
    const Color cover = style::kBar;
    const Rgb expect{static_cast<int>(cover.r * 255 + 0.5f), static_cast<int>(cover.g * 255 + 0.5f),
                     static_cast<int>(cover.b * 255 + 0.5f)};
    EXPECT_TRUE(Pixel(540, 30) == expect);
    EXPECT_TRUE(Pixel(540, 2330) == expect);
    Tap("MenuCats");  // the bars still work
    Run(0.5);
    EXPECT_TRUE(scene_->IsDrawn(*scene_->FindAny("ShopList")));
}

TEST_F(ScreenFitSceneTest, TapAmountsStayApartAtTenTapsASecond) {
    WriteRichSave();
    BuildAt(540, 960);
    for (int tap = 0; tap < 30; ++tap) {
        Tap("BigButton");
        for (int frame = 0; frame < 5; ++frame) {
            std::vector<Rect> shown;
            for (int i = 1; i <= 15; ++i) {
                GameObject* o = scene_->Find("TapPopup" + std::to_string(i));
                if (o && o->alpha >= 0.3f) shown.push_back(o->ScreenRect());
            }
            for (size_t a = 0; a < shown.size(); ++a)
                for (size_t b = a + 1; b < shown.size(); ++b)
                    EXPECT_GE(std::fabs(shown[a].Center().y - shown[b].Center().y), 45.0f) << "tap " << tap;
            scene_->Frame(kFrame);
        }
    }
    // The long late-game amounts ("+24,934,...": 3 % of a month-end income at level 999).
    EXPECT_GE(scene_->FindAny("TapPopup1")->GetComponent<Label>()->text.size(), 19u);
}

TEST_F(ScreenFitSceneTest, TextReadsAgainstItsCardAtFourAndAHalfToOne) {
    WriteRichSave();
    BuildAt(1080, 2340);
    Tap("MenuCats");
    Run(0.5);
    int checked = 0;
    scene_->ForEachObject([&](GameObject& o) {
        const Label* label = o.GetComponent<Label>();
        if (!label) return;
        // The card behind it: the nearest plate drawn as a shape (labels over pictures and
        // the backdrop carry their own halo).
        for (const GameObject* a = &o; a; a = a->parent()) {
            const Image* image = a->GetComponent<Image>();
            if (!image || !image->HasContent()) continue;
            if (!image->picture.empty() || image->color.a < 0.5f) return;
            // As drawn: the shape's colours times the image's colour and the button's tint.
            Color tint = image->color;
            if (const Button* b = a->GetComponent<Button>(); b && !b->interactable)
                tint = Multiply(tint, b->disabledTint);
            const Color back = Multiply(image->shape.fill, tint);
            if (back.a < 0.5f) return;
            EXPECT_GE(Contrast(label->color, back), 4.5) << o.name() << " on " << a->name();
            if (image->shape.gradientTop.a > 0.5f) {
                EXPECT_GE(Contrast(label->color, Multiply(image->shape.gradientTop, tint)), 4.5)
                    << o.name() << " on " << a->name();
            }
            ++checked;
            return;
        }
    });
    EXPECT_GT(checked, 60);
}

TEST_F(ScreenFitSceneTest, BoughtCatsWalkTheFloorAndNeverCatchPresses) {
    BuildAt(540, 960);
    for (int i = 0; i < 20; ++i) Tap("BigButton");
    Run(0.2);
    Tap("MenuCats");
    Run(0.5);
    Tap("0");
    Run(0.5);
    Tap("BuyButton");  // the first cat: the walkers' list is rebuilt
    Tap("CatClose");
    Run(0.5);
    Tap("CatsPanelClose");
    Run(0.5);
    int seen = 0;
    for (int step = 0; step < 20 * 60; ++step) {
        scene_->Frame(kFrame);
        for (int k = 1; k <= 9; ++k) {
            GameObject* walker = scene_->Find("Walker" + std::to_string(k));
            if (!walker || !scene_->IsDrawn(*walker)) continue;
            ++seen;
            EXPECT_EQ(walker->GetComponent<Image>()->picture, "cat_01_walk.svg");
            const Vec2 at = walker->ScreenRect().Center();
            if (at.x > 0 && at.x < 720) {
                EXPECT_EQ(scene_->HitTest(at), nullptr);
            }
        }
    }
    EXPECT_GT(seen, 0);
    // The floor lies between the menu bar and the big button.
    GameObject* any = scene_->FindAny("Walker2");
    EXPECT_GT(any->ScreenRect().y, Top(Of("ButtonShop")) - 20.0f);
    EXPECT_LT(Top(any->ScreenRect()), Of("BigButton").y + 10.0f);

    // The list of walking cats belongs to this screen: the next one starts with none.
    EXPECT_FALSE(CatWalker::catsWithLvl.empty());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    scene_.reset();
    Services services;
    services.contentDirectory = content_;
    services.dataDirectory = dataDir_.string();
    services.translations = table_.get();
    auto next = BuildGameScreen(services, ScreenMetrics{}, cats_);
    EXPECT_TRUE(CatWalker::catsWithLvl.empty());
}

}  // namespace

namespace {

// A window over a panel keeps that panel's title and close control under its shade: still in
// sight, dimmed, and not pressable; the shade leaves the balance above it clear.
TEST_F(ScreenFitSceneTest, AWindowShadesThePanelItOpensOverOnEveryShape) {
    WriteRichSave();
    const std::pair<int, int> sizes[] = {{540, 960}, {1080, 2340}, {1440, 3200}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        BuildAt(w, h);
        auto covered = [&](const std::string& shade, const std::string& control) {
            const Rect c = Of(control);
            // A press there reaches the window (its own close control, say) or nothing.
            const Button* pressed = scene_->HitTest(c.Center());
            EXPECT_TRUE(!pressed || pressed->gameObject().IsDescendantOf(scene_->FindAny(shade)->parent()))
                << control << " can be pressed";
            EXPECT_GE(Top(Of(shade)), Top(c)) << control << " is above " << shade;
            EXPECT_LE(Top(Of(shade)), Of("BalancePill").y) << shade << " dims the balance";
        };
        Tap("MenuCats");
        Run(0.7);
        Tap("0");
        Run(0.5);
        covered("CatWindowShade", "CatsPanelClose");
        covered("CatWindowShade", "CatsPanelTitle");
        Tap("CatCard/1");
        Run(0.5);
        covered("BonusShade", "CatClose");
        covered("BonusShade", "CatName");
        Back();
        Run(0.5);
        Back();
        Run(0.5);
        // A reward window over the bonus shop: no video is ready here.
        Tap("MenuBonus");
        Run(0.7);
        Tap("PotOfferButton");
        Run(0.5);
        ASSERT_TRUE(Shown("AdNotReadyWindow"));
        covered("AdNotReadyWindowShade", "BonusShopPanelClose");
    }
}

// Every panel reaches down to the menu bar, from the shortest shape to the tallest; on a tall
// screen the cats' emblem fills the room the fitted shop list leaves below it.
TEST_F(ScreenFitSceneTest, PanelsReachTheMenuBarOnEveryShape) {
    const std::pair<int, int> sizes[] = {{540, 960}, {540, 1080}, {1080, 2340}, {1080, 2700}};
    const char* panels[] = {"CatsPanel", "AchievementsPanel", "CatnipPanel", "BonusShopPanel"};
    const char* buttons[] = {"MenuCats", "MenuAchievements", "MenuCatnip", "MenuBonus"};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        BuildAt(w, h);
        for (int k = 0; k < 4; ++k) {
            Tap(buttons[k]);
            Run(0.7);
            const float gap = Of(std::string(panels[k]) + "Card").y - Top(Of("ButtonShop"));
            EXPECT_NEAR(gap, 6.0f, 1.0f) << panels[k];
            if (k == 0) {
                const Rect arrow = Of("ShopArrow"), list = Of("ShopList");
                EXPECT_NEAR(list.y - Top(arrow), 6.0f, 1.0f);
                const GameObject* emblem = scene_->FindAny("ShopEmblem");
                const bool room = arrow.y - Of("CatsPanelCard").y >= 150.0f;
                EXPECT_EQ(emblem->alpha > 0.0f, room);
                if (room) EXPECT_GE(arrow.y, Top(Of("ShopEmblem")));
            }
        }
    }
}

}  // namespace
