// The achievements panel: the all-achievements row stays in view under the title, with the
// count of claims and the button that shows the reward picture; the forty-five rows scroll
// below it in "AchievementList", which fills the rest of the panel.
#include "scene/AchievementsScreen.h"

#include <string>

#include "achievements/RealAchievHolder.h"
#include "achievements/RealAhievBtuuons.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/ScrollView.h"
#include "scene/Authoring.h"
#include "scene/ScreenBuild.h"
#include "shell/ButtonShop.h"

using namespace authoring;

namespace {

constexpr float kHeaderHeight = 92.0f;
constexpr float kTopRowHeight = 150.0f;
constexpr float kRowHeight = 124.0f;
constexpr float kGap = 10.0f;
constexpr float kStatusWidth = 178.0f;
constexpr const char* kStartPortrait = "portrait_placeholder.svg";

// Across the row between `left` and `right` margins, vertically centred `dy` above the middle.
LayoutRect Across(float left, float right, float dy, float height) {
    LayoutRect r;
    r.minAnchor = {0.0f, 0.5f};
    r.maxAnchor = {1.0f, 0.5f};
    r.pivot = {0.0f, 0.5f};
    r.size = {-(left + right), height};
    r.localPosition = {left, dy};
    return r;
}

// The row's own pictures: the tap medals, the all-achievements trophy, and for a cat's row
// the locked portrait until the cat is bought.
std::string StartPicture(int n) {
    if (n <= 5) return "achievement_taps_" + std::to_string(n) + ".svg";
    if (n == RealAhievBtuuons::kAllClaimedRow) return "achievement_all.svg";
    return kStartPortrait;
}

// The description key of a row without a cat; cat rows get theirs from the row component.
std::string AuthoredDescriptionKey(int n) {
    return n == RealAhievBtuuons::kAllClaimedRow ? "AchievAll" : "AchievTaps" + std::to_string(n);
}

struct RowParts {
    GameObject* row;
    GameObject* status;
    Label* description;
    GameObject* portrait;
};

// One row: a card carrying the row component, its status pill as first child, a round
// portrait and the description.
RowParts BuildRow(Scene& scene, GameObject& parent, const LayoutRect& rect, int n, float rightColumn) {
    RowParts parts{};
    GameObject& row = Panel(scene, std::to_string(n), &parent, rect, style::kCard, style::kCardEdge, 24.0f, 3.0f);
    // The status goes first: the row reads its label from its first child.
    GameObject& status = Panel(scene, n == RealAhievBtuuons::kAllClaimedRow ? "AllAchievementsButton" : "AchievStatus",
                               &row, LayoutRect::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {kStatusWidth, 56.0f}, {1.0f, 0.5f}),
                               Color::Hex(0xFFE9CC), style::kCardEdge, 28.0f, 3.0f);
    Label& statusText = status.AddComponent<Label>();
    statusText.fontSize = 24.0f;
    statusText.bold = true;
    statusText.color = style::kText;  // set by the rows at every refresh, before it is seen

    const float portraitSize = rect.size.y - 24.0f;
    GameObject& ring =
        Panel(scene, "AchievPortraitRing", &row,
              LayoutRect::At({0.0f, 0.5f}, {14.0f + portraitSize * 0.5f, 0.0f}, {portraitSize, portraitSize}),
              Color::Hex(0xFFE9CC), style::kCardEdge, portraitSize * 0.5f, 3.0f);
    ring.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    GameObject& portrait =
        Picture(scene, "AchievPortrait", &ring,
                LayoutRect::At({0.5f, 0.5f}, {0, 0}, {portraitSize - 8.0f, portraitSize - 8.0f}), StartPicture(n));
    Label& description =
        Text(scene, "AchievDescription", &row, Across(portraitSize + 30.0f, rightColumn, 0.0f, rect.size.y - 16.0f),
             "???", 24.0f, style::kText, TextAlign::Left, false);
    description.wrap = true;
    const bool hasCat = RealAhievBtuuons::kConditions[static_cast<size_t>(n - 1)].cat != 0;
    if (!hasCat) description.phraseKey = AuthoredDescriptionKey(n);
    parts = {&row, &status, &description, &portrait};
    return parts;
}

RealAhievBtuuons& AddRowComponent(const RowParts& parts, GameObject& holder) {
    auto& row = parts.row->AddComponent<RealAhievBtuuons>();
    row.realAchivevHolderPan = &holder;
    row.allAchiveImage = parts.portrait;
    row.allAchiveText = &parts.description->gameObject();
    row.defaultPortrait = kStartPortrait;
    return row;
}

}  // namespace

