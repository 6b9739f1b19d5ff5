#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/TextCache.h"
#include "support/CaseNames.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Offscreen drawing of small hand-built scenes. The output is 360x640: half the reference
// size, so reference (x, y) is output pixel (x / 2, 639 - y / 2).
class SdlRenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        session_ = new SdlSession(false);
        fonts_ = new FontSet(FindFonts());
        content_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                             ("purrflux-render-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*content_ / "pictures");
        // Left half red, right half blue: shows which part of a picture was drawn.
        std::ofstream(*content_ / "pictures" / "halves.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
               "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>";
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(*content_);
        delete content_;
        delete fonts_;
        delete session_;
    }

    SdlRenderTest() {
        Services services;
        services.contentDirectory = content_->string();
        scene = std::make_unique<Scene>(services);
        screen = std::make_unique<Offscreen>(360, 640, *fonts_);
        // A white page behind everything, so "nothing drawn" is white.
        Panel("Page", nullptr, LayoutRect::Fill(), Color{1, 1, 1, 1}, Shape::Kind::RoundedRect, 0);
    }

    Image& Panel(const std::string& name, GameObject* parent, const LayoutRect& rect, Color fill,
                 Shape::Kind kind = Shape::Kind::RoundedRect, float corner = 8.0f) {
        GameObject& o = scene->Create(name, parent, rect);
        auto& image = o.AddComponent<Image>();
        image.shape.kind = kind;
        image.shape.fill = fill;
        image.shape.cornerRadius = corner;
        return image;
    }

    void Draw() {
        if (!scene->loaded()) scene->Load();
        screen->Draw(*scene);
    }

    // Pixel at a reference point.
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x / 2), py = 639 - static_cast<int>(y / 2);
        const SDL_Surface* s = screen->surface();
        const Uint32 v = static_cast<const Uint32*>(s->pixels)[py * (s->pitch / 4) + px];
        Uint8 r, g, b;
        SDL_GetRGB(v, s->format, &r, &g, &b);
        return {r, g, b};
    }

    // Dark pixels inside a reference rectangle.
    int DarkPixels(const Rect& r) const {
        int count = 0;
        for (float y = r.y; y < r.y + r.h; y += 2)
            for (float x = r.x; x < r.x + r.w; x += 2) {
                const Rgb c = At(x, y);
                if (c.r + c.g + c.b < 3 * 110) ++count;
            }
        return count;
    }

    static bool Near(Rgb a, Rgb b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    static SdlSession* session_;
    static FontSet* fonts_;
    static std::filesystem::path* content_;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<Offscreen> screen;
};
SdlSession* SdlRenderTest::session_ = nullptr;
FontSet* SdlRenderTest::fonts_ = nullptr;
std::filesystem::path* SdlRenderTest::content_ = nullptr;

const Rgb kWhite{255, 255, 255};
const Rgb kTeal{0x2b, 0xb3, 0xa8};

TEST_F(SdlRenderTest, DrawsAShapePanelAndItsLabel) {
    Panel("Card", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 200}), Color::Hex(0x2bb3a8));
    GameObject& caption = scene->Create("Caption", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 300}, {600, 100}));
    auto& label = caption.AddComponent<Label>();
    label.text = "Purrflux: 12,345";
    label.color = Color::Hex(0x202020);
    label.fontSize = 48;
    Draw();

    EXPECT_TRUE(Near(At(360, 640), kTeal));          // inside the card
    EXPECT_TRUE(Near(At(360 - 190, 640), kTeal));    // near its edge, still inside
    EXPECT_TRUE(Near(At(360, 640 + 130), kWhite));   // just above it
    EXPECT_GT(DarkPixels({60, 890, 600, 100}), 40);  // the text is there
    EXPECT_EQ(DarkPixels({0, 0, 720, 800}), 0);      // and nowhere else
}

