// The tables of the form-file lines: per kind, its head and its fields in order, with
// their blanks, tags, escapes and the places they come from.
#include <array>

#include "formfile/form_fields.h"

namespace formfile {
namespace {
using K = ControlKind;
using CR = ControlRec;
using F = QList<FieldSpec>;

// Builds a table for a line that has "(number)" after its kind. The trailer is written after the
// last closing tag and defaults to nothing; only the HtmlViewer line passes one, a single blank.
LineSpec numbered(const char* kind, const char* numberGap, const char* nameGap, F fields, const char* trailer = "") {
  return LineSpec{QLatin1String(kind), QLatin1String(numberGap), QLatin1String(nameGap), std::move(fields),
                  QLatin1String(trailer)};
}

// The number gap is nullopt, so the writer goes straight from "]" to the name gap, and no trailer
// follows the fields.
LineSpec unnumbered(const char* kind, const char* nameGap, F fields) {
  return LineSpec{QLatin1String(kind), std::nullopt, QLatin1String(nameGap), std::move(fields), {}};
}

// Joins field lists left to right. Table order is the order in which fields are written and
// matched, so the order of the operands matters. The left list is taken by value, so a chain of +
// keeps appending to one running list.
F operator+(F a, const F& b) {
  a += b;
  return a;
}

// Left, Top, Width, Height of the proxy, with the blanks before each tag.
F box(const char* left, const char* top = "   ", const char* width = "   ", const char* height = "   ") {
  // The blanks before Left vary per kind, and the other three tags default to three blanks. For
  // example, box("  ") writes "  Left<x>Left   Top<y>Top   Width<w>Width   Height<h>Height".
  return {geometry(left, "Left", Axis::Left), geometry(top, "Top", Axis::Top), geometry(width, "Width", Axis::Width),
          geometry(height, "Height", Axis::Height)};
}

// FontName, FontSize, FontBold, FontItalic as the check, text and list lines carry them.
F fontRun(const char* before) { return {fontName(before), fontSize("  "), fontBold("  "), fontItalic("  ")}; }

// An event field whose tag is the event's name without "On".
FieldSpec on(const char* blanks, const char* tag) {
  // The event key is built from the tag, so on("  ", "Click") reads and writes ".OnClick". Lines
  // whose event does not match its tag, such as ".OnTimer" and ".OnPopUp", call eventField
  // directly.
  return eventField(blanks, tag, QStringLiteral(".On") + QLatin1String(tag));
}

// A text the user types, under the name the grid shows it by.
template <typename Rec>
FieldSpec typedText(const char* blanks, const char* tag, QString Rec::*member, Escape escape, const char* shown) {
  // The tag and the shown name can differ: the dialogs, for instance, keep Title under the tag
  // "String".
  FieldSpec f = recordText<Rec>(blanks, tag, member, escape);
  f.shown = QLatin1String(shown);
  return f;
}

// A record text holding a picture's or an icon's path.
template <typename Rec>
FieldSpec picturePath(const char* blanks, const char* tag, QString Rec::*member, const char* shown) {
  // Paths are never escaped. The flag only tells the source writer to quote the value.
  FieldSpec f = typedText<Rec>(blanks, tag, member, Escape::Plain, shown);
  f.picturePath = true;
  return f;
}

// Rec defaults to ControlRec, so control lines write num(...), while the form and the other
// records name their type, as in num<R>.
template <typename Rec = CR, typename T>
FieldSpec num(const char* blanks, const char* tag, T Rec::*member) {
  return recordNumber<Rec>(blanks, tag, member);
}

LineSpec buttonLine() {
  // The Image tag carries the record's BmpFile, and Default and Cancel are flags kept on the
  // proxy.
  return numbered("Button", "   ", " ",
                  box("  ") + F{captionField("   "), tipField("  ", Escape::Text),
                                picturePath<CR>("  ", "Image", &CR::BmpFile, "BmpHandle"), num("  ", "Cursor", &CR::Cursor),
                                num("  ", "Enabled", &CR::Enabled), fontName("  "), buttonFontColor(" "),
                                fontSize(" "), fontBold("  "), fontItalic("  "), num("  ", "TabOrder", &CR::TabOrder),
                                num("  ", "Visible", &CR::Visible), proxyColorField("  ", "Color", ProxyColor::Back),
                                proxyFlagField("  ", "Default", ProxyFlag::Default),
                                proxyFlagField("  ", "Cancel", ProxyFlag::Cancel), on("  ", "Click"), on("   ", "KeyDown"),
                                on("   ", "KeyPress"), on("   ", "KeyUp"), on("   ", "MouseDown"),
                                on("   ", "MouseMove"), on("   ", "MouseUp")});
}

// The click and mouse events of labels and images.
F mouseEvents() {
  // Appended after the Label and Image fields. Click takes two blanks and the other events three.
  return {on("  ", "Click"), on("   ", "DblClick"), on("   ", "MouseDown"), on("   ", "MouseMove"), on("   ", "MouseUp")};
}

LineSpec labelLine() {
  // Autosize and WordWrap live on the proxy. The Transparent tag carries the proxy's BackStyle
  // number, not a record field.
  return numbered("Label", "   ", " ",
                  box("  ") + F{captionField("   "), tipField("   ", Escape::Text), num("  ", "Cursor", &CR::Cursor),
                                num("  ", "Enabled", &CR::Enabled), proxyFlagField("  ", "Autosize", ProxyFlag::AutoSize),
                                fontName("  "), proxyColorField(" ", "FontClr", ProxyColor::Fore), fontSize(" "),
                                fontBold("  "), fontItalic("  "), num("  ", "TabOrder", &CR::TabOrder),
                                proxyNumberField("  ", "Transparent", ProxyNumber::BackStyle), labelWordWrap("  "),
                                proxyColorField("  ", "Color", ProxyColor::Back), num("  ", "Visible", &CR::Visible)} +
                      mouseEvents());
}

LineSpec imageLine() {
  // Both path tags hold record members: Image holds BmpFile and Icon holds IcoHandle.
  return numbered("Image", "   ", " ",
                  box(" ") + F{picturePath<CR>("  ", "Image", &CR::BmpFile, "BmpHandle"), tipField("  ", Escape::Text),
                               num("  ", "Cursor", &CR::Cursor), num("  ", "Enabled", &CR::Enabled),
                               proxyFlagField("  ", "Stretch", ProxyFlag::Stretch), num("  ", "Visible", &CR::Visible),
                               num("  ", "Transparent", &CR::Transparent),
                               picturePath<CR>("  ", "Icon", &CR::IcoHandle, "IcoHandle")} +
                      mouseEvents());
}

LineSpec checkLine(const char* kind, const char* numberGap) {
  // CheckBox and OptionButton share this layout. They differ only in the bracketed kind and the
  // blanks before "(": three for CheckBox and two for OptionButton.
  return numbered(kind, numberGap, " ",
                  box("  ") + F{captionField("   "), checkedField("  "), proxyColorField("  ", "Color", ProxyColor::Back),
                                num("  ", "Cursor", &CR::Cursor), num("  ", "Enabled", &CR::Enabled)} +
                      fontRun("   ") +
                      F{proxyColorField("  ", "FontClr", ProxyColor::Fore), tipField("  ", Escape::Text),
                        num("  ", "TabOrder", &CR::TabOrder), num("   ", "Visible", &CR::Visible), on("  ", "Click")});
}

// The fields TextBox and RichTextBox share, String to Visible.
F textBoxBody(const char* border, const char* visible) {
  // The two callers differ only in the blanks before Border and Visible.
  return F{textField("   "), proxyNumberField(border, "Border", ProxyNumber::BorderStyle),
           proxyColorField("  ", "Color", ProxyColor::Back), num("  ", "Enabled", &CR::Enabled)} +
         fontRun("  ") +
         F{proxyColorField("  ", "FontClr", ProxyColor::Fore), tipField("  ", Escape::Text),
           num("  ", "ReadOnly", &CR::ReadOnly), num("  ", "TabOrder", &CR::TabOrder), num(visible, "Visible", &CR::Visible)};
}

LineSpec textBoxLine() {
  return numbered("TextBox", " ", " ",
                  box("  ") + textBoxBody("   ", "  ") +
                      F{on("  ", "Change"), on("   ", "KeyPress"), on("   ", "KeyUp"), on("   ", "KeyDown")});
}

LineSpec richTextBoxLine() {
  FieldSpec keyPress = on("  ", "KeyPress");
  // This is the only field with a lead. The writer puts a blank between "<" and the value, and
  // fieldValueOf drops it again on reading.
  keyPress.lead = QStringLiteral(" ");
  // Tags need not name their member: here the Icon tag carries the record's WordWrap.
  return numbered("RichTextBox", " ", "  ",
                  box(" ") + textBoxBody("  ", "   ") +
                      F{num("  ", "HideScrollBars", &CR::HideScrollBars), num("  ", "ScrllBars", &CR::ScrollBars),
                        num("   ", "Icon", &CR::WordWrap), on("   ", "Change"), keyPress, on("  ", "KeyUp"),
                        on("  ", "KeyDown"), on("   ", "MouseDown"), on("   ", "MouseMove"), on("   ", "MouseUp")});
}

LineSpec listBoxLine() {
  // The Border tag here carries the proxy's Appearance number, not BorderStyle as in the text
  // boxes.
  return numbered("ListBox", " ", " ",
                  box("  ") + F{recordItemsField("  "),
                                proxyNumberField("   ", "Border", ProxyNumber::Appearance),
                                proxyColorField("  ", "Color", ProxyColor::Back), num("  ", "Enabled", &CR::Enabled)} +
                      fontRun("  ") +
                      F{proxyColorField("  ", "FontClr", ProxyColor::Fore), tipField("  ", Escape::Text),
                        num("  ", "TabOrder", &CR::TabOrder), num("   ", "Visible", &CR::Visible),
                        num(" ", "Sorted", &CR::Sorted), num("  ", "MultiSelect", &CR::MultiSelect),
                        num("  ", "Cursor", &CR::Cursor), num("  ", "Columns", &CR::Columns), on(" ", "Click"),
                        on("   ", "DblClick"), on("   ", "Enter")});
}

LineSpec comboBoxLine() {
  return numbered("ComboBox", " ", " ",
                  box("  ") + F{textField("   "), recordItemsField("   "),
                                num("  ", "Enabled", &CR::Enabled), tipField(" ", Escape::Text),
                                num("  ", "TabOrder", &CR::TabOrder), num("   ", "Visible", &CR::Visible),
                                num("  ", "Cursor", &CR::Cursor), num(" ", "Sorted", &CR::Sorted),
                                proxyColorField("  ", "FontClr", ProxyColor::Fore), on("  ", "Change")});
}

LineSpec htmlViewerLine() {
  // Every box blank is one space. The line ends with one blank after the last closing tag, and
  // HtmlViewerRec's Navigate travels under String.
  return numbered("HtmlViewer", " ", " ",
                  box(" ", " ", " ", " ") +
                      F{typedText<HtmlViewerRec>(" ", "String", &HtmlViewerRec::Navigate, Escape::Plain, "Navigate")},
                  " ");
}

LineSpec timeLine() {
  // The timer has no size. The Tip tag carries its Interval, and the Click tag carries the
  // ".OnTimer" event.
  return numbered("Time", " ", " ",
                  F{geometry(" ", "Left", Axis::Left), geometry("   ", "Top", Axis::Top), num("   ", "Enabled", &CR::Enabled),
                    num("   ", "Tip", &CR::Interval), eventField("   ", "Click", QStringLiteral(".OnTimer"))});
}

LineSpec dialogLine(const char* kind, const char* numberGap, const char* stringBlanks) {
  // The four dialog texts travel under geometry tags: Title under String, Filter under Tip,
  // FileName under Width and InitialDir under Height.
  return numbered(kind, numberGap, " ",
                  F{geometry(" ", "Left", Axis::Left), geometry("   ", "Top", Axis::Top),
                    typedText<CR>(stringBlanks, "String", &CR::Title, Escape::Plain, "Title"),
                    typedText<CR>("   ", "Tip", &CR::Filter, Escape::Plain, "Filter"),
                    typedText<CR>("   ", "Width", &CR::FileName, Escape::Plain, "FileName"),
                    typedText<CR>("   ", "Height", &CR::InitialDir, Escape::Plain, "InitialDir")});
}

LineSpec winSockLine() {
  using W = WinSockRec;
  // This is a control line without "(number)". Its WinSockRec texts are written unescaped.
  return unnumbered("WinSock", " ",
                    box(" ", "   ", "  ", "  ") + F{typedText<W>("  ", "Tip", &W::Family, Escape::Plain, "Family"),
                                                   typedText<W>("  ", "Cursor", &W::Protocol, Escape::Plain, "Protocol"),
                                                   typedText<W>("  ", "String", &W::Type, Escape::Plain, "Type"),
                                                   typedText<W>("  ", "Items", &W::WMessage, Escape::Plain, "WMessage")});
}

// The frame's own rectangle comes from its record; the icon's place on the window
// travels under Visible (its top) and Enabled (its left).
LineSpec transparentFrameLine() {
  using T = TransparentFrameRec;
  // This Tip is written with Escape::Plain, whereas the other control lines use Escape::Text.
  return unnumbered("TransparentFrame", " ",
                    F{num<T>(" ", "Left", &T::Left), num<T>("   ", "Top", &T::Top), num<T>("  ", "Width", &T::Width),
                      num<T>("  ", "Height", &T::Height), tipField("  ", Escape::Plain), num<T>("  ", "Cursor", &T::Cursor),
                      num<T>("  ", "String", &T::Align), num<T>("  ", "Items", &T::Transparency),
                      num<T>("  ", "Transparent", &T::TranspColor), geometry("  ", "Visible", Axis::Top),
                      geometry("  ", "Enabled", Axis::Left), num<T>("  ", "Color", &T::Color)});
}

LineSpec fileStreamLine() {
  return unnumbered("FileStream", " ", F{geometry(" ", "Left", Axis::Left), geometry("   ", "Top", Axis::Top)});
}

LineSpec popupMenuLine() {
  using P = PopupMenuProps;
  // Alignment, AutoPopup and Parent from PopupMenuProps go under the String, Tip and Width tags.
  // The popup event goes under Click.
  return numbered("PopUpMenu", "  ", " ",
                  F{geometry(" ", "Left", Axis::Left), geometry("   ", "Top", Axis::Top), num<P>("  ", "String", &P::Alignment),
                    num<P>("   ", "Tip", &P::AutoPopup), typedText<P>(" ", "Width", &P::Parent, Escape::Plain, "Parent"),
                    popupItems("  "), eventField("  ", "Click", QStringLiteral(".OnPopUp"))});
}

LineSpec makeFormLine() {
  using R = FormRec;
  // The number gap is empty, so the head reads "[Form](n) {name}". All four sizes come from
  // FormRec rather than from a proxy.
  return numbered("Form", "", " ",
                  F{num<R>("  ", "Left", &R::Left), num<R>("   ", "Top", &R::Top), num<R>("   ", "Width", &R::Width),
                    num<R>("   ", "Height", &R::Height), picturePath<R>("   ", "Image", &R::IcoHandle, "IcoHandle"),
                    picturePath<R>("  ", "Icon", &R::IconApp, "Icon(App)"), formCaption("  "),
                    num<R>("  ", "Border", &R::BorderStyle), formColor("  "), num<R>("  ", "Cursor", &R::Cursor),
                    typedText<R>("  ", "Tip", &R::Hint, Escape::Text, "Hint"), num<R>("  ", "WndState", &R::WindowState),
                    num<R>("  ", "Center", &R::Center), num<R>("  ", "Visible", &R::Visible), on("  ", "Click"),
                    on("  ", "Close"), on("   ", "Hint"), on("   ", "KeyDown"), on("   ", "KeyPress"), on("   ", "KeyUp"),
                    on("   ", "MouseDown"), on("   ", "MouseMove"), on("   ", "MouseUp"), on("   ", "Paint"),
                    on("   ", "Resize"), on("   ", "Show")});
}

LineSpec makeControlLine(K kind) {
  // Each listed kind gets its layout. Any other value falls through to an empty LineSpec that has
  // no kind and no fields.
  switch (kind) {
    case K::Button: return buttonLine();
    case K::TextBox: return textBoxLine();
    case K::RichTextBox: return richTextBoxLine();
    case K::Label: return labelLine();
    case K::Image: return imageLine();
    case K::CheckBox: return checkLine("CheckBox", "   ");
    case K::OptionButton: return checkLine("OptionButton", "  ");
    case K::ListBox: return listBoxLine();
    case K::ComboBox: return comboBoxLine();
    case K::HtmlViewer: return htmlViewerLine();
    case K::Time: return timeLine();
    case K::OpenDialog: return dialogLine("OpenDialog", "  ", "  ");
    case K::SaveDialog: return dialogLine("SaveDialog", " ", "   ");
    case K::FileStream: return fileStreamLine();
    case K::WinSock: return winSockLine();
    case K::PopUpMenu: return popupMenuLine();
    case K::TransparentFrame: return transparentFrameLine();
  }
  return {};
}

// Item lines carry the item's name and its click code.
LineSpec itemLine(const char* kind, std::optional<QString> numberGap, const char* nameGap, const char* clickBlanks,
                  Escape escape) {
  // Item lines carry only the Click field, escaped as the caller chooses: Code for [Sub] and
  // MenuCode for menu items.
  return LineSpec{QLatin1String(kind), std::move(numberGap), QLatin1String(nameGap),
                  F{eventField(clickBlanks, "Click", QStringLiteral(".OnClick"), escape)}, {}};
}

LineSpec menuLine(const char* numberGap, const char* nameGap, const char* titleBlanks) {
  // The first and later menus differ only in blanks: before "(", before "{" and before the title.
  return numbered("Menu", numberGap, nameGap, F{menuTitle(titleBlanks), menuItems("   ")});
}
}  // namespace

const LineSpec& formLine() {
  // Built on the first call and kept for the life of the program. Function-local static
  // initialisation runs once, so the returned reference stays valid.
  static const LineSpec layout = makeFormLine();
  return layout;
}

const LineSpec& controlLine(ControlKind kind) {
  // All control tables are built together on the first call, each at the index of its enum value.
  // kind must convert to an index below kControlKindCount.
  static const auto specs = [] {
    std::array<LineSpec, kControlKindCount> all;
    for (const ControlKindInfo& info : controlKinds()) all[static_cast<int>(info.kind)] = makeControlLine(info.kind);
    return all;
  }();
  return specs[static_cast<int>(kind)];
}

const LineSpec& subLine() {
  // There is no number and the name gap is empty, so the head is "[Sub]{name}".
  static const LineSpec layout = itemLine("Sub", std::nullopt, "", " ", Escape::Code);
  return layout;
}

const LineSpec& menuItemLine() {
  static const LineSpec layout = itemLine("MenuItem", QStringLiteral("   "), "  ", "  ", Escape::MenuCode);
  return layout;
}

const LineSpec& itemMenuLine() {
  static const LineSpec layout = itemLine("ItemMenu", QStringLiteral("   "), "  ", "  ", Escape::MenuCode);
  return layout;
}

const LineSpec& firstMenuLine() {
  static const LineSpec layout = menuLine("  ", " ", " ");
  return layout;
}

const LineSpec& laterMenuLine() {
  static const LineSpec layout = menuLine("   ", "  ", "  ");
  return layout;
}

const LineSpec& declarationsLine() {
  // Neither number nor name. The one field is the form's PublicDeclarations, under String.
  static const LineSpec layout{QStringLiteral("DeclarePbl"), std::nullopt, std::nullopt,
                             F{typedText<FormRec>(" ", "String", &FormRec::PublicDeclarations, Escape::Text,
                                                  "Public Declarations")},
                             {}};
  return layout;
}

const LineSpec* lineSpecOfKind(QStringView kind) {
  static const QList<const LineSpec*> all = [] {
    // firstMenuLine is left out, so "Menu" resolves to the later menus' table.
    QList<const LineSpec*> specs{&formLine(), &subLine(), &menuItemLine(), &itemMenuLine(), &laterMenuLine(),
                                 &declarationsLine()};
    for (const ControlKindInfo& info : controlKinds()) specs << &controlLine(info.kind);
    return specs;
  }();
  for (const LineSpec* s : all)
    if (kind.compare(s->kind, Qt::CaseInsensitive) == 0) return s;
  return nullptr;
}

}  // namespace formfile
