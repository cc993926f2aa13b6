/*
 * Picks one of four TextEditor kinds when the widget is made and forwards every text, selection,
 * style and scroll call to it. Editor is null while there is no native widget, so each getter
 * falls back to empty text, 0 or false, and each setter does nothing. Multiline and Password are
 * cached flags instead, fixed when the widget is made and false before then.
 */
#include "framework/gui/EditField.h"

#include <QWidget>

#include "framework/gui/qt/DocumentTextEditor.h"
#include "framework/gui/qt/LineTextEditor.h"
#include "framework/gui/qt/Native.h"
#include "framework/gui/qt/PasswordTextEditor.h"
#include "framework/gui/qt/QtText.h"
#include "framework/gui/qt/StyledTextEditor.h"

EditField::EditField(Settings settings) : RectControl(settings) {
  NativeAccess::SetWidgetMaker(*this, [this, settings](QWidget* parent) {
    // Styled implies multi-line, so a Styled field counts as multi-line even when Multiline is
    // false.
    mMultiline = settings.Multiline || settings.Styled;
    // The order of the tests sets precedence: Styled first, then multi-line, then Password. A
    // multi-line password field therefore gets the document editor and is not masked.
    if (settings.Styled)
      mEditor = std::make_unique<StyledTextEditor>(parent, settings.ScrollBarVertical,
                                                   settings.ScrollBarHorizontal);
    else if (mMultiline)
      mEditor = std::make_unique<DocumentTextEditor>(parent, settings.ScrollBarVertical,
                                                     settings.ScrollBarHorizontal);
    else if (settings.Password)
      mEditor = std::make_unique<PasswordTextEditor>(parent);
    else
      mEditor = std::make_unique<LineTextEditor>(parent);
    // Password reads true only for a single-line field, which is the only kind that got the
    // password editor.
    mPassword = !mMultiline && settings.Password;
    mEditor->SetReadOnly(settings.ReadOnly);
    mEditor->SetText(ToQString(settings.Text));
    return mEditor->Widget();
  });
}

EditField::~EditField() = default;

// The editor's widget belongs to the window; once the window has gone the
// field keeps its object but has no text.
TextEditor* EditField::Editor() const { return NativeWidget(*this) ? mEditor.get() : nullptr; }

std::string EditField::Text() const {
  auto editor = Editor();
  return editor ? FromQString(editor->Text()) : std::string();
}

void EditField::SetText(const std::string& text) {
  if (auto editor = Editor()) editor->SetText(ToQString(text));
}

void EditField::AppendText(const std::string& text) {
  auto editor = Editor();
  // An empty append would change nothing, so it never reaches the editor.
  if (editor && !text.empty()) editor->Append(ToQString(text));
}

bool EditField::Multiline() const { return mMultiline; }
bool EditField::Password() const { return mPassword; }

bool EditField::ReadOnly() const {
  auto editor = Editor();
  return editor ? editor->ReadOnly() : false;
}

// Counts the UTF-16 code units of the converted text, so "a😀" takes 3 positions.
int EditField::Length(const std::string& text) { return static_cast<int>(ToQString(text).size()); }

int EditField::SelStart() const {
  auto editor = Editor();
  return editor ? editor->SelStart() : 0;
}

void EditField::SetSelStart(int start) {
  // A zero length from start leaves only an insertion point there.
  if (auto editor = Editor()) editor->Select(start, 0);
}

int EditField::SelLength() const {
  auto editor = Editor();
  return editor ? editor->SelLength() : 0;
}

void EditField::SetSelLength(int length) {
  // Keeps the current start, so SetSelStart(4) followed by SetSelLength(3) selects positions 4 to
  // 6.
  if (auto editor = Editor()) editor->Select(editor->SelStart(), length);
}

std::string EditField::SelText() const {
  auto editor = Editor();
  return editor ? FromQString(editor->SelectedText()) : std::string();
}

void EditField::SetSelText(const std::string& text) {
  if (auto editor = Editor()) editor->ReplaceSelection(ToQString(text));
}

bool EditField::SelBold() const {
  auto editor = Editor();
  return editor && editor->SelBold();
}

void EditField::SetSelBold(bool bold) {
  if (auto editor = Editor()) editor->SetSelBold(bold);
}

bool EditField::SelItalic() const {
  auto editor = Editor();
  return editor && editor->SelItalic();
}

void EditField::SetSelItalic(bool italic) {
  if (auto editor = Editor()) editor->SetSelItalic(italic);
}

int EditField::SelTextSize() const {
  auto editor = Editor();
  return editor ? editor->SelTextSize() : 0;
}

void EditField::SetSelTextSize(int size) {
  if (auto editor = Editor()) editor->SetSelTextSize(size);
}

int EditField::ScrollPosition() const {
  auto editor = Editor();
  return editor ? editor->ScrollPosition() : 0;
}

void EditField::SetScrollPosition(int line) {
  if (auto editor = Editor()) editor->SetScrollPosition(line);
}