TEST_F(SdlRenderTest, InAWideOutputOnlyWhatIsMarkedReachesBeyondTheCanvas) {
    // A strip along the bottom of the canvas, and a wall marked to reach the screen's edges.
    LayoutRect bottom;
    bottom.minAnchor = {0, 0};
    bottom.maxAnchor = {1, 0};
    bottom.pivot = {0.5f, 0};
    bottom.size = {0, 100};
    Image& wall = Panel("Wall", nullptr, LayoutRect::At({0.5f, 1.0f}, {0, 0}, {720, 200}, {0.5f, 1.0f}),
                        Color{1, 0, 0, 1}, Shape::Kind::RoundedRect, 0);
    wall.gameObject().drawsBeyondCanvas = true;
    wall.picture = "halves.svg";
    wall.uvRect = {0, 0, 7.2f, 1};  // a 100-unit tile
    wall.repeatX = true;
    Panel("Strip", nullptr, bottom, Color::Hex(0x2bb3a8), Shape::Kind::RoundedRect, 0);
    screen = std::make_unique<Offscreen>(1280, 720, *fonts_);
    Draw();
    const SDL_Surface* s = screen->surface();
    auto pixel = [s](int x, int y) {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        return Rgb{r, g, b};
    };
    // The canvas is 405 px wide in the middle (scale 0.5625, from x 437.5).
    EXPECT_TRUE(Near(pixel(640, 715), kTeal));   // bottom of the canvas
    EXPECT_TRUE(Near(pixel(640, 300), kWhite));  // the page, in the canvas only
    const Rgb side = pixel(100, 360);            // beside the canvas: nothing marked there
    EXPECT_LT(side.r + side.g + side.b, 3 * 60);
    EXPECT_GE(side.r, side.b);                   // warm, not grey-blue
    EXPECT_FALSE(Near(pixel(420, 715), kTeal));  // the strip stops at the canvas edge
    // The wall's tiles go on beside the canvas in step: red then blue every 56.25 px from the
    // canvas's left edge, on both sides.
    for (int tile : {-7, -2, 0, 3, 9}) {
        const float x0 = 437.5f + 56.25f * static_cast<float>(tile);
        EXPECT_TRUE(Near(pixel(static_cast<int>(x0 + 14), 50), {255, 0, 0}, 40)) << tile;
        EXPECT_TRUE(Near(pixel(static_cast<int>(x0 + 42), 50), {0, 0, 255}, 40)) << tile;
    }
}

TEST_F(SdlRenderTest, AFadingCardFadesAsOnePicture) {
    // A red card with a blue picture on it, at half opacity over the white page.
    Image& card = Panel("Card", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}), Color{1, 0, 0, 1},
                        Shape::Kind::RoundedRect, 0);
    Panel("Picture", &card.gameObject(), LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 200}), Color{0, 0, 1, 1},
          Shape::Kind::RoundedRect, 0);
    // A see-through shade inside the card keeps its own strength within the picture.
    Panel("Shade", &card.gameObject(), LayoutRect::At({0.5f, 0.5f}, {150, 150}, {60, 60}), Color{0, 0, 0, 0.5f},
          Shape::Kind::RoundedRect, 0);
    card.gameObject().alpha = 0.5f;
    Draw();
    EXPECT_EQ(screen->sceneRenderer().layersDrawn(), 1);
    // The picture over white at half: light blue, with no red of the card showing through it.
    EXPECT_TRUE(Near(At(360, 640), {128, 128, 255}, 12));
    EXPECT_TRUE(Near(At(360 - 150, 640), {255, 128, 128}, 12));  // the card itself
    // The shade: (red half-darkened) at half over white.
    EXPECT_TRUE(Near(At(360 + 150, 640 + 150), {192, 128, 128}, 14));
    // At full opacity no layer is needed.
    card.gameObject().alpha = 1.0f;
    Draw();
    EXPECT_EQ(screen->sceneRenderer().layersDrawn(), 0);
    EXPECT_TRUE(Near(At(360, 640), {0, 0, 255}));
}

struct HiddenCase {
    const char* what;
    void (*hide)(GameObject& parent, GameObject& child);
};
void PrintTo(const HiddenCase& c, std::ostream* out) { *out << c.what; }