void AchievementsScreen::Author(ScreenBuild& build) {
    Scene& scene = build.scene;
    AchievementsRefs& refs = build.achievements;
    GameObject* body = build.menu.panelBodies[1];
    if (GameObject* emblem = body->FindDescendant("AchievementsPanelEmblem")) emblem->SetActive(false);

    GameObject& holderObject = scene.Create("AchievementFlags", build.layers.logic);
    refs.holderObject = &holderObject;
    // A new game has claimed nothing: every flag starts at 0.
    refs.holder = &holderObject.AddComponent<RealAchievHolder>();

    // Row 46, always in view: the trophy, what it asks, the count and the picture button.
    const float counterHeight = 34.0f;
    RowParts top = BuildRow(scene, *body, Band(18.0f, 18.0f, kHeaderHeight, kTopRowHeight),
                            RealAhievBtuuons::kAllClaimedRow, kStatusWidth + 30.0f);
    top.row->GetComponent<Image>()->shape.fill = Color::Hex(0xFFF4D6);
    top.description->gameObject().rect = Across(kTopRowHeight + 6.0f, kStatusWidth + 30.0f, 20.0f, 80.0f);
    Label& counter = Text(scene, "AchievementsCounter", top.row,
                          Across(kTopRowHeight + 6.0f, kStatusWidth + 30.0f, -44.0f, counterHeight), "", 24.0f,
                          style::kPriceText, TextAlign::Left, true);
    auto& allButton = top.status->AddComponent<Button>();
    allButton.interactable = false;                     // until the forty-fifth claim
    allButton.disabledTint = {0.9f, 0.9f, 0.9f, 1.0f};  // its caption still reads while it waits
    top.status->GetComponent<Image>()->shape.fill = Color::Hex(0xFFD67A);
    RealAhievBtuuons& allRow = AddRowComponent(top, holderObject);
    // The all-achievements button shows the picture and claims nothing: the count stays
    // against 45 and the picture can be seen again.
    allButton.onClick.push_back([&allRow] { allRow.GetLastAchiev(); });
    refs.rows[RealAhievBtuuons::kAllClaimedRow - 1] = &allRow;

    GameObject& list = scene.Create("AchievementList", body, Inset(kHeaderHeight + kTopRowHeight + kGap, 14.0f, 8.0f));
    auto& scroll = list.AddComponent<ScrollView>();
    GameObject& content = scene.Create("AchievementListContent", &list, LayoutRect::Fill());
    content.rect.size.y = kGap + 45.0f * (kRowHeight + kGap);
    scroll.content = &content;
    for (int n = 1; n <= 45; ++n) {
        const float y = kGap + static_cast<float>(n - 1) * (kRowHeight + kGap);
        RowParts parts = BuildRow(scene, content, Band(10.0f, 10.0f, y, kRowHeight), n, kStatusWidth + 30.0f);
        // A see-through white card: over the cream panel it reads as white, and the
        // purchased tint of a claimed row, which replaces the card's colour, as a soft aqua.
        parts.row->GetComponent<Image>()->shape.fill = Color{1.0f, 1.0f, 1.0f, 0.62f};
        auto& button = parts.row->AddComponent<Button>();
        button.interactable = false;  // rows open as their conditions are met
        // Rows not open yet are a shade greyer than those waiting to be claimed.
        button.disabledTint = {0.87f, 0.85f, 0.82f, 1.0f};
        RealAhievBtuuons& row = AddRowComponent(parts, holderObject);
        button.onClick.push_back([&row] { row.OnClickAhcButt(); });
        refs.rows[static_cast<size_t>(n - 1)] = &row;
    }

    for (RealAhievBtuuons* row : refs.rows) {
        row->allAchiveTextText46 = &counter;
        row->allAchiveTextText46Button = &allButton;
        row->allAchiveTextText46ButtonText = top.status->GetComponent<Label>();
    }
}

void AchievementsScreen::Wire(ScreenBuild& build) {
    const AchievementsRefs& refs = build.achievements;
    for (RealAhievBtuuons* row : refs.rows) {
        row->allCats = build.economy.catRecords;
        row->mainclicker = build.economy.clickerObject;
        row->BonusPicture = build.showcase.pictureWindow;
    }
    ButtonShop& menu = *build.menu.menu;
    menu.RealAhievBtuuons46 = refs.rows[RealAhievBtuuons::kAllClaimedRow - 1];
    for (int n = 1; n <= 45; ++n)
        menu.AchievButtonsScript[static_cast<size_t>(n - 1)] = refs.rows[static_cast<size_t>(n - 1)];
    build.persistence.save->realAchievHolderPan = refs.holderObject;
    build.persistence.save->realAchievHolderScript = refs.holder;
}
