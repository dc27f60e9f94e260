#pragma once
#include <QString>
#include <array>
#include <optional>

// The seventeen kinds of control a user can place on a design window, and the names
// and keys built from them. Every part of the program that tells kinds apart asks here.
enum class ControlKind {
  Button, TextBox, RichTextBox, Label, Image, CheckBox, OptionButton, ListBox, ComboBox,
  HtmlViewer, Time, OpenDialog, SaveDialog, FileStream, WinSock, PopUpMenu, TransparentFrame
};
inline constexpr int kControlKindCount = 17;

// A control's index runs from 1 to this, a 16-bit number: a design array's element 0 is
// its template.
inline constexpr int kMaxControlIndex = 32767;

// The controls one form holds at most, whatever their kinds. Each control of the program
// is a window, and Windows lets a program have 10,000 of them, so no form with more can
// run; the design surface paints its controls one within the other, so tens of thousands
// would exhaust the program's stack while drawing them. The cap was measured with an 8 MiB
// main-thread stack, Linux's; Windows builds are linked with that stack too (the build
// files' tarvelle_main_stack), since its default of 1 MiB overflows at 5,000 labels.
inline constexpr int kMaxFormControls = 10000;
// "holds 10,000 controls, the most a form can", as the messages that refuse one more say it.
QString holdsMostControlsText();

// Which record of the form record holds a kind's per-control data.
enum class RecordList { None, ControlRecs, PopupMenus, WinSocks, HtmlViewers, TransparentFrame };

struct ControlKindInfo {
  ControlKind kind;
  const char* objeto;       // the toolbox's kind text, compared case for case
  const char* designArray;  // design array name, also the event-key word
  const char* prefix;       // user-name prefix
  const char* keyWord;      // selection-key word
  int templateWidth;        // twips
  int templateHeight;       // twips
  bool iconKind;            // shown as a fixed-size icon
  RecordList recordList;
};

const std::array<ControlKindInfo, kControlKindCount>& controlKinds();
const ControlKindInfo& kindInfo(ControlKind kind);

// From the toolbox's kind text (exact, case-sensitive); nullopt for "Form", "" and others.
std::optional<ControlKind> kindFromObjeto(const QString& objeto);
// From a design array name, compared without regard to case ("images", "popupmnu").
std::optional<ControlKind> kindFromDesignArray(const QString& name);
// From a selection key: the key word is the key without its trailing digits.
std::optional<ControlKind> kindFromSelectionKey(const QString& key);
// The kind named inside a text by substring search, longer words first
// ("RichTextBox" before "TextBox", "OptionButton" before "Button").
std::optional<ControlKind> kindContainedIn(const QString& text);

// Names and keys of control n of a kind on the form named `formName`.
QString selectionKey(ControlKind kind, int index);
QString eventKey(ControlKind kind, int index);
// The control whose event key a name is, compared without regard to case as the event
// code's keys are ("images2": the Image at index 2); nullopt for a name no control's
// event key can be.
struct KeyedControl {
  ControlKind kind;
  int index;
};
std::optional<KeyedControl> controlOfEventKey(const QString& name);
QString userName(const QString& formName, ControlKind kind, int index);

// The icon-kind test on a selection key (the seven fixed-size kinds pass).
bool isIconKey(const QString& selectionKey);
// A selection key without its trailing digits ("Images3" -> "Images").
QString stripTrailingDigits(const QString& key);
// Every digit removed ("Images" stays, "Button12" -> "Button").
QString removeDigits(const QString& key);
