/*
 * Implements top-level windows over a toolkit widget and keeps a registry of open windows keyed by
 * full class name. Constructor runs Layout, the application's menu shortcuts, CreateControls and
 * AddMenuHandlers, registers the window, raises each control's Open and Event_Open, then shows the
 * window if its layout asks for it. The widget's close and resize callbacks feed Close and
 * FollowResize. Close unregisters the window and may quit when no window remains.
 */
#include "framework/gui/Window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <map>

#include "framework/gui/Application.h"
#include "framework/gui/MenuChoice.h"
#include "framework/gui/RectControl.h"
#include "framework/gui/qt/MenuBuilder.h"
#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/QtText.h"
#include "framework/gui/qt/WindowWidget.h"
#include "framework/testing/SeamState.h"

namespace {
// One registry entry; its shared pointer keeps the window alive while it is open.
struct OpenWindow {
  std::string fullName;
  std::shared_ptr<Window> window;
};
// Kept in opening order; GetImplicitWindow returns the first entry whose name matches.
std::vector<OpenWindow> gOpenWindows;

void Unregister(const Window* window) {
  std::erase_if(gOpenWindows, [window](const OpenWindow& open) { return open.window.get() == window; });
}
}  // namespace

struct Window::Impl {
  QPointer<WindowWidget> widget = new WindowWidget;
  MenuBarPtr menuBar;
  std::vector<std::shared_ptr<RectControl>> controls;
  std::map<std::string, std::function<bool()>> menuHandlers;
  WindowLayout layout;
  // The content size at the last FollowResize, the base against which each change is measured.
  QSize lastContentSize;
  bool closed = false, shown = false;

  // Holds the window weakly, so the menu does not keep it alive; once it is released,
  // ChooseMenuItem gets a null window.
  MenuChooser Chooser(std::weak_ptr<Window> window) const {
    return [window](const MenuItemPtr& item) { ChooseMenuItem(window.lock().get(), *item); };
  }

  // Moves and stretches the controls by their locks, following the change
  // of the content area since the last call.
  void FollowResize() {
    QSize now = widget->ContentSize();
    int dx = now.width() - lastContentSize.width();
    int dy = now.height() - lastContentSize.height();
    lastContentSize = now;
    if (dx == 0 && dy == 0) return;
    for (auto& control : controls) {
      int left = control->Left(), top = control->Top();
      int width = control->Width(), height = control->Height();
      // Example: a control locked left and right with width 100 becomes 120 wide when the content
      // widens by 20. One locked on the right only moves its left edge by 20 instead. One not
      // locked on the right stays put.
      if (control->LockRight()) (control->LockLeft() ? width : left) += dx;
      if (control->LockBottom()) (control->LockTop() ? height : top) += dy;
      control->SetBounds(left, top, width, height);
    }
  }

  // The program may resize a window that the user cannot: its fixed size
  // moves along.
  void Resize(QSize size) {
    if (!layout.Resizeable) widget->SetContentLimits(size, size);
    widget->SetContentSize(size);
  }

  // A resizable window gets the layout's minimum and maximum; a fixed one is pinned to its current
  // content size.
  void ApplySizeLimits() {
    if (layout.Resizeable) {
      widget->SetContentLimits({layout.MinWidth, layout.MinHeight},
                               {layout.MaxWidth, layout.MaxHeight});
    } else {
      QSize size = widget->ContentSize();
      widget->SetContentLimits(size, size);
    }
  }

  // The focus order: by TabIndex within each group box, the boxes by theirs.
  void ApplyTabOrder() {
    // The key runs from the outermost box inward. Example: TabIndex 2 inside a box with TabIndex 1
    // gives {1, 2}, which sorts after the box {1} and before a top-level control {3}.
    auto path = [](const std::shared_ptr<RectControl>& control) {
      std::vector<int> key;
      for (auto c = control; c; c = c->Parent()) key.insert(key.begin(), c->TabIndex());
      return key;
    };
    auto ordered = controls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](auto& a, auto& b) { return path(a) < path(b); });
    QWidget* previous = nullptr;
    for (auto& control : ordered) {
      QWidget* current = NativeWidget(*control);
      // Controls without a widget, or ones that take no focus, are skipped, so the chain links
      // only focusable widgets.
      if (!current || current->focusPolicy() == Qt::NoFocus) continue;
      if (previous) QWidget::setTabOrder(previous, current);
      previous = current;
    }
  }
};

