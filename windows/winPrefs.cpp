#include "windows/winPrefs.h"

#include "framework/core/Text.h"
#include "main_window/winMain.h"
#include "windows/AdjustGUI.h"

std::shared_ptr<class winPrefs> winPrefs() {
  return ImplicitWindow<class winPrefs>("winPrefs.winPrefs");
}

void winPrefs::Layout() {
  ApplyLayout({
      .Title = "Preferences",
      .Width = 301, .Height = 235,
      .MinWidth = 64, .MinHeight = 64,
      .MaxWidth = 32000, .MaxHeight = 32000,
      .Placement = 0,
      .Frame = 0,
      .Resizeable = false,
      .CloseButton = false, .MinimizeButton = true, .MaximizeButton = false,
      .Visible = true,
      .AccessibleDialog = true,  // left only through Save or Cancel
  });
}

void winPrefs::CreateControls() { CreateControls0(); }

// clang-format off
void winPrefs::CreateControls0() {
  BuildControls({
    // control    name           left top  width height locks     tab inside settings
    {StaticText3, "StaticText3",  20,  46, 100,  20, Lock::None,  0, "", {.Text = "Proxy Server:", .LabelFor = "txtProxy"}},
    {txtProxy,    "txtProxy",     20,  64, 192,  22, Lock::None,  1, "", {}},
    {StaticText4, "StaticText4", 224,  46,  46,  20, Lock::None,  2, "", {.Text = "Port:", .LabelFor = "txtPort"}},
    {txtPort,     "txtPort",     224,  64,  56,  22, Lock::None,  3, "", {}},
    {checkAuth,   "checkAuth",    20,  98, 260,  20, Lock::None,  4, "", {.Text = "Proxy Server requires Authentication"}},
    {StaticText5, "StaticText5",  20, 130, 100,  20, Lock::None,  5, "", {.Text = "Username:", .LabelFor = "txtUsername"}},
    {txtUsername, "txtUsername",  20, 148, 128,  22, Lock::None,  6, "", {}},
    {StaticText6, "StaticText6", 180, 130, 100,  20, Lock::None,  7, "", {.Text = "Password:", .LabelFor = "txtPassword"}},
    {txtPassword, "txtPassword", 180, 148, 100,  22, Lock::None,  8, "", {.Password = true}},
    {cmdSave,     "cmdSave",     212, 195,  69,  20, Lock::None,  9, "", {.Text = "Save", .Default = true}},
    {cmdCancel,   "cmdCancel",   131, 195,  69,  20, Lock::None, 10, "", {.Text = "Cancel", .Cancel = true}},
    {checkProxy,  "checkProxy",   20,  14, 250,  20, Lock::None, 11, "", {.Text = "Use Web Proxy"}},
  });
  Bind(checkAuth->Action, &winPrefs::checkAuth_Action);
  Bind(cmdSave->Action, &winPrefs::cmdSave_Action);
  Bind(cmdCancel->Action, &winPrefs::cmdCancel_Action);
  Bind(checkProxy->Action, &winPrefs::checkProxy_Action);
}
// clang-format on

void winPrefs::Event_Open() {
  MiscUtilities::AdjustGUI(*this);
  auto main = winMain();
  checkProxy->SetValue(main->Proxy);
  txtProxy->SetText(main->Proxy_IP);
  txtPort->SetText(Str(main->Proxy_Port));
  checkAuth->SetValue(main->ProxyAuth);
  txtUsername->SetText(main->ProxyUsername);
  txtPassword->SetText(main->ProxyPassword);
  SetGUI();
  // The topmost control takes the focus: by tab order it would be the first
  // enabled one, which is Save while the proxy is off.
  checkProxy->SetFocus();
}

// Only the enabled states change: disabled fields keep what they hold.
void winPrefs::SetGUI() {
  bool proxy = checkProxy->Value();
  for (RectControl* c : std::initializer_list<RectControl*>{
           txtProxy.get(), txtPort.get(), StaticText3.get(), StaticText4.get(), checkAuth.get()})
    c->SetEnabled(proxy);
  bool credentials = proxy && checkAuth->Value();
  for (RectControl* c : std::initializer_list<RectControl*>{
           txtUsername.get(), txtPassword.get(), StaticText5.get(), StaticText6.get()})
    c->SetEnabled(credentials);
}

void winPrefs::checkProxy_Action() { SetGUI(); }

void winPrefs::checkAuth_Action() { SetGUI(); }

// All six values are stored, whatever is enabled.
void winPrefs::cmdSave_Action() {
  auto main = winMain();
  main->Proxy = checkProxy->Value();
  main->Proxy_IP = txtProxy->Text();
  // Any text becomes a port number ("8080x" 8080, "proxy" 0), unchecked.
  main->Proxy_Port = Int32Val(txtPort->Text());
  main->ProxyAuth = checkAuth->Value();
  main->ProxyUsername = txtUsername->Text();
  main->ProxyPassword = txtPassword->Text();
  main->WritePrefs();
  Close();
}

void winPrefs::cmdCancel_Action() { Close(); }