class SdlHiddenTest : public SdlRenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(SdlHiddenTest, HiddenObjectsAreNotDrawn) {
    GameObject& parent =
        Panel("Parent", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 200}), Color{1, 1, 1, 0}).gameObject();
    parent.AddComponent<Canvas>();
    GameObject& child =
        Panel("Child", &parent, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 200}), Color::Hex(0x2bb3a8)).gameObject();
    GetParam().hide(parent, child);
    Draw();
    EXPECT_TRUE(Near(At(360, 640), kWhite)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SdlHiddenTest,
    ::testing::Values(HiddenCase{"inactive parent", [](GameObject& p, GameObject&) { p.SetActive(false); }},
                      HiddenCase{"disabled canvas",
                                 [](GameObject& p, GameObject&) { p.GetComponent<Canvas>()->drawingEnabled = false; }},
                      HiddenCase{"group alpha 0", [](GameObject& p, GameObject&) { p.alpha = 0.0f; }},
                      HiddenCase{"image colour alpha 0",
                                 [](GameObject&, GameObject& c) { c.GetComponent<Image>()->color.a = 0.0f; }},
                      HiddenCase{"scaled to nothing",
                                 [](GameObject& p, GameObject&) {
                                     p.rect.scale = {0, 0};
                                 }},
                      HiddenCase{"outside the clipping parent",
                                 [](GameObject& p, GameObject& c) {
                                     p.clipsChildren = true;
                                     c.rect.localPosition = {400, 0};
                                 }}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(SdlRenderTest, ClippingKeepsThePartInsideTheParent) {
    GameObject& view = scene->Create("View", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
    view.clipsChildren = true;
    Panel("Tall", &view, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {100, 600}), Color::Hex(0x2bb3a8),
          Shape::Kind::RoundedRect, 0);
    Draw();
    EXPECT_TRUE(Near(At(360, 640 + 90), kTeal));
    EXPECT_TRUE(Near(At(360, 640 + 120), kWhite));
    EXPECT_TRUE(Near(At(360, 640 - 120), kWhite));
}

TEST_F(SdlRenderTest, GroupAlphaAndButtonTintDarkenTheImage) {
    Image& plain = Panel("Plain", nullptr, LayoutRect::At({0.25f, 0.5f}, {0, 0}, {200, 200}), Color{1, 0, 0, 1});
    Image& faded = Panel("Faded", nullptr, LayoutRect::At({0.75f, 0.5f}, {0, 0}, {200, 200}), Color{1, 0, 0, 1});
    faded.gameObject().alpha = 0.5f;
    Image& disabled = Panel("Disabled", nullptr, LayoutRect::At({0.5f, 0.2f}, {0, 0}, {200, 200}), Color{1, 0, 0, 1});
    auto& button = disabled.gameObject().AddComponent<Button>();
    button.interactable = false;
    button.disabledTint = {0.5f, 0.5f, 0.5f, 1.0f};
    (void)plain;
    Draw();
    EXPECT_TRUE(Near(At(180, 640), {255, 0, 0}));
    EXPECT_TRUE(Near(At(540, 640), {255, 128, 128}, 20));  // half red over white
    EXPECT_TRUE(Near(At(360, 256), {128, 0, 0}, 20));      // tinted by the disabled colour
}

TEST_F(SdlRenderTest, TextureRectangleWrapsSideways) {
    GameObject& o = scene->Create("Backdrop", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    auto& image = o.AddComponent<Image>();
    image.picture = "halves.svg";
    image.uvRect = {0.5f, 0, 1, 1};  // starts at the blue half, wraps round to the red one
    Draw();
    EXPECT_TRUE(Near(At(360 - 100, 640), {0, 0, 255}, 30));
    EXPECT_TRUE(Near(At(360 + 100, 640), {255, 0, 0}, 30));

    image.uvRect = {0, 0, 1, 1};
    screen->Draw(*scene);
    EXPECT_TRUE(Near(At(360 - 100, 640), {255, 0, 0}, 30));
    EXPECT_TRUE(Near(At(360 + 100, 640), {0, 0, 255}, 30));
}

TEST_F(SdlRenderTest, MirroredObjectDrawsItsPictureFlipped) {
    GameObject& o = scene->Create("Walker", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    o.rect.scale = {-1, 1};
    o.AddComponent<Image>().picture = "halves.svg";
    Draw();
    EXPECT_TRUE(Near(At(360 - 100, 640), {0, 0, 255}, 30));
    EXPECT_TRUE(Near(At(360 + 100, 640), {255, 0, 0}, 30));
}

TEST_F(SdlRenderTest, StretchedPictureIsRasterisedAtTheFullDrawnSize) {
    PictureCache& pictures = screen->sceneRenderer().pictures();
    const auto* wide = pictures.Picture((*content_ / "pictures" / "halves.svg").string(), 400, 100);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width, 400);
    EXPECT_EQ(wide->height, 100);

    GameObject& o = scene->Create("Banner", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {600, 100}));
    o.AddComponent<Image>().picture = "halves.svg";
    Draw();
    EXPECT_TRUE(Near(At(360 - 290, 640 + 45), {255, 0, 0}, 30));  // corners: stretched, not fitted
    EXPECT_TRUE(Near(At(360 + 290, 640 - 45), {0, 0, 255}, 30));
}

TEST_F(SdlRenderTest, MissingPictureDrawsNothing) {
    GameObject& o = scene->Create("Ghost", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    o.AddComponent<Image>().picture = "no-such-picture.svg";
    Draw();
    Draw();
    EXPECT_TRUE(Near(At(360, 640), kWhite));
}

TEST_F(SdlRenderTest, LongTextShrinksToItsRectangle) {
    GameObject& o = scene->Create("Narrow", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 100}));
    auto& label = o.AddComponent<Label>();
    label.text = "A much longer text than the rectangle holds";
    label.color = Color::Hex(0x202020);
    label.fontSize = 40;
    Draw();
    EXPECT_GT(DarkPixels({260, 590, 200, 100}), 10);
    EXPECT_EQ(DarkPixels({0, 0, 256, 1280}), 0);    // nothing left of it
    EXPECT_EQ(DarkPixels({466, 0, 254, 1280}), 0);  // nothing right of it
}

TEST_F(SdlRenderTest, LabelIsRenderedAgainOnlyWhenItChanges) {
    GameObject& o = scene->Create("Counter", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 100}));
    auto& label = o.AddComponent<Label>();
    label.text = "1";
    TextCache& texts = screen->sceneRenderer().texts();
    Draw();
    const auto first = texts.renderCount();
    Draw();
    Draw();
    EXPECT_EQ(texts.renderCount(), first);
    label.text = "2";
    Draw();
    EXPECT_EQ(texts.renderCount(), first + 1);
    label.fontSize = 40;
    Draw();
    EXPECT_EQ(texts.renderCount(), first + 2);
    // Colour and opacity are applied when drawing, not baked in.
    label.color = Color{0, 0, 0, 1};
    o.alpha = 0.5f;
    Draw();
    EXPECT_EQ(texts.renderCount(), first + 2);
    for (float k : {0.2f, 0.6f, 1.1f, 1.0f}) {  // a clip scaling it open
        o.rect.scale = {k, k};
        Draw();
    }
    EXPECT_EQ(texts.renderCount(), first + 2);
}

