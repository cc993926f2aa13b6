// The Preferences window, opened through File > Preferences and driven with
// the mouse and the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <climits>
#include <filesystem>

#include "framework/gui/qt/Native.h"
#include "main_window/winMain.h"
#include "settings/Preferences.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestFiles.h"
#include "windows/winPrefs.h"

using Names = std::vector<std::string>;

namespace {

// Fixture that opens the Preferences window from a main window, kept in main so tests can read the
// values Save hands over.
class winPrefsTest : public GuiTest {
 protected:
  std::filesystem::path SettingsPath() const {
    return Folder() / "PelmoraPrefs.plist";
  }
  // Reads a fresh Preferences object from the file, so the result is what was written to disk, not
  // what a window holds; a missing key yields "(absent)".
  static std::string Stored(const std::string& key) {
    Preferences prefs;
    prefs.Filename = "PelmoraPrefs.plist";
    prefs.ReadFile();
    return prefs.Get(key, "(absent)").StringValue();
  }

  // File > Preferences on the main window.
  std::shared_ptr<class winPrefs> Open() {
    // Stored in main so each test can inspect or change the main window's proxy fields around the
    // Preferences window.
    main = winMain();
    ChooseMenu(*main, "FilePreferences");
    // Null when the menu did not open the window; every caller asserts on this before using it.
    auto w = std::dynamic_pointer_cast<class winPrefs>(GetImplicitWindow("winPrefs.winPrefs"));
    if (w) {
      // Activating the window and waiting until it is exposed lets the clicks and key presses that
      // follow reach its widgets.
      QApplication::setActiveWindow(NativeWidget(*w));
      EXPECT_TRUE(QTest::qWaitForWindowExposed(NativeWidget(*w)));
    }
    return w;
  }

  // A real left click on the native widget goes through Qt's event handling, so the window's own
  // handlers react, as they would for a user.
  static void Click(RectControl& control) { QTest::mouseClick(NativeWidget(control), Qt::LeftButton); }
  static void Type(EditField& field, const std::string& text) {
    auto edit = static_cast<QLineEdit*>(NativeWidget(field));
    // Selecting everything first makes the typed text replace the field's contents instead of
    // being added to them.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  // The enabled state of every control but the two that never change.
  static Names Enabled(class winPrefs& w) {
    Names names;
    // Names come in control-index order, so the expected lists below must follow that order too.
    for (int i = 0; i < w.ControlCount(); ++i)
      if (w.Control(i)->Enabled()) names.push_back(w.Control(i)->Name());
    return names;
  }

  std::shared_ptr<class winMain> main;
};

// With the proxy off, only Save, Cancel and "Use Web Proxy" are enabled.
const Names kAlwaysOn = {"cmdSave", "cmdCancel", "checkProxy"};
// With the proxy on and authentication off, the server and port fields and the authentication box
// join the three that stay on.
const Names kProxyOn = {"StaticText3", "txtProxy", "StaticText4", "txtPort", "checkAuth",
                        "cmdSave",     "cmdCancel", "checkProxy"};
// With both boxes checked, the username and password fields and their captions are enabled as
// well.
const Names kAllOn = {"StaticText3", "txtProxy", "StaticText4", "txtPort",  "checkAuth",  "StaticText5",
                      "txtUsername", "StaticText6", "txtPassword", "cmdSave", "cmdCancel", "checkProxy"};

}  // namespace

TEST_F(winPrefsTest, OpensWithItsDesignAndTheDefaults) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Preferences");
  EXPECT_EQ(w->Width(), 301);
  EXPECT_EQ(w->Height(), 235);
  QWidget* window = NativeWidget(*w);
  // Without a close button, the window closes only through Save or Cancel.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable

  // One rectangle per control in index order, as left, top, width and height.
  const std::array<int, 4> design[] = {
      {20, 46, 100, 20},  {20, 64, 192, 22},  {224, 46, 46, 20},  {224, 64, 56, 22},
      {20, 98, 260, 20},  {20, 130, 100, 20}, {20, 148, 128, 22}, {180, 130, 100, 20},
      {180, 148, 100, 22}, {212, 195, 69, 20}, {131, 195, 69, 20}, {20, 14, 250, 20}};
  const Names names = {"StaticText3", "txtProxy", "StaticText4", "txtPort",  "checkAuth", "StaticText5",
                       "txtUsername", "StaticText6", "txtPassword", "cmdSave", "cmdCancel", "checkProxy"};
  ASSERT_EQ(w->ControlCount(), 12);
  for (int i = 0; i < 12; ++i) {
    auto c = w->Control(i);
    EXPECT_EQ(c->Name(), names[i]);
    EXPECT_EQ((std::array{c->Left(), c->Top(), c->Width(), c->Height()}), design[i]) << names[i];
    // Each control's tab index equals its creation index.
    EXPECT_EQ(c->TabIndex(), i);
  }
  EXPECT_EQ(w->StaticText3->Text(), "Proxy Server:");
  EXPECT_EQ(w->StaticText4->Text(), "Port:");
  EXPECT_EQ(w->StaticText5->Text(), "Username:");
  EXPECT_EQ(w->StaticText6->Text(), "Password:");
  EXPECT_EQ(w->checkAuth->Caption(), "Proxy Server requires Authentication");
  EXPECT_EQ(w->checkProxy->Caption(), "Use Web Proxy");
  EXPECT_EQ(w->cmdSave->Caption(), "Save");
  EXPECT_TRUE(w->cmdSave->Default());
  EXPECT_EQ(w->cmdCancel->Caption(), "Cancel");
  EXPECT_TRUE(w->cmdCancel->Cancel());
  EXPECT_TRUE(w->txtPassword->Password());
  EXPECT_EQ(static_cast<QLineEdit*>(NativeWidget(*w->txtPassword))->echoMode(), QLineEdit::Password);
  for (auto field : {w->txtProxy, w->txtPort, w->txtUsername}) EXPECT_FALSE(field->Password());

  // No settings file: everything off and empty, the port 0.
  EXPECT_FALSE(w->checkProxy->Value());
  EXPECT_FALSE(w->checkAuth->Value());
  // The port field shows "0" because the stored port is a number whose default is 0.
  EXPECT_EQ((Names{w->txtProxy->Text(), w->txtPort->Text(), w->txtUsername->Text(), w->txtPassword->Text()}),
            (Names{"", "0", "", ""}));
  EXPECT_EQ(Enabled(*w), kAlwaysOn);
}

TEST_F(winPrefsTest, OpensWithTheMainWindowsValuesAndTabsInCreationOrder) {
  // The main window's values are set before opening, because the window copies them when it opens.
  main = winMain();
  main->Proxy = true;
  main->Proxy_IP = "proxy.example";
  main->Proxy_Port = 3128;
  main->ProxyAuth = true;
  main->ProxyUsername = "ann";
  main->ProxyPassword = "s3cret";
  auto w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->checkProxy->Value());
  EXPECT_TRUE(w->checkAuth->Value());
  EXPECT_EQ((Names{w->txtProxy->Text(), w->txtPort->Text(), w->txtUsername->Text(), w->txtPassword->Text()}),
            (Names{"proxy.example", "3128", "ann", "s3cret"}));
  EXPECT_EQ(Enabled(*w), kAllOn);

  // Tab visits the controls that take the focus in the order they were made.
  Focus(*w->txtProxy);
  Names visited = {"txtProxy"};
  // Seven Tab presses visit the seven focusable controls after txtProxy; the four static texts are
  // skipped.
  for (int i = 0; i < 7; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(visited, (Names{"txtProxy", "txtPort", "checkAuth", "txtUsername", "txtPassword", "cmdSave",
                            "cmdCancel", "checkProxy"}));
}

