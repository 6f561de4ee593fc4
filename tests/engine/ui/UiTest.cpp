/*
 * Builds a small interface under one canvas in a test world, drives it by object path through
 * press, pointer and text calls, and checks what listeners, layouts and text dumps give back.
 * Listeners and helper components write lines into one shared journal, so its order shows which
 * ran first. Scale factors and rectangles are read straight after a change, while layout groups
 * need a frame or a forced canvas update before their results can be read. Expected pixel numbers
 * assume a 1080 by 1920 screen unless a test sets another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::Journal;

namespace {

// The canvas object's name is the first segment of every path the tests pass to the ui calls, so
// renaming it breaks the presses, the text entry and the expected dump lines.
class UiTest : public testing_support::TestWorld {
  protected:
    GameObject* canvas = nullptr;
    Journal j;
    // The base set-up comes first because the canvas is created in the world that the base class
    // supplies.
    void SetUp() override {
        TestWorld::SetUp();
        canvas = w().CreateGameObject("SettingWindow");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }
    // The parent must not be null, since its transform is taken. The default size of 100 by 100 is
    // relied on by the grid cells and by the expected dump line for Title.
    GameObject* Node(const std::string& name, GameObject* parent, Vector2 size = {100, 100}) {
        GameObject* go = w().CreateGameObject(name, &parent->transform());
        go->AddComponent<RectTransform>()->sizeDelta = size;
        return go;
    }
};

TEST_F(UiTest, PressByPathRunsListenersAtOnceUnlessInactiveOrNotInteractable) {
    auto* close = Node("Close", canvas)->AddComponent<Button>();
    auto* music = Node("MusicToggle", canvas)->AddComponent<Toggle>();
    close->onClick.AddListener([&] { j.Add("close"); });
    close->onClick.AddListener([&] { j.Add("close 2"); });
    // The toggle starts off, so the single press below reports "music on" and leaves it on for the
    // later checks.
    music->onValueChanged.AddListener([&](bool on) { j.Add(on ? "music on" : "music off"); });

    EXPECT_TRUE(ui::press("SettingWindow/Close"));
    EXPECT_TRUE(ui::press("SettingWindow/MusicToggle"));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"close", "close 2", "music on"}));
    EXPECT_TRUE(music->isOn());
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), &music->gameObject());

    // Emptying the journal here lets the later empty check prove that none of the refused presses
    // reached a listener.
    j.Clear();
    close->interactable = false;
    EXPECT_FALSE(ui::press("SettingWindow/Close"));
    // Each cause of refusal is undone before the next one is tried, so a false result can come
    // from that one cause alone.
    close->interactable = true;
    close->set_enabled(false);
    EXPECT_FALSE(ui::press("SettingWindow/Close"));
    close->set_enabled(true);
    // Only the parent is switched off; both controls keep their own active flag and are refused
    // all the same.
    canvas->SetActive(false);
    EXPECT_FALSE(ui::press("SettingWindow/Close"));
    EXPECT_FALSE(ui::press("SettingWindow/MusicToggle"));
    canvas->SetActive(true);
    EXPECT_FALSE(ui::press("SettingWindow/Nothing"));
    EXPECT_TRUE(Logged("no such object"));
    EXPECT_TRUE(j.lines.empty());
    EXPECT_TRUE(music->isOn());

    close->onClick.RemoveAllListeners();
    // The result says that the press was accepted, not that a listener ran: it is true even with
    // the listener list empty.
    EXPECT_TRUE(ui::press("SettingWindow/Close"));
    EXPECT_TRUE(j.lines.empty());
}

class UpdateMarker : public Component {
  public:
    Journal* j = nullptr;
    void Update() override { j->Add("update"); }
};

TEST_F(UiTest, QueuedPressRunsInTheInterfacePhaseBeforeUpdate) {
    auto* b = Node("Buy", canvas)->AddComponent<Button>();
    b->onClick.AddListener([&] { j.Add("click"); });
    canvas->AddComponent<UpdateMarker>()->j = &j;
    // One frame runs before the journal is cleared, so the lines checked below come from the frame
    // after the press was queued.
    Frames(1);
    j.Clear();
    ui::queuePress("SettingWindow/Buy");
    EXPECT_TRUE(j.lines.empty());
    Frames(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"click", "update"}));
    Frames(1);
    // Two lines from the frame before plus one more "update" make 3; a press delivered again would
    // make it 4.
    EXPECT_EQ(j.lines.size(), 3u);  // delivered once
}

// Sits on the same object as a Button, so the test can see that one pointer event reaches both.
// The journal pointer must be set before the first event, because the handlers use it unchecked.
class HoldToRepeat : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Journal* j = nullptr;
    void OnPointerDown(const PointerEventData& e) override {
        j->Add("down " + std::to_string(int(e.position.x)));
    }
    void OnPointerUp(const PointerEventData&) override { j->Add("up"); }
};

TEST_F(UiTest, PointerDownAndUpReachHandlersAndTextEntryFillsFields) {
    GameObject* plus = Node("Plus", canvas);
    auto* button = plus->AddComponent<Button>();
    plus->AddComponent<HoldToRepeat>()->j = &j;
    EXPECT_TRUE(ui::pointerDown("SettingWindow/Plus", {12, 0}));
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(ui::pointerUp("SettingWindow/Plus"));
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"down 12", "up"}));

    auto* field = Node("Password", canvas)->AddComponent<InputField>();
    field->contentType = InputContentType::Password;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // The accented letter takes two bytes in UTF-8, so the text is seven bytes but six characters.
    // The mask below has six stars, which shows that it counts characters and not bytes.
    EXPECT_TRUE(ui::enterText("SettingWindow/Password", "s3cr\xC3\xA9t"));
    EXPECT_EQ(field->text(), "s3cr\xC3\xA9t");
    EXPECT_EQ(field->displayText(), "******");
    EXPECT_EQ(ended, "s3cr\xC3\xA9t");
    EXPECT_FALSE(field->isFocused());
    field->interactable = false;
    EXPECT_FALSE(ui::enterText("SettingWindow/Password", "other"));
    EXPECT_EQ(field->text(), "s3cr\xC3\xA9t");
}

// With match 0 the scale is width / 1080, with match 1 it is height / 1920. The choice follows
// height / width: 1800 / 1200 = 1.5 still takes the width, 2048 / 1536 = 1.33 takes the height.
TEST_F(UiTest, CanvasScalerMatchesHeightOnWideScreensInTheSameFrame) {
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {
        {1080, 1920, 0, 1},               // tall phone: width
        {2160, 3840, 0, 2},               //
        {1200, 1800, 0, 1200 / 1080.0f},  // exactly 1.5: width
        {1536, 2048, 1, 2048 / 1920.0f},  // tablet: height
        {1920, 1080, 1, 1080 / 1920.0f},  // landscape: height
    };
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // No frame runs between the new resolution and the checks, so the scaler has to answer
        // with values for the new size at once.
        Screen::Get().SetResolution(c.w, c.h);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);
    }
    // A zero width is refused and the old size stays. The 1920 expected here is the width of the
    // last case, so that entry must remain last in the table.
    Screen::Get().SetResolution(0, 100);
    EXPECT_EQ(Screen::Get().width(), 1920);
    scaler->set_matchWidthOrHeight(0.5f);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.5f);
}

TEST_F(UiTest, RectOffsetsAndScreenCornersWithoutACamera) {
    auto* badge = Node("Badge", canvas, {200, 100})->GetComponent<RectTransform>();
    badge->anchoredPosition = {100, 0};
    // The badge is anchored to the screen centre (540, 960) and moved 100 right to (640, 960).
    // Half its size taken off gives the corner (540, 910). At scale 2 it grows around the same
    // centre, to (440, 860).
    EXPECT_EQ(badge->screenRect(), Rect(540, 910, 200, 100));
    badge->transform().set_localScale({2, 2, 1});
    EXPECT_EQ(badge->screenRect(), Rect(440, 860, 400, 200));

    auto* panel = Node("Panel", canvas)->GetComponent<RectTransform>();
    // Anchors at opposite corners make the panel stretch with the screen, so its size comes from
    // the offsets: 1080 - 10 - 30 = 1040 wide and 1920 - 20 - 40 = 1860 high.
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->set_offsetMin({10, 20});
    panel->set_offsetMax({-30, -40});
    EXPECT_EQ(panel->size(), Vector2(1040, 1860));
    EXPECT_EQ(panel->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(panel->offsetMax(), Vector2(-30, -40));
    auto corners = panel->GetScreenCorners();
    EXPECT_EQ(corners[0], Vector2(10, 20));
    EXPECT_EQ(corners[2], Vector2(1050, 1880));

    Screen::Get().SetResolution(2160, 3840);  // twice the reference: same layout, twice the pixels
    EXPECT_EQ(panel->GetScreenCorners()[0], Vector2(20, 40));
}

TEST_F(UiTest, LayoutGroupsStackChildrenAndFittersSizeToThem) {
    GameObject* list = Node("List", canvas, {300, 10});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    // The two fives pad the sides and the two tens pad top and bottom, as the sums below use them.
    v->padding = {5, 5, 10, 10};
    v->spacing = 4;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* a = Node("A", list, {100, 50})->GetComponent<RectTransform>();
    // An inactive child takes neither height nor spacing; counting it would add 74 to the list.
    Node("Hidden", list, {100, 70})->SetActive(false);
    auto* b = Node("B", list, {120, 30})->GetComponent<RectTransform>();
    // The preferred height of 40 wins over the 30 given as size, both in the stacking and in the
    // child's final height.
    b->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
    auto* skip = Node("Skip", list, {10, 10});
    skip->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* inner = Node("Inner", list, {100, 5});  // fitted to its own two rows first
    inner->AddComponent<VerticalLayoutGroup>();
    inner->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Node("Row1", inner, {100, 20});
    Node("Row2", inner, {100, 20});

    Frames(1);  // layouts are computed late in the frame
    auto* lrt = list->GetComponent<RectTransform>();
    EXPECT_EQ(lrt->height(), 10 + 50 + 4 + 40 + 4 + 40 + 10);
    EXPECT_EQ(inner->GetComponent<RectTransform>()->anchoredPosition,
              Vector2(5 + 50, -(10 + 50 + 4 + 40 + 4 + 20)));
    // Positions are measured from the parent's top left corner to the child's centred pivot, with
    // y going down as negative: 5 + 100 / 2 = 55 across and 10 + 50 / 2 = 35 down.
    EXPECT_EQ(a->anchoredPosition, Vector2(5 + 50, -(10 + 25)));
    EXPECT_EQ(b->anchoredPosition, Vector2(5 + 60, -(10 + 50 + 4 + 20)));
    EXPECT_EQ(b->size(), Vector2(120, 40));
    EXPECT_EQ(skip->GetComponent<RectTransform>()->anchoredPosition, Vector2(0, 0));

    GameObject* row = Node("Row", canvas, {500, 60});
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    auto* r1 = Node("R1", row, {40, 40})->GetComponent<RectTransform>();
    auto* r2 = Node("R2", row, {60, 40})->GetComponent<RectTransform>();
    // With its pivot at the top left, the second child's position is its corner: 40 for the first
    // child plus 10 spacing gives x = 50, with no half size added.
    r2->pivot = {0, 1};
    GameObject* grid = Node("Grid", canvas, {350, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {20, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Node("C" + std::to_string(i), grid)->GetComponent<RectTransform>());
    // Lays out the row and the grid without running a frame.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(r1->anchoredPosition, Vector2(20, -20));
    EXPECT_EQ(r2->anchoredPosition, Vector2(50, 0));
    EXPECT_EQ(g->columns(), 3);  // (350 + 20) / 120
    // The fifth cell is in the second column of the second row. Each column steps 100 + 20 and
    // each row 80 + 10, and half a cell is added to reach the centre.
    EXPECT_EQ(cells[4]->anchoredPosition, Vector2(120 + 50, -(90 + 40)));
    // Three columns take 3 * 100 + 2 * 20 = 340 and two rows take 2 * 80 + 10 = 170; the grid's
    // own width of 350 is not reported.
    EXPECT_EQ(g->preferredSize(), Vector2(340, 170));
}

TEST_F(UiTest, DumpListsVisibleNodesOnly) {
    GameObject* title = Node("Title", canvas);
    auto* t = title->AddComponent<Text>();
    t->text = "<b>Farm</b>";
    Node("Gone", canvas)->AddComponent<Image>()->spriteId = "coin";
    w().FindPath("SettingWindow/Gone")->SetActive(false);
    auto* fill = Node("Bar", canvas)->AddComponent<Image>();
    fill->spriteId = "bar";
    fill->set_fillAmount(1.5f);
    auto* pw = Node("Pw", canvas)->AddComponent<InputField>();
    pw->contentType = InputContentType::Password;
    // The dump must show seven stars for these seven characters, and neither the text nor the JSON
    // form may contain the password itself.
    pw->set_text("hunter2");

    std::string text = ui::dumpText();
    EXPECT_NE(text.find("  SettingWindow/Title pos=(0,0) size=(100,100) text=\"<b>Farm</b>\""),
              std::string::npos);
    EXPECT_NE(text.find("image=bar fill=1"), std::string::npos);
    EXPECT_EQ(text.find("Gone"), std::string::npos);
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    std::string json = ui::dumpJson();
    EXPECT_NE(json.find("\"path\":\"SettingWindow/Bar\""), std::string::npos);
    EXPECT_NE(json.find("\"text\":\"*******\""), std::string::npos);
    EXPECT_EQ(json.find("hunter2"), std::string::npos);
}

}  // namespace