// The balance grows past its rectangle's width: each new text is measured to the size that
// fits and rendered once, not rendered, found too wide and rendered again.
TEST_F(SdlRenderTest, ALabelTooWideIsRenderedOnceAtTheSizeThatFits) {
    GameObject& o = scene->Create("Balance", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {300, 100}));
    auto& label = o.AddComponent<Label>();
    label.color = Color::Hex(0x202020);
    label.fontSize = 48;
    label.shadow = true;
    TextCache& texts = screen->sceneRenderer().texts();
    std::string amount = "Purrflux: 1";
    label.text = amount;
    Draw();
    for (int step = 0; step < 12; ++step) {
        amount += step % 3 == 0 ? ",0" : "0";
        label.text = amount;
        const auto before = texts.renderCount();
        Draw();
        EXPECT_EQ(texts.renderCount(), before + 1) << amount;
        Draw();
        EXPECT_EQ(texts.renderCount(), before + 1) << amount;
    }
    EXPECT_GT(DarkPixels({210, 590, 300, 100}), 10);
    EXPECT_EQ(DarkPixels({0, 0, 200, 1280}), 0);
    EXPECT_EQ(DarkPixels({520, 0, 200, 1280}), 0);
}

TEST_F(SdlRenderTest, ScalingClipDrawsOnePictureTextureAtEverySize) {
    GameObject& o = scene->Create("Popup", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    o.AddComponent<Image>().picture = "halves.svg";
    Draw();
    const std::size_t textures = screen->sceneRenderer().pictures().size();
    for (float k : {0.1f, 0.35f, 0.8f, 1.05f}) {
        o.rect.scale = {k, k};
        Draw();
        // Drawn at the scaled size: red just inside its scaled left edge, white outside.
        EXPECT_TRUE(Near(At(360 - 190 * k, 640), {255, 0, 0}, 40)) << k;
        EXPECT_TRUE(Near(At(360 - 210 * k - 4, 640), kWhite)) << k;
    }
    EXPECT_EQ(screen->sceneRenderer().pictures().size(), textures);
}

}  // namespace
