/*
 * Follows UI forms through UIManager from opening to closing, using layouts written to a temporary
 * asset folder. The fixture registers TraceForm as the logic component of those layouts, and its
 * callbacks append words such as "home.open" to a shared trace. Events of the manager fill the
 * lists of opened, closed and failed forms. Opening a form that has no kept instance only queues
 * it, so tests call Frame before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFormLogic.h"
#include "platform/ui/UIManager.h"

using namespace platform;

namespace {

// Forms are created by the loader from a layout, so the fixture cannot hand them its list
// directly. This points to the list of the running test and is null between tests.
std::vector<std::string>* g_Trace = nullptr;

// Calls the base class first in its open, close, pause and resume callbacks and then notes the
// event, so the trace shows the order in which the manager calls them.
class TraceForm : public UIFormLogic {
public:
    std::string Tag;
    int Updates = 0;
    // Takes the tag from the layout, which tells the forms apart in the trace although they share
    // one class.
    bool ReadFields(ComponentFields& fields) override {
        fields.Read("tag", Tag);
        return true;
    }
    void OnInit(const std::any& userData) override {
        UIFormLogic::OnInit(userData);
        Note("init");
    }
    void OnOpen(const std::any& userData) override {
        UIFormLogic::OnOpen(userData);
        Note("open");
    }
    void OnClose(bool isShutdown, const std::any& userData) override {
        UIFormLogic::OnClose(isShutdown, userData);
        Note(isShutdown ? "close(shutdown)" : "close");
    }
    void OnPause() override {
        UIFormLogic::OnPause();
        Note("pause");
    }
    void OnResume() override {
        UIFormLogic::OnResume();
        Note("resume");
    }
    // Counted and not traced, so that the number of frames does not change the expected traces.
    void OnUpdate(float, float) override { ++Updates; }

private:
    void Note(const std::string& what) {
        if (g_Trace != nullptr) {
            g_Trace->push_back(Tag + "." + what);
        }
    }
};

// The text lives in one static string, so the returned pointer is good only until the next call.
// Write one layout before asking for the next. The root stretches over its parent, and the button
// sits 10 units from the lower left corner with a size of 200 by 80.
const char* FormLayout(const std::string& name, const std::string& tag) {
    static std::string text;
    text = R"({ "name": ")" + name + R"(", "root": { "name": ")" + name +
           R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [ { "type": "TraceForm", "tag": ")" +
           tag + R"(" }, { "type": "Image" } ],
      "children": [
        { "name": "Title", "components": [ { "type": "Text", "text": "Hello", "fontSize": 40 } ] },
        { "name": "OkBtn", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                    "anchoredPosition": [10, 10], "sizeDelta": [200, 80]},
          "components": [ { "type": "Image", "sprite": "Common/Button", "color": "#ff0000" },
                          { "type": "Button" } ] }
      ] } })";
    return text.c_str();
}

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() : assets("manager"), loader(AssetRoot(assets.Path())) {
        // The type must be known before a layout naming it is loaded.
        loader.UIComponents().Register<TraceForm>("TraceForm");
        assets.Write("UI/Home.json", FormLayout("Home", "home"));
        assets.Write("UI/Shop.json", FormLayout("Shop", "shop"));
        assets.Write("UI/Popup.json", FormLayout("Popup", "popup"));
        // Two layouts that must fail: this one loads but has no logic on its root, and the next
        // has text where a number belongs.
        assets.Write("UI/NoLogic.json", R"({ "name": "NoLogic", "root": { "name": "NoLogic" } })");
        assets.Write("UI/Broken.json", R"({ "name": "Broken", "root": { "name": "B",
            "components": [ { "type": "Text", "fontSize": "big" } ] } })");
        ui = std::make_unique<UIManager>(loader);
        ui->AddUIGroup("Default", 0);
        ui->AddUIGroup("Top", 1);
        ui->OpenUIFormFailure.Add([this](const OpenUIFormFailureArgs& e) { failures.push_back(e.ErrorMessage); });
        ui->OpenUIFormSuccess.Add([this](const OpenUIFormSuccessArgs& e) { opened.push_back(e.Form.SerialId()); });
        ui->CloseUIFormComplete.Add([this](const CloseUIFormCompleteArgs& e) { closed.push_back(e.SerialId); });
        g_Trace = &trace;
    }
    // Runs before the members are destroyed. The trace list goes before the manager does, so forms
    // closed by the manager's destruction must no longer write to it.
    ~UIManagerTest() override { g_Trace = nullptr; }

    void Frame() { ui->Update(1.0f / 60.0f, 1.0f / 60.0f); }
    // Valid only for a form that is open and whose layout uses TraceForm, because neither the
    // lookup nor the cast is checked.
    TraceForm& Logic(int serialId) { return static_cast<TraceForm&>(ui->GetUIForm(serialId)->Logic()); }

    // Order matters: the loader reads from the folder and the manager uses the loader, so they are
    // built in this order and destroyed in reverse.
    uitest::TempAssets assets;
    AssetLoader loader;
    std::unique_ptr<UIManager> ui;
    std::vector<std::string> trace;
    std::vector<std::string> failures;
    std::vector<int> opened;
    std::vector<int> closed;
};

TEST_F(UIManagerTest, FirstOpeningLoadsOnTheNextUpdateThenTheInstanceIsReused) {
    const int first = ui->OpenUIForm("Home", "Default");
    EXPECT_TRUE(ui->IsLoadingUIForm(first));
    EXPECT_TRUE(ui->IsLoadingUIForm("Home"));
    EXPECT_FALSE(ui->HasUIForm("Home"));
    Frame();
    EXPECT_FALSE(ui->IsLoadingUIForm(first));
    ASSERT_TRUE(ui->HasUIForm(first));
    EXPECT_EQ(opened, std::vector<int>{first});
    // The reference stays usable after the close, because a closed form is hidden and kept for
    // reuse.
    GameObject& handle = ui->GetUIForm(first)->Handle();
    EXPECT_TRUE(handle.ActiveInHierarchy());
    EXPECT_EQ(handle.GetTransform().Find("Title")->GetGameObject().GetComponent<Text>()->GetText(), "Hello");

    ui->CloseUIForm(first);
    EXPECT_FALSE(ui->HasUIForm("Home"));
    EXPECT_FALSE(handle.ActiveSelf());
    EXPECT_EQ(closed, std::vector<int>{first});

    const int second = ui->OpenUIForm("Home", "Default");
    // The serial number belongs to one opening and not to the instance, so the reused form gets a
    // new one.
    EXPECT_NE(second, first);
    ASSERT_TRUE(ui->HasUIForm(second));  // a kept instance opens at once
    EXPECT_EQ(&ui->GetUIForm(second)->Handle(), &handle);
    // A form enters its group paused and covered, so the refresh after opening resumes it; leaving the group
    // pauses it before it closes.
    EXPECT_EQ(trace, (std::vector<std::string>{"home.init", "home.open", "home.resume", "home.pause", "home.close",
                                               "home.open", "home.resume"}));
}

// Both openings are queued before anything is loaded, so there is no idle instance the second
// could take over.
TEST_F(UIManagerTest, TwoOpeningsOfOneAssetMakeTwoInstances) {
    const int a = ui->OpenUIForm("Popup", "Default");
    const int b = ui->OpenUIForm("Popup", "Default");
    Frame();
    EXPECT_EQ(ui->GetUIForms("Popup").size(), 2u);
    EXPECT_NE(&ui->GetUIForm(a)->Handle(), &ui->GetUIForm(b)->Handle());
}

// The last argument of OpenUIForm asks to pause covered forms. Shop does so to Home in the same
// group, while the form in Top keeps running.
TEST_F(UIManagerTest, FormThatPausesCoveredFormsPausesOnlyItsOwnGroup) {
    const int home = ui->OpenUIForm("Home", "Default");
    const int top = ui->OpenUIForm("Popup", "Top", 0, true);
    Frame();
    const int shop = ui->OpenUIForm("Shop", "Default", 0, true);
    Frame();
    UIGroup& group = *ui->GetUIGroup("Default");
    EXPECT_EQ(group.CurrentUIForm()->SerialId(), shop);
    EXPECT_TRUE(group.IsPaused(*ui->GetUIForm(home)));
    EXPECT_FALSE(ui->GetUIForm(home)->Handle().ActiveSelf());  // a paused form is hidden
    EXPECT_FALSE(ui->GetUIGroup("Top")->IsPaused(*ui->GetUIForm(top)));
    // Read after the frame that paused Home, so one further frame must leave the number unchanged.
    const int homeUpdates = Logic(home).Updates;
    Frame();
    EXPECT_EQ(Logic(home).Updates, homeUpdates);  // paused forms get no updates
    EXPECT_GT(Logic(shop).Updates, 0);

    ui->CloseUIForm(shop);
    EXPECT_FALSE(group.IsPaused(*ui->GetUIForm(home)));
    EXPECT_TRUE(ui->GetUIForm(home)->Handle().ActiveSelf());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "home.resume"), 2);  // at its opening and now
}

// Covered and paused are separate states: Home lies under Shop but keeps running because Shop was
// opened without the pause flag.
TEST_F(UIManagerTest, OpeningWithoutPauseLeavesCoveredFormsRunning) {
    const int home = ui->OpenUIForm("Home", "Default");
    ui->OpenUIForm("Shop", "Default", 0, false);
    Frame();
    UIGroup& group = *ui->GetUIGroup("Default");
    EXPECT_FALSE(group.IsPaused(*ui->GetUIForm(home)));
    EXPECT_TRUE(group.IsCovered(*ui->GetUIForm(home)));
    // Depth: the top form has the highest depth and comes last among the group's children (drawn on top).
    EXPECT_EQ(group.CurrentUIForm()->DepthInUIGroup(), 2);
    EXPECT_EQ(ui->GetUIForm(home)->DepthInUIGroup(), 1);
    ui->RefocusUIForm(*ui->GetUIForm(home));
    EXPECT_EQ(group.CurrentUIForm()->SerialId(), home);
    const auto& children = group.Root().GetTransform().Children();
    EXPECT_EQ(&children.back()->GetGameObject(), &ui->GetUIForm(home)->Handle());
}

// A cancelled opening leaves no mark at all: no event and not even an init in the trace.
TEST_F(UIManagerTest, ClosingWhileLoadingCancelsTheOpening) {
    const int id = ui->OpenUIForm("Home", "Default");
    ui->CloseUIForm(id);
    Frame();
    EXPECT_FALSE(ui->HasUIForm("Home"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIManagerTest, FailuresAreReportedAndLogged) {
    LogCapture capture;
    ui->OpenUIForm("Home", "NoSuchGroup");
    ui->OpenUIForm("Missing", "Default");
    ui->OpenUIForm("NoLogic", "Default");
    ui->OpenUIForm("Broken", "Default");
    ui->OpenUIForm("../Home", "Default");
    Frame();
    // Failures arrive in the order of the calls, so the index matches the opening. The fifth, a
    // name that climbs out of the UI folder, is only counted.
    ASSERT_EQ(failures.size(), 5u);
    EXPECT_EQ(failures[0], "UI group 'NoSuchGroup' is not exist.");
    EXPECT_NE(failures[1].find("file not found"), std::string::npos) << failures[1];
    EXPECT_EQ(failures[2], "UI form 'NoLogic' has no form logic on its root.");
    EXPECT_NE(failures[3].find("field 'fontSize'"), std::string::npos) << failures[3];
    // Home itself is a good layout, but it was asked for once in an unknown group and once by a
    // bad path, so nothing may be open.
    EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error,
                                 "Open UI form failure, asset name 'NoLogic', UI group name 'Default', "
                                 "error message 'UI form 'NoLogic' has no form logic on its root.'."));
}

TEST_F(UIManagerTest, LayoutFieldsAndRectsReachTheComponentsAndButtonsClick) {
    ui->SetScreenSize({540.0f, 960.0f});  // half the reference resolution
    const int id = ui->OpenUIForm("Home", "Default");
    Frame();
    GameObject& handle = ui->GetUIForm(id)->Handle();
    GameObject& ok = handle.GetTransform().Find("OkBtn")->GetGameObject();
    const auto* image = ok.GetComponent<Image>();
    EXPECT_EQ(image->SpriteName(), "Common/Button");
    // The colour text gives no alpha, which must then be 1.
    EXPECT_EQ(image->Color, glm::vec4(1, 0, 0, 1));
    const UIRect rect = ok.GetComponent<RectTransform>()->WorldRect();
    // At half scale the left edge is 10 / 2 = 5, the right edge (10 + 200) / 2 = 105 and the top
    // edge (10 + 80) / 2 = 45.
    EXPECT_FLOAT_EQ(rect.Min.x, 5.0f);
    EXPECT_FLOAT_EQ(rect.Max.x, 105.0f);
    EXPECT_FLOAT_EQ(rect.Max.y, 45.0f);
    int clicks = 0;
    ok.GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
    EXPECT_TRUE(uitest::Click(ui->Router(), ok));
    EXPECT_EQ(clicks, 1);
    // The full-screen form image takes taps outside the button, so they never reach the 3D view.
    EXPECT_TRUE(uitest::Tap(ui->Router(), {400, 800}));
    ui->CloseUIForm(id);
    // Once the form is closed, the same tap finds nothing and is free for whatever lies behind the
    // UI.
    EXPECT_FALSE(uitest::Tap(ui->Router(), {400, 800}));
}

TEST_F(UIManagerTest, ShutdownClosesEverythingWithTheShutdownFlag) {
    ui->OpenUIForm("Home", "Default");
    ui->OpenUIForm("Shop", "Top");
    Frame();
    // Left without a frame on purpose, so Shutdown meets one form that is still loading beside two
    // open ones.
    ui->OpenUIForm("Popup", "Default");
    ui->Shutdown();
    EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
    EXPECT_TRUE(ui->GetAllLoadingUIFormSerialIds().empty());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "home.close(shutdown)"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "shop.close(shutdown)"), 1);
    // A leftover request would be loaded by this update; Popup must not appear after the shutdown.
    Frame();
    EXPECT_FALSE(ui->HasUIForm("Popup"));
}

}  // namespace
