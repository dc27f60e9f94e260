/*
 * Lists one control of each kind, with setup values chosen so that the line the form writer makes
 * for it shows where each field's value comes from, how it is converted and how it is escaped.
 * Each KindCase names a kind for the fixture's place, gives a setup that edits the placed control
 * and form record 1, and holds the expected line in the readable {C}/{L}/{I}/{E}/{C2} notation
 * that marked turns into file bytes. KindLineTest runs every entry. When a file has no warnings or
 * refusals, FormFileTest's teardown reads it back, so setup values must also survive that round
 * trip.
 */
#pragma once
// A control of every kind with values that show each field's source, conversion and
// escape, and the line the writer makes of it.
#include <functional>

#include "formfile_fixture.h"

namespace kinds {
using Setup = std::function<void(DesignControl&, FormRec&)>;

// One parameter of KindLineTest; the suite names each instance after kind, so every kind must be
// unique and usable as a test name.
struct KindCase {
  // The text place puts in Objeto, which picks the kind of control the simulated click creates.
  const char* kind;
  // Runs after placement and before the file is composed; it changes the control through its
  // proxies or writes the form record directly.
  Setup setup;
  // The control's whole line, compared byte for byte after encoding, so the uneven runs of blanks
  // between fields are part of what is checked.
  const char* expected;
};

// The kind selects the record list through controlRecs and the control's index selects the entry,
// so this follows whichever control the click created.
inline ControlRec& recOf(FormRec& r, const DesignControl& c) { return (*controlRecs(r, c.kind()))[c.index()]; }

// Builds an Arial font with a fractional point size; the Button and Label cases pass 10.5 and
// 11.5, which their expected lines write as 10 and 12.
inline void font(DesignControl& c, double size, bool bold, bool italic) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(size);
  f.setBold(bold);
  f.setItalic(italic);
  setProxyFont(&c, f);
}

// The key is Form1., then the control's event key, then the event, which carries its own leading
// dot, as in ".OnClick"; Form1 is the name SetUp gives form 1.
inline void code(const DesignControl& c, const char* event, const QString& text) {
  project().EventCode.set(QStringLiteral("Form1.") + c.eventKey() + QLatin1String(event), text);
}