// A screen reader announces the window as a dialog named "Preferences",
// reads each field by the caption above it, the label tied to it, whether
// the field is enabled or not; the check boxes and buttons by their captions.
TEST_F(winPrefsTest, AssistiveTechnologyReadsEachFieldByItsCaption) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  const std::vector<AccessibleControl> expected = {
      {"txtProxy", "Proxy Server:", "StaticText3"},
      {"txtPort", "Port:", "StaticText4"},
      {"checkAuth", "Proxy Server requires Authentication", ""},
      {"txtUsername", "Username:", "StaticText5"},
      {"txtPassword", "Password:", "StaticText6"},
      {"cmdSave", "Save", ""},
      {"cmdCancel", "Cancel", ""},
      {"checkProxy", "Use Web Proxy", ""},
  };
  EXPECT_EQ(Announced(*w), (AnnouncedWindow{"dialog", "Preferences"}));
  EXPECT_EQ(FocusableControls(*w), expected);
  // Setting the values and calling SetGUI enables the fields; the list read by assistive
  // technology must be the same enabled as disabled.
  w->checkProxy->SetValue(true);
  w->checkAuth->SetValue(true);
  w->SetGUI();
  EXPECT_EQ(FocusableControls(*w), expected);
}

// With the proxy off every field is disabled and Save would be the first
// control of the tab order; the focus starts on "Use Web Proxy" instead, so
// a Space ticks it rather than saving and closing the window.
TEST_F(winPrefsTest, OpensWithTheFocusOnUseWebProxy) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(NativeWidget(*w)));
  // Focus arrives asynchronously after activation, so the check polls instead of reading it once.
  EXPECT_TRUE(WaitFor([&] { return w->checkProxy->HasFocus(); }));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // Space ticks the box instead of pressing Save, so the window stays open.
  EXPECT_FALSE(w->IsClosed());
  EXPECT_TRUE(w->checkProxy->Value());
  EXPECT_EQ(Enabled(*w), kProxyOn);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // on to the server's field
  EXPECT_TRUE(w->txtProxy->HasFocus());
}

TEST_F(winPrefsTest, TheCheckBoxesSwitchTheirFieldsAndKeepTheirContents) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  Click(*w->checkProxy);
  EXPECT_TRUE(w->checkProxy->Value());
  EXPECT_EQ(Enabled(*w), kProxyOn);
  Type(*w->txtProxy, "host");
  Focus(*w->checkAuth);
  QTest::keyClick(NativeWidget(*w->checkAuth), Qt::Key_Space);  // by keyboard
  EXPECT_TRUE(w->checkAuth->Value());
  EXPECT_EQ(Enabled(*w), kAllOn);
  Type(*w->txtUsername, "ann");

  // Turning the proxy off disables every dependent field but keeps their text and the
  // authentication check.
  Click(*w->checkProxy);  // off: the authentication box keeps its check
  EXPECT_EQ(Enabled(*w), kAlwaysOn);
  EXPECT_TRUE(w->checkAuth->Value());
  EXPECT_EQ(w->txtProxy->Text(), "host");
  EXPECT_EQ(w->txtUsername->Text(), "ann");
  Click(*w->checkProxy);  // on again: the credentials come back at once
  EXPECT_EQ(Enabled(*w), kAllOn);
  Click(*w->checkAuth);
  EXPECT_EQ(Enabled(*w), kProxyOn);
}

TEST_F(winPrefsTest, SaveStoresAllSixValuesAndWritesTheSettingsFile) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  Click(*w->checkProxy);
  Click(*w->checkAuth);
  Type(*w->txtProxy, "proxy.example");
  Type(*w->txtPort, "8080");
  Type(*w->txtUsername, "ann");
  Type(*w->txtPassword, "pa ss");
  // The proxy is switched off just before Save, to show that the disabled fields' values are
  // stored as well.
  Click(*w->checkProxy);  // stored with the proxy off, the disabled fields as they are
  Click(*w->cmdSave);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(main->Proxy);
  EXPECT_EQ(main->Proxy_IP, "proxy.example");
  EXPECT_EQ(main->Proxy_Port, 8080);
  EXPECT_TRUE(main->ProxyAuth);
  EXPECT_EQ(main->ProxyUsername, "ann");
  EXPECT_EQ(main->ProxyPassword, "pa ss");

  // Booleans are stored as "True" or "False" and the port as text.
  EXPECT_EQ(Stored("Proxy"), "False");
  EXPECT_EQ(Stored("Proxy_IP"), "proxy.example");
  EXPECT_EQ(Stored("Proxy_Port"), "8080");
  EXPECT_EQ(Stored("ProxyAuth"), "True");
  EXPECT_EQ(Stored("ProxyUsername"), "ann");
  // The password reaches the main window but its plain text must not appear in the settings file.
  EXPECT_EQ(FileContent(SettingsPath()).value_or("").find("pa ss"), std::string::npos);

  // The next window shows the saved values; Save unchanged writes again.
  auto again = Open();
  ASSERT_NE(again, w);
  EXPECT_EQ(again->txtPort->Text(), "8080");
  // The second window's values come from the main window, so the password shows even though the
  // file does not hold it in plain form.
  EXPECT_EQ(again->txtPassword->Text(), "pa ss");
  // Deleting the file first proves that an unchanged Save still writes it.
  std::filesystem::remove(SettingsPath());
  // Return in a text field presses the default button, Save.
  QTest::keyClick(NativeWidget(*again->txtProxy), Qt::Key_Return);  // Return presses Save
  EXPECT_TRUE(again->IsClosed());
  EXPECT_EQ(Stored("Proxy_Port"), "8080");
}