Window::Window() : d(std::make_unique<Impl>()) {
  // These callbacks capture this; the destructor clears them, so the widget awaiting deleteLater
  // cannot call into a destroyed window.
  d->widget->onClose = [this] { Close(); };
  d->widget->onResize = [this] { d->FollowResize(); };
  // Seeds the resize baseline, so the first FollowResize measures from the widget's starting size.
  d->lastContentSize = d->widget->ContentSize();
}

Window::~Window() {
  if (d->widget) {
    d->widget->onClose = nullptr;
    d->widget->onResize = nullptr;
    d->widget->hide();
    d->widget->deleteLater();
  }
}

void Window::Constructor(const std::string& fullName) {
  Layout();
  auto app = GetAppObject();
  // The shortcuts are added only when the window has no menu bar of its own, so a bar set during
  // Layout suppresses them.
  if (!d->menuBar && app && app->MenuBar())
    AddMenuShortcuts(d->widget, *app->MenuBar(), d->Chooser(weak_from_this()));
  CreateControls();
  AddMenuHandlers();
  // shared_from_this requires that a shared_ptr already owns the window, as ImplicitWindow
  // ensures.
  gOpenWindows.push_back({fullName, shared_from_this()});
  for (auto& control : d->controls) control->Open.Raise();
  Event_Open();
  // An Event_Open handler that closes the window keeps it from being shown.
  if (d->layout.Visible && !d->closed) Show();
}

void Window::ApplyLayout(const WindowLayout& layout) {
  d->layout = layout;
  d->widget->setWindowTitle(ToQString(layout.Title.empty() ? ApplicationName() : layout.Title));
  d->widget->SetContentSize({layout.Width, layout.Height});
  // Frame 0 gives a normal window and any other value a dialog; with CustomizeWindowHint, only the
  // buttons flagged below appear.
  Qt::WindowFlags flags = layout.Frame == 0 ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (layout.CloseButton) flags |= Qt::WindowCloseButtonHint;
  if (layout.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (layout.MaximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  d->widget->setWindowFlags(flags);
  d->widget->SetAccessibleRole(layout.Frame != 0 || layout.AccessibleDialog ? QAccessible::Dialog
                                                                            : QAccessible::Window);
  // Limits are applied after the content size is set, because a fixed window pins itself to that
  // size.
  d->ApplySizeLimits();
}

std::string Window::Title() const { return FromQString(d->widget->windowTitle()); }

int Window::Left() const { return d->widget->geometry().x(); }
int Window::Top() const { return d->widget->geometry().y(); }
int Window::Width() const { return d->widget->ContentSize().width(); }
int Window::Height() const { return d->widget->ContentSize().height(); }

void Window::SetLeft(int left) {
  QRect frame = d->widget->geometry();
  d->widget->setGeometry(left, frame.y(), frame.width(), frame.height());
}

void Window::SetTop(int top) {
  QRect frame = d->widget->geometry();
  d->widget->setGeometry(frame.x(), top, frame.width(), frame.height());
}

void Window::SetWidth(int width) { d->Resize({width, Height()}); }
void Window::SetHeight(int height) { d->Resize({Width(), height}); }

MenuBarPtr Window::MenuBar() const { return d->menuBar; }

void Window::SetMenuBar(MenuBarPtr bar) {
  d->menuBar = std::move(bar);
  d->widget->SetMenuBarWidget(d->menuBar ? BuildMenuBar(*d->menuBar, d->Chooser(weak_from_this()))
                                         : nullptr);
}

void Window::Show() {
  if (d->closed) return;
  // Centring happens only on the first show, so a window the user moved stays where it is.
  if (!d->shown && d->layout.Placement != 0) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect frame = d->widget->frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      d->widget->move(frame.topLeft());
    }
  }
  d->shown = true;
  bool wasVisible = d->widget->isVisible();
  // A window the user minimised comes back when it is shown again.
  d->widget->setWindowState(d->widget->windowState() & ~Qt::WindowMinimized);
  d->widget->show();
  if (wasVisible) d->widget->raise();  // a window that opens comes up in front anyway
  d->widget->activateWindow();
}