// Fields filled from the record rather than the proxies show up only in the expected strings, so
// reading setup against expected shows each field's source.
inline const KindCase kCases[] = {
    {"Button",
     [](DesignControl& c, FormRec& r) {
       // The comma becomes {C} in String, while the backslash path set below is written in Image
       // with its comma left as is.
       c.setCaption(QStringLiteral("Ok, go"));
       // The CRLF in the tip is written as a single {L}.
       c.setToolTip(QStringLiteral("Line1\r\nLine2"));
       ControlRec& b = recOf(r, c);
       b.BmpFile = QStringLiteral("pics\\a,b.bmp");
       b.Cursor = 2;
       // Written as a signed 32-bit value: 0x80000012 is 2147483666, and 2147483666 minus 2^32
       // gives -2147483630.
       b.FontColor = qint32(0x80000012);
       b.TabOrder = 3;
       b.Visible = 0;
       font(c, 10.5, true, false);
       setProxyColor(&c, ProxyColor::Back, 65280);
       setProxyFlag(&c, ProxyFlag::Default, true);
       // Blanks around the code are dropped, the comma inside the quotes is still escaped and the
       // CRLF becomes {L}; events given no code are written empty.
       code(c, ".OnClick", QStringLiteral("  MsgBox \"a, b\"\r\nEnd  "));
       code(c, ".OnMouseUp", QStringLiteral("x"));
     },
     "[Button]   (1) {Form1Btn1}  Left<16>Left   Top<24>Top   Width<89>Width   Height<25>Height   "
     "String<Ok{C} go>String  Tip<Line1{L}Line2>Tip  Image<pics\\a,b.bmp>Image  Cursor<2>Cursor  Enabled<1>Enabled  "
     "FontName<Arial>FontName FontClr<-2147483630>FontClr FontSize<10>FontSize  FontBold<1>FontBold  "
     "FontItalic<0>FontItalic  TabOrder<3>TabOrder  Visible<0>Visible  Color<65280>Color  Default<1>Default  "
     "Cancel<0>Cancel  Click<MsgBox \"a{C} b\"{L}End>Click   KeyDown<>KeyDown   KeyPress<>KeyPress   KeyUp<>KeyUp   "
     "MouseDown<>MouseDown   MouseMove<>MouseMove   MouseUp<x>MouseUp"},
    {"Label",
     [](DesignControl& c, FormRec& r) {
       c.setCaption(QStringLiteral("a,b"));
       ControlRec& l = recOf(r, c);
       l.Cursor = 1;
       l.Enabled = 0;
       font(c, 11.5, false, true);
       setProxyFlag(&c, ProxyFlag::AutoSize, true);
       setProxyFlag(&c, ProxyFlag::WordWrap, true);
       setProxyColor(&c, ProxyColor::Fore, 255);
       // BackStyle 0 appears as Transparent<0>; with no back colour set, Color is written as
       // -2147483633.
       setProxyNumber(&c, ProxyNumber::BackStyle, 0);
       // The two-line code becomes a{L}b in DblClick.
       code(c, ".OnDblClick", QStringLiteral("a\r\nb"));
     },
     "[Label]   (1) {Form1Label1}  Left<16>Left   Top<24>Top   Width<161>Width   Height<17>Height   "
     "String<a{C}b>String   Tip<>Tip  Cursor<1>Cursor  Enabled<0>Enabled  Autosize<1>Autosize  FontName<Arial>FontName "
     "FontClr<255>FontClr FontSize<12>FontSize  FontBold<0>FontBold  FontItalic<1>FontItalic  TabOrder<0>TabOrder  "
     "Transparent<0>Transparent  Icon<1>Icon  Color<-2147483633>Color  Visible<1>Visible  Click<>Click   "
     "DblClick<a{L}b>DblClick   MouseDown<>MouseDown   MouseMove<>MouseMove   MouseUp<>MouseUp"},
    {"Image",
     [](DesignControl& c, FormRec& r) {
       // Unlike the Icon path, the tip is escaped: t,ip is written t{C}ip.
       c.setToolTip(QStringLiteral("t,ip"));
       ControlRec& i = recOf(r, c);
       i.Transparent = 1;
       // IcoHandle is written as the Icon field, while Image stays (None) because no picture is
       // set.
       i.IcoHandle = QStringLiteral("icons/x.ico");
       setProxyFlag(&c, ProxyFlag::Stretch, true);
       code(c, ".OnMouseMove", QStringLiteral("m"));
     },
     "[Image]   (1) {Form1Image1} Left<16>Left   Top<24>Top   Width<89>Width   Height<81>Height  Image<(None)>Image  "
     "Tip<t{C}ip>Tip  Cursor<0>Cursor  Enabled<1>Enabled  Stretch<1>Stretch  Visible<1>Visible  "
     "Transparent<1>Transparent  Icon<icons/x.ico>Icon  Click<>Click   DblClick<>DblClick   MouseDown<>MouseDown   "
     "MouseMove<m>MouseMove   MouseUp<>MouseUp"},
    {"CheckBox",
     [](DesignControl& c, FormRec& r) {
       // The CRLF becomes {L}, and setValue(true) below is written as Checked<1>.
       c.setCaption(QStringLiteral("Two\r\nlines"));
       c.setValue(true);
       recOf(r, c).Cursor = 3;
       setProxyColor(&c, ProxyColor::Back, 255);
       code(c, ".OnClick", QStringLiteral("c"));
     },
     "[CheckBox]   (1) {Form1Check1}  Left<16>Left   Top<24>Top   Width<145>Width   Height<17>Height   "
     "String<Two{L}lines>String  Checked<1>Checked  Color<255>Color  Cursor<3>Cursor  Enabled<1>Enabled   "
     "FontName<Arial>FontName  FontSize<8>FontSize  FontBold<0>FontBold  FontItalic<0>FontItalic  "
     "FontClr<-2147483640>FontClr  Tip<>Tip  TabOrder<0>TabOrder   Visible<1>Visible  Click<c>Click"},
    {"OptionButton", [](DesignControl&, FormRec&) {},
     "[OptionButton]  (1) {Form1OptionBtn1}  Left<16>Left   Top<24>Top   Width<153>Width   Height<25>Height   "
     "String<Form1OptionBtn1>String  Checked<0>Checked  Color<-2147483633>Color  Cursor<0>Cursor  Enabled<1>Enabled   "
     "FontName<Arial>FontName  FontSize<8>FontSize  FontBold<0>FontBold  FontItalic<0>FontItalic  "
     "FontClr<-2147483640>FontClr  Tip<>Tip  TabOrder<0>TabOrder   Visible<1>Visible  Click<>Click"},
    {"TextBox",
     [](DesignControl& c, FormRec& r) {
       c.setText(QStringLiteral("a,b"));
       recOf(r, c).ReadOnly = 1;
       // BorderStyle 0 appears as Border<0>.
       setProxyNumber(&c, ProxyNumber::BorderStyle, 0);
       setProxyColor(&c, ProxyColor::Back, 16777215);
       code(c, ".OnKeyDown", QStringLiteral("k"));
     },
     "[TextBox] (1) {Form1Text1}  Left<16>Left   Top<24>Top   Width<169>Width   Height<21>Height   String<a{C}b>String   "
     "Border<0>Border  Color<16777215>Color  Enabled<1>Enabled  FontName<Arial>FontName  FontSize<8>FontSize  "
     "FontBold<0>FontBold  FontItalic<0>FontItalic  FontClr<-2147483640>FontClr  Tip<>Tip  ReadOnly<1>ReadOnly  "
     "TabOrder<0>TabOrder  Visible<1>Visible  Change<>Change   KeyPress<>KeyPress   KeyUp<>KeyUp   KeyDown<k>KeyDown"},
    {"RichTextBox",
     [](DesignControl& c, FormRec& r) {
       ControlRec& t = recOf(r, c);
       t.HideScrollBars = 1;
       // ScrollBars is written under the tag ScrllBars.
       t.ScrollBars = 2;
       t.WordWrap = 1;
       // The expected line shows this code as KeyPress< p>, with a blank before it.
       code(c, ".OnKeyPress", QStringLiteral("p"));
     },
     "[RichTextBox] (1)  {Form1RichText1} Left<16>Left   Top<24>Top   Width<241>Width   Height<105>Height   "
     "String<Form1RichText1>String  Border<1>Border  Color<-2147483643>Color  Enabled<1>Enabled  FontName<Arial>FontName  "
     "FontSize<8>FontSize  FontBold<0>FontBold  FontItalic<0>FontItalic  FontClr<-2147483640>FontClr  Tip<>Tip  "
     "ReadOnly<0>ReadOnly  TabOrder<0>TabOrder   Visible<1>Visible  HideScrollBars<1>HideScrollBars  "
     "ScrllBars<2>ScrllBars   Icon<1>Icon   Change<>Change  KeyPress< p>KeyPress  KeyUp<>KeyUp  KeyDown<>KeyDown   "
     "MouseDown<>MouseDown   MouseMove<>MouseMove   MouseUp<>MouseUp"},
    {"ListBox",
     [](DesignControl& c, FormRec& r) {
       ControlRec& l = recOf(r, c);
       // The bullet between items becomes {L}, and the comma inside an item becomes {I}, the
       // ItemCommaMark, rather than {C}.
       l.Items = QStringLiteral("Red\u2022Green,Blue");
       l.Sorted = 1;
       l.MultiSelect = 1;
       l.Cursor = 1;
       l.Columns = 2;
       // Appearance 0 is what the line writes as Border<0>.
       setProxyNumber(&c, ProxyNumber::Appearance, 0);
       code(c, ".OnEnter", QStringLiteral("e"));
     },
     "[ListBox] (1) {Form1List1}  Left<16>Left   Top<24>Top   Width<105>Width   Height<121>Height  "
     "Items<Red{L}Green{I}Blue>Items   Border<0>Border  Color<-2147483643>Color  Enabled<1>Enabled  "
     "FontName<Arial>FontName  FontSize<8>FontSize  FontBold<0>FontBold  FontItalic<0>FontItalic  "
     "FontClr<-2147483640>FontClr  Tip<>Tip  TabOrder<0>TabOrder   Visible<1>Visible Sorted<1>Sorted  "
     "MultiSelect<1>MultiSelect  Cursor<1>Cursor  Columns<2>Columns Click<>Click   DblClick<>DblClick   Enter<e>Enter"},
    {"ComboBox",
     [](DesignControl& c, FormRec& r) {
       c.setText(QStringLiteral("Pick, one"));
       ControlRec& b = recOf(r, c);
       b.Items = QStringLiteral("One\u2022Two");
       b.Sorted = 1;
       // The fore colour is written as FontClr<255>.
       setProxyColor(&c, ProxyColor::Fore, 255);
       code(c, ".OnChange", QStringLiteral("x"));
     },
     "[ComboBox] (1) {Form1Combo1}  Left<16>Left   Top<24>Top   Width<129>Width   Height<21>Height   "
     "String<Pick{C} one>String   Items<One{L}Two>Items  Enabled<1>Enabled Tip<>Tip  TabOrder<0>TabOrder   "
     "Visible<1>Visible  Cursor<0>Cursor Sorted<1>Sorted  FontClr<255>FontClr  Change<x>Change"},
    {"HtmlViewer", [](DesignControl& c, FormRec& r) { r.HtmlViewers[c.index()].Navigate = QStringLiteral("pages/a,b.html"); },
     "[HtmlViewer] (1) {Form1Html1} Left<16>Left Top<24>Top Width<241>Width Height<105>Height "
     "String<pages/a,b.html>String "},
    {"Time",
     [](DesignControl& c, FormRec& r) {
       ControlRec& t = recOf(r, c);
       t.Enabled = 1;
       // The interval is written in the Tip field and the OnTimer code in Click, with its comma
       // and CRLF escaped.
       t.Interval = 500;
       code(c, ".OnTimer", QStringLiteral("a, b\r\nc"));
     },
     "[Time] (1) {Form1Time1} Left<16>Left   Top<24>Top   Enabled<1>Enabled   Tip<500>Tip   Click<a{C} b{L}c>Click"},
    {"OpenDialog",
     [](DesignControl& c, FormRec& r) {
       ControlRec& d = recOf(r, c);
       // Title, Filter, FileName and InitialDir go to String, Tip, Width and Height, each with its
       // commas unescaped; SaveDialog below shows the defaults when nothing is set.
       d.Title = QStringLiteral("Open, please");
       d.Filter = QStringLiteral("Text, all|*.txt");
       d.FileName = QStringLiteral("a.txt");
       d.InitialDir = QStringLiteral("C:\\x");
     },
     "[OpenDialog]  (1) {Form1OpenDlg1} Left<16>Left   Top<24>Top  String<Open, please>String   "
     "Tip<Text, all|*.txt>Tip   Width<a.txt>Width   Height<C:\\x>Height"},
    {"SaveDialog", [](DesignControl&, FormRec&) {},
     "[SaveDialog] (1) {Form1SaveDlg1} Left<16>Left   Top<24>Top   String<>String   Tip<All Files|*.*>Tip   "
     "Width<>Width   Height<>Height"},
    {"FileStream", [](DesignControl&, FormRec&) {}, "[FileStream] {Form1FileStr1} Left<16>Left   Top<24>Top"},
    {"WinSock", [](DesignControl&, FormRec&) {},
     "[WinSock] {Form1Sock1} Left<16>Left   Top<24>Top  Width<35>Width  Height<35>Height  Tip<AF_INET >Tip  "
     "Cursor<IPPROTO_IP>Cursor  String<SOCK_STREAM>String  Items<0>Items"},
    {"PopUpMenu",
     [](DesignControl& c, FormRec& r) {
       // Alignment is written as String and AutoPopup as Tip; Width carries the form's name.
       r.PopupMenus[c.index()].Alignment = 1;
       r.PopupMenus[c.index()].AutoPopup = 0;
       // Items joins caption, sub-item count and name with {C}, then the sub-item as caption, {E}
       // and name, ending with {C2}{C}; the item caption keeps its comma unescaped.
       PopupItemRec copy;
       copy.Name = QStringLiteral("ppmCopy");
       copy.Caption = QStringLiteral("&Copy, all");
       copy.SubItemCount = 1;
       copy.SubItems.append({QStringLiteral("ppmAll"), QStringLiteral("&All")});
       // The items go to the popup store for form 1, not to r.
       popupStore(1, c.index()).Items.append(copy);
       // The comma and the CRLF give a{C}{L}b.
       code(c, ".OnPopUp", QStringLiteral("a,\r\nb"));
     },
     "[PopUpMenu]  (1) {Form1pMenu1} Left<16>Left   Top<24>Top  String<1>String   Tip<0>Tip Width<Form1>Width  "
     "Items<&Copy, all{C}1{C}ppmCopy{C}&All{E}ppmAll{C2}{C}>Items  Click<a{C}{L}b>Click"},
    {"TransparentFrame",
     [](DesignControl& c, FormRec& r) {
       // The frame's tip is written with its comma unescaped, unlike the tips of Button and Image.
       c.setToolTip(QStringLiteral("a,b"));
       // The frame's values live in the form record itself: Left 3 is written as given and
       // TranspColor -1 as Transparent<-1>.
       r.TransparentFrame.Left = 3;
       r.TransparentFrame.Cursor = 1;
       r.TransparentFrame.TranspColor = -1;
       r.TransparentFrame.Color = 255;
     },
     "[TransparentFrame] {Form1TrnspFrm} Left<3>Left   Top<0>Top  Width<105>Width  Height<105>Height  Tip<a,b>Tip  "
     "Cursor<1>Cursor  String<5>String  Items<60>Items  Transparent<-1>Transparent  Visible<24>Visible  "
     "Enabled<16>Enabled  Color<255>Color"},
};
}  // namespace kinds