TEST_F(winPrefsTest, CancelChangesNothing) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  Click(*w->checkProxy);
  Type(*w->txtProxy, "proxy.example");
  Type(*w->txtPort, "8080");
  Click(*w->cmdCancel);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_FALSE(main->Proxy);
  EXPECT_EQ(main->Proxy_IP, "");
  EXPECT_EQ(main->Proxy_Port, 0);
  // Cancel writes no settings file.
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));

  auto again = Open();  // Escape is Cancel too
  ASSERT_NE(again, w);
  EXPECT_EQ(again->txtProxy->Text(), "");
  // Escape presses the cancel button.
  QTest::keyClick(NativeWidget(*again->txtProxy), Qt::Key_Escape);
  EXPECT_TRUE(again->IsClosed());
}

TEST_F(winPrefsTest, ASecondFilePreferencesKeepsWhatWasTyped) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  Click(*w->checkProxy);
  Type(*w->txtProxy, "typed.example");
  // Changing the main window's value while the window is open shows that choosing the menu again
  // does not reload the fields.
  main->Proxy_IP = "other.example";  // not reloaded
  ChooseMenu(*main, "FilePreferences");
  EXPECT_EQ(GetImplicitWindow("winPrefs.winPrefs"), w);
  EXPECT_EQ(w->txtProxy->Text(), "typed.example");
  EXPECT_TRUE(w->checkProxy->Value());
  int prefsWindows = 0;
  // Counts every open window of this class, so a second Preferences window would fail the test.
  for (auto& open : OpenWindows()) prefsWindows += std::dynamic_pointer_cast<class winPrefs>(open) != nullptr;
  EXPECT_EQ(prefsWindows, 1);
}

TEST_F(winPrefsTest, PortTextBecomesANumber) {
  struct Case {
    const char* text;
    int32_t port;
  };
  // The port keeps the leading number: spaces are skipped, a fraction is dropped toward zero
  // ("-80.9" gives -80), an exponent is honored ("1e3" gives 1000), text after the number is
  // ignored ("8,080" gives 8), text without a number gives 0, and values out of range clamp to the
  // int32 limits.
  const Case cases[] = {
      {"8080", 8080},       {"", 0},           {"proxy", 0},      {" 3128 ", 3128},
      {"80abc", 80},        {"-1", -1},        {"+80", 80},       {"80.9", 80},
      {"-80.9", -80},       {"1e3", 1000},     {"8,080", 8},      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},             {"nan", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case opens a new window, because the previous Save closed the last one.
    auto w = Open();
    ASSERT_NE(w, nullptr);
    w->txtPort->SetText(c.text);
    w->cmdSave->Push();
    EXPECT_EQ(main->Proxy_Port, c.port);
  }
}

TEST_F(winPrefsTest, SaveAfterTheMainWindowClosedReachesANewMainWindow) {
  auto w = Open();
  ASSERT_NE(w, nullptr);
  auto first = main;
  first->Close();
  w->txtProxy->SetText("later.example");
  Click(*w->cmdSave);
  // Save after the main window closed reaches a newly made main window, and the value is also
  // written to the file.
  auto now = std::dynamic_pointer_cast<class winMain>(GetImplicitWindow("winMain.winMain"));
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now, first);
  EXPECT_EQ(now->Proxy_IP, "later.example");
  EXPECT_EQ(Stored("Proxy_IP"), "later.example");
}