void Window::ShowModal() {
  if (d->closed) return;
  // Keeps the window alive through its own close while this call still reads d.
  auto keep = shared_from_this();
  // The toolkit applies a change of modality only when the window is shown
  // anew, and a window is usually visible from its building on.
  if (d->widget->windowModality() != Qt::ApplicationModal) {
    d->widget->hide();
    d->widget->setWindowModality(Qt::ApplicationModal);
  }
  Show();
  // With a responder set, ShowModal returns when the responder does, whether or not the window has
  // closed.
  if (const auto& responder = Seams::Current().showModalResponder) {
    responder(*this);
  } else {
    // Events run until the window closes, whatever asked the application
    // to quit before.
    while (!d->closed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// The focused control loses the focus while the window is still open, then
// the window's Close event runs; afterwards events of its controls are
// dropped and the window is no longer found.
void Window::Close() {
  if (d->closed) return;
  // Unregister drops the registry's reference; keep stops that from destroying the window
  // mid-call.
  auto keep = shared_from_this();
  for (auto& control : d->controls) control->FocusChanged(false);
  // An exception from Event_Close is reported, and the close goes ahead anyway.
  try {
    Event_Close();
  } catch (...) {
    ReportUnhandledException(std::current_exception());
  }
  // closed is set only after Event_Close, so handlers bound with Bind still run during it.
  d->closed = true;
  Unregister(this);
  d->widget->hide();
  auto app = GetAppObject();
  // Quits only when AutoQuit is set and no registered window remains.
  if (gOpenWindows.empty() && app && app->AutoQuit) Quit();
}

bool Window::IsClosed() const { return d->closed; }
bool Window::Visible() const { return d->widget->isVisible(); }

// A linear search in build order; with duplicate names, the first control built wins.
std::shared_ptr<RectControl> Window::Control(const std::string& name) const {
  for (auto& control : d->controls)
    if (control->Name() == name) return control;
  return nullptr;
}

int Window::ControlCount() const { return static_cast<int>(d->controls.size()); }

std::shared_ptr<RectControl> Window::Control(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return d->controls[static_cast<size_t>(index)];
}

void Window::BuildControls(const std::vector<ControlRow>& rows) {
  for (const ControlRow& row : rows) {
    auto control = row.Make();
    // Inside is looked up among controls already built, so a container must come in an earlier
    // row, or the control gets no parent.
    NativeAccess::Attach(*control, d->widget->Content(), row,
                         row.Inside.empty() ? nullptr : Control(row.Inside));
    d->controls.push_back(control);
  }
  // ControlsBuilt runs only once every row exists, so a label can find a control built after it.
  for (auto& control : d->controls) control->ControlsBuilt(*this);
  d->ApplyTabOrder();
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  // Registering the same name again replaces the earlier handler.
  d->menuHandlers[itemName] = std::move(handler);
}

bool Window::HandleMenuItem(const std::string& name) {
  auto found = d->menuHandlers.find(name);
  return found != d->menuHandlers.end() && found->second();
}

std::shared_ptr<Window> GetImplicitWindow(const std::string& fullName) {
  for (auto& open : gOpenWindows)
    if (open.fullName == fullName) return open.window;
  return nullptr;
}

std::vector<std::shared_ptr<Window>> OpenWindows() {
  std::vector<std::shared_ptr<Window>> windows;
  for (auto& open : gOpenWindows) windows.push_back(open.window);
  return windows;
}

void ReleaseWindowsForExit() { gOpenWindows.clear(); }

QWidget* NativeAccess::Widget(const Window& window) { return window.d->widget; }
