// The generated program of whole projects, compared byte for byte.
#include <string_view>

#include "designer/design_array.h"
#include "designer/proxy_properties.h"
#include "generator/generator_fixture.h"
#include "generator/source_builder.h"

namespace {
// Separator between the items of a list box's or combo box's Items string; each piece between two
// separators becomes one AddItems line in the program.
const QChar kItem(0x2022);

// The `count` lines of `text` that start at the first line equal to `first`.
QString block(const QString& text, const QString& first, int count) {
  // The generated text ends with CR LF, so the last element of the split is an empty string; the
  // blank lines that the expectations count come out as empty elements too.
  const QStringList all = text.split(QStringLiteral("\r\n"));
  // The whole line must match, not a prefix, and only the first equal line counts. Later copies of
  // the same line, such as a second "Font.Name" line, are never the starting point.
  const qsizetype at = all.indexOf(first);
  // A marker instead of an empty string, so a failed comparison shows which first line was looked
  // for and not found.
  if (at < 0) return QStringLiteral("<no line ") + first + QStringLiteral(">");
  QString out;
  // Copies at most `count` lines and stops early at the end of the text, putting CR LF back after
  // each one. The result then has the same form as `lines()` and the two can be compared with
  // EXPECT_EQ.
  for (qsizetype i = at; i < at + count && i < all.size(); ++i) out += all[i] + QStringLiteral("\r\n");
  return out;
}
}  // namespace

// One form and nothing on it: no resource but the default icon, no procedures, and the form's own
// property lines followed by the modal start-up line.
TEST_F(GeneratorTest, SmallestProjectGivesTheFormTheIncludeLineAndTheStartUpLine) {
  // The size given here is stored in the form's record and comes back as the Width and Height
  // lines.
  addForm(400, 300);
  // The cursor 0 is written "-0" because the stored cursor is negated (see CursorIsOneNumber). The
  // colour is the form's default as the generator writes it.
  EXPECT_EQ(source(), lines({
      "Dim Font As QFont",
      "$Include \"<prog>/Tarvelle1.lib\"",
      "Dim Form1 As QForm",
      "",
      "$Resource Default_Icon As \"<prog>/IconApp.ico\"",
      "",
      "",
      "'---Public Declarations",
      "",
      "",
      "",
      "",
      "Form1.Top = 0",
      "Form1.Left = 0",
      "Form1.IcoHandle = Default_Icon",
      "Form1.Width = 400",
      "Form1.Height = 300",
      "Form1.BorderStyle = 2",
      "Form1.Caption = \"Form1\"",
      "Form1.Color = -2147483633",
      "Form1.Cursor = -0",
      "Form1.Hint = \"\"",
      "Form1.ShowHint = 1",
      "Form1.WindowState = 0",
      "",
      "",
      "Form1.ShowModal",
      "",
  }));
}

// One control of every kind with its properties set: every kind's declaration,
// resources, procedures, property lines and hook-ups, the frame's opener and the
// viewer's release line. No window is ever shown.
TEST_F(GeneratorTest, FormWithOneControlOfEachKind) {
  // Everything below is set on form 1. Controls are placed in an order that differs from the order
  // of declaration, which the generator fixes by kind.
  DesignWindow* w = addForm();
  FormRec& f = rec(1);
  // Top and Left come back unchanged as "Form1.Top = 10" and "Form1.Left = 20", because the form
  // is not centred.
  f.Top = 10;
  f.Left = 20;
  // A stored cursor of 3 is written negated, as "Form1.Cursor = -3".
  f.Cursor = 3;
  f.WindowState = 2;
  f.BorderStyle = 1;
  // A relative path with backslashes is taken from the project folder and written with slashes, as
  // "<proj>/icons/game.ico". It gets the resource Form1_Icon, and no Default_Icon resource is
  // declared at all.
  f.IcoHandle = QStringLiteral("icons\\game.ico");
  // The CR LF inside the hint becomes Chr$(13) + Chr$(10) between two quoted pieces.
  f.Hint = QStringLiteral("Two\r\nlines");
  // The caption comes from the window title, not from the record. Each quote becomes Chr$(34), and
  // the literal ends with an empty "" piece.
  w->setWindowTitle(QStringLiteral("Game \"One\""));
  // The first popup menu is the object Form1pMenu1, but its event code is filed under the key
  // "PopUpMnu1".
  place(w, "PopUpMenu", 10, 10);
  // One popup item with one sub-item; both are declared as QMenuItem near the top and chained with
  // AddItems after the form's properties.
  PopupItemRec copy;
  copy.Name = QStringLiteral("ppmCopy");
  copy.Caption = QStringLiteral("&Copy");
  copy.SubItemCount = 1;
  copy.SubItems.append(PopupSubItemRec{QStringLiteral("SubItem1"), QStringLiteral("&SubItem1")});
  // popupStore(1, 1) holds popup menu 1 of form 1.
  popupStore(1, 1).Items.append(copy);
  // Code stored under "Form1.PopUpMnu1.OnPopUp" becomes the procedure Form1pMenu1_OnPopUp and the
  // hook-up "Form1pMenu1.OnPopUp".
  code(QStringLiteral("Form1.PopUpMnu1.OnPopUp"), QStringLiteral("Beep"));
  // A popup item's procedure is named by the item's name alone, ppmCopy_OnClick, with no form
  // prefix.
  code(QStringLiteral("Form1.ppmCopy.OnClick"), QStringLiteral("Clipboard.Text = \"x\""));
  // The first button is Form1Btn1. Its caption's quotes go through the same Chr$(34) terms as the
  // form's caption.
  place(w, "Button", 10, 40)->setCaption(QStringLiteral("Say \"Hi\""));
  // The relative picture becomes the resource Frm1Btn1_Bmp (prefix "Frm1", not "Form1") and the
  // line "BmpHandle = Frm1Btn1_Bmp". "Layout = 2" follows whether or not the button has a picture.
  f.Buttons[1].BmpFile = QStringLiteral("pics\\ok.bmp");
  // The record's font colour is written as "Font.Color = 255" in the shared Font object, just
  // before "Form1Btn1.Font = Font".
  f.Buttons[1].FontColor = 255;
  code(QStringLiteral("Form1.Button1.OnClick"), QStringLiteral("ShowMessage \"hi\""));
  // The border style is set through the proxy and comes back as "Form1Text1.BorderStyle = 0". The
  // text stays the control's own name.
  setProxyNumber(place(w, "TextBox", 10, 80), ProxyNumber::BorderStyle, 0);
  f.TextBoxes[1].ReadOnly = 1;
  // A lone LF is written as Chr$(13) + Chr$(10), the same as a CR LF pair.
  place(w, "RichTextBox", 10, 110)->setText(QStringLiteral("a\nb"));
  f.RichTextBoxes[1].WordWrap = 1;
  f.RichTextBoxes[1].ScrollBars = 2;
  // The label's BackStyle 0 comes out as "Transparent = 1". Its WordWrap follows Parent, ahead of
  // Top, and its AutoSize is written as the word True, not as a number.
  DesignControl* label = place(w, "Label", 10, 230);
  setProxyNumber(label, ProxyNumber::BackStyle, 0);
  setProxyFlag(label, ProxyFlag::WordWrap, true);
  setProxyFlag(label, ProxyFlag::AutoSize, true);
  // The image has no font lines of its own. "Form1Image1.Font = Font" takes whatever the shared
  // Font object last held.
  place(w, "Image", 200, 10);
  // An absolute path in the program folder gives "<prog>/IconApp.ico" and the resource
  // Frm1Image1_Bmp. With this icon file the line is IcoHandle; the .bmp image in the resources
  // test gets BmpHandle instead.
  f.Images[1].BmpFile = programFile(QStringLiteral("IconApp.ico"));
  place(w, "CheckBox", 200, 100);
  f.CheckBoxes[1].Checked = 1;
  // An option button that is never set is written with "Checked = 0". TabOrder counts 0 to 6 over
  // the tabbing controls in the order they were placed, and labels and images get none.
  place(w, "OptionButton", 200, 130);
  // The proxy still shows the entry every new list box gets; the record holds the user's items.
  place(w, "ListBox", 200, 160);
  // Two items separated by one separator give two AddItems lines, "Red" and "Green".
  f.ListBoxes[1].Items = QStringLiteral("Red") + kItem + QStringLiteral("Green");
  place(w, "ComboBox", 200, 290);
  // Worked example: "One", separator, separator, "Two", separator gives Additems "One", "" and
  // "Two". The empty piece between two separators is kept, and the one after the last separator is
  // dropped.
  f.ComboBoxes[1].Items = QStringLiteral("One") + kItem + kItem + QStringLiteral("Two") + kItem;
  // A viewer with a page shows the form off screen long enough to create its object, then hides it
  // again and puts back Top and Left. The page file is read line by line and passed to Navigate
  // prefixed with "about: ".
  place(w, "HtmlViewer", 10, 300);
  // The relative page is taken from the project folder, as "<proj>/page.htm".
  f.HtmlViewers[1].Navigate = QStringLiteral("page.htm");
  place(w, "Time", 300, 10);
  // The timer's Enabled, Interval and OnTimer hook-up come after the viewer's lines.
  f.Timers[1].Enabled = 1;
  f.Timers[1].Interval = 500;
  code(QStringLiteral("Form1.Time1.OnTimer"), QStringLiteral("Form1.Caption = Time$"));
  place(w, "OpenDialog", 300, 50);
  // The dialog's Title is written as its Caption.
  f.OpenDialogs[1].Title = QStringLiteral("Open");
  f.OpenDialogs[1].Filter = QStringLiteral("Text|*.txt");
  // A save dialog left as placed gets an empty caption and the filter "All Files|*.*".
  place(w, "SaveDialog", 300, 90);
  // A file stream is only declared; it has no property lines.
  place(w, "FileStream", 300, 130);
  // The socket is declared right after the popup items, before every other control, and its Family
  // line ends with a blank.
  place(w, "WinSock", 300, 170);
  // The frame is Form1TrnspFrm, with no number. It brings the Sub TrnspAbrFrm1 opener, which shows
  // the form and loops on DoEvents until the form is hidden. Because form 1 has the frame, that
  // opener replaces ShowModal as the start-up line.
  place(w, "TransparentFrame", 300, 210);
  // Generating the program must leave the design window hidden.
  ASSERT_FALSE(w->isVisible());

  // Declarations come in a fixed order by kind, the viewer is released after the start-up line,
  // and three blank lines stand before the start-up line.
  EXPECT_EQ(source(), lines({
      "Dim Font As QFont",
      "$Include \"<prog>/Tarvelle1.lib\"",
      "Dim Form1 As QForm",
      "Dim Form1pMenu1 As QPopupmenu",
      "Dim ppmCopy As QMenuItem",
      "Dim SubItem1 As QMenuItem",
      "Dim Form1Sock1 As QSocket",
      "Dim Form1Btn1 As QButton",
      "Dim Form1Check1 As QCheckBox",
      "Dim Form1Combo1 As Qcombobox",
      "Dim Form1Image1 As QImage",
      "Dim Form1Label1 As Qlabel",
      "Dim Form1List1 As Qlistbox",
      "Dim Form1OptionBtn1 As QRadiobutton",
      "Dim Form1RichText1 As Qrichedit",
      "Dim Form1Text1 As Qedit",
      "Dim Form1Time1 As Qtimer",
      "Dim Form1OpenDlg1 As Qopendialog",
      "Dim Form1SaveDlg1 As Qsavedialog",
      "Dim Form1FileStr1 As QFileStream",
      "Dim Form1TrnspFrm As QGlassFrame",
      "Dim Form1Html1 As QOleContainer",
      "",
      "$Resource Form1_Icon As \"<proj>/icons/game.ico\"",
      "$Resource Frm1Btn1_Bmp As \"<proj>/pics/ok.bmp\"",
      "$Resource Frm1Image1_Bmp As \"<prog>/IconApp.ico\"",
      "Sub TrnspAbrFrm1",
      "Form1TrnspFrm.Parent = Form1",
      "Form1TrnspFrm.Align = 5",
      "Form1TrnspFrm.TransparentColor = 0",
      "Form1TrnspFrm.Transparency = 60",
      "Form1TrnspFrm.Top = 0",
      "Form1TrnspFrm.Left = 0",
      "Form1TrnspFrm.Width = 105",
      "Form1TrnspFrm.Height = 105",
      "Form1.Show",
      "Do",
      "DoEvents",
      "Loop Until Form1.Visible = 0",
      "End Sub",
      "",
      "Declare Sub Form1Btn1_OnClick",
      "Declare Sub Form1Time1_OnTimer",
      "Declare Sub Form1pMenu1_OnPopUp",
      "Declare Sub ppmCopy_OnClick",
      "",
      "'---Public Declarations",
      "",
      "",
      "",
      "Sub Form1Btn1_OnClick",
      "ShowMessage \"hi\"",
      "End Sub",
      "",
      "",
      "Sub Form1Time1_OnTimer",
      "Form1.Caption = Time$",
      "End Sub",
      "",
      "",
      "",
      "Sub Form1pMenu1_OnPopUp",
      "Beep",
      "End Sub",
      "Sub ppmCopy_OnClick",
      "Clipboard.Text = \"x\"",
      "End Sub",
      "Form1.Top = 10",
      "Form1.Left = 20",
      "Form1.IcoHandle = Form1_Icon",
      "Form1.Width = 400",
      "Form1.Height = 300",
      "Form1.BorderStyle = 1",
      "Form1.Caption = \"Game \" + Chr$(34) + \"One\" + Chr$(34) + \"\"",
      "Form1.Color = -2147483633",
      "Form1.Cursor = -3",
      "Form1.Hint = \"Two\" + Chr$(13) + Chr$(10) + \"lines\"",
      "Form1.ShowHint = 1",
      "Form1.WindowState = 2",
      "",
      "Form1.PopUpMenu = Form1pMenu1",
      "Form1pMenu1.Alignment = 0",
      "Form1pMenu1.AutoPopUp = 1",
      "Form1pMenu1.OnPopUp = Form1pMenu1_OnPopUp",
      "Form1pMenu1.AddItems ppmCopy",
      "ppmCopy.Caption = \"&Copy\"",
      "ppmCopy.OnClick = ppmCopy_OnClick",
      "ppmCopy.AddItems SubItem1",
      "SubItem1.Caption = \"&SubItem1\"",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = 255",
      "Form1Btn1.Font = Font",
      "Form1Btn1.Parent = Form1",
      "Form1Btn1.Top = 40",
      "Form1Btn1.Left = 10",
      "Form1Btn1.Width = 89",
      "Form1Btn1.Height = 25",
      "Form1Btn1.Caption = \"Say \" + Chr$(34) + \"Hi\" + Chr$(34) + \"\"",
      "Form1Btn1.Color = -2147483633",
      "Form1Btn1.Hint = \"\"",
      "Form1Btn1.ShowHint = 1",
      "Form1Btn1.Enabled = 1",
      "Form1Btn1.Visible = 1",
      "Form1Btn1.TabOrder = 0",
      "Form1Btn1.Cursor = -0",
      "Form1Btn1.BmpHandle = Frm1Btn1_Bmp",
      "Form1Btn1.Layout = 2",
      "Form1Btn1.OnClick = Form1Btn1_OnClick",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1Text1.Font = Font",
      "Form1Text1.Parent = Form1",
      "Form1Text1.Top = 80",
      "Form1Text1.Left = 10",
      "Form1Text1.Width = 169",
      "Form1Text1.Height = 21",
      "Form1Text1.Text = \"Form1Text1\"",
      "Form1Text1.BorderStyle = 0",
      "Form1Text1.Color = -2147483643",
      "Form1Text1.Hint = \"\"",
      "Form1Text1.ShowHint = 1",
      "Form1Text1.Enabled = 1",
      "Form1Text1.Visible = 1",
      "Form1Text1.TabOrder = 1",
      "Form1Text1.ReadOnly = 1",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1RichText1.Font = Font",
      "Form1RichText1.Parent = Form1",
      "Form1RichText1.Top = 110",
      "Form1RichText1.Left = 10",
      "Form1RichText1.Width = 241",
      "Form1RichText1.Height = 105",
      "Form1RichText1.Text = \"a\" + Chr$(13) + Chr$(10) + \"b\"",
      "Form1RichText1.BorderStyle = 1",
      "Form1RichText1.Color = -2147483643",
      "Form1RichText1.Hint = \"\"",
      "Form1RichText1.ShowHint = 1",
      "Form1RichText1.Enabled = 1",
      "Form1RichText1.Visible = 1",
      "Form1RichText1.TabOrder = 2",
      "Form1RichText1.WordWrap = 1",
      "Form1RichText1.ReadOnly = 0",
      "Form1RichText1.ScrollBars = 2",
      "Form1RichText1.HideScrollBars = 0",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1Label1.Font = Font",
      "Form1Label1.Parent = Form1",
      "Form1Label1.WordWrap = 1",
      "Form1Label1.AutoSize = True",
      "Form1Label1.Top = 230",
      "Form1Label1.Left = 10",
      "Form1Label1.Width = 161",
      "Form1Label1.Height = 17",
      "Form1Label1.Caption = \"Form1Label1\"",
      "Form1Label1.Color = -2147483633",
      "Form1Label1.Hint = \"\"",
      "Form1Label1.ShowHint = 1",
      "Form1Label1.Enabled = 1",
      "Form1Label1.Visible = 1",
      "Form1Label1.Cursor = -0",
      "Form1Label1.Transparent = 1",
      "",
      "Form1Image1.Font = Font",
      "Form1Image1.Parent = Form1",
      "Form1Image1.Top = 10",
      "Form1Image1.Left = 200",
      "Form1Image1.Width = 89",
      "Form1Image1.Height = 81",
      "Form1Image1.Stretch = False",
      "Form1Image1.Hint = \"\"",
      "Form1Image1.ShowHint = 1",
      "Form1Image1.Enabled = 1",
      "Form1Image1.Visible = 1",
      "Form1Image1.Cursor = -0",
      "Form1Image1.IcoHandle = Frm1Image1_Bmp",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1Check1.Font = Font",
      "Form1Check1.Parent = Form1",
      "Form1Check1.Top = 100",
      "Form1Check1.Left = 200",
      "Form1Check1.Width = 145",
      "Form1Check1.Height = 17",
      "Form1Check1.Caption = \"Form1Check1\"",
      "Form1Check1.Hint = \"\"",
      "Form1Check1.ShowHint = 1",
      "Form1Check1.Enabled = 1",
      "Form1Check1.Visible = 1",
      "Form1Check1.Checked = 1",
      "Form1Check1.TabOrder = 3",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1OptionBtn1.Font = Font",
      "Form1OptionBtn1.Parent = Form1",
      "Form1OptionBtn1.Top = 130",
      "Form1OptionBtn1.Left = 200",
      "Form1OptionBtn1.Width = 153",
      "Form1OptionBtn1.Height = 25",
      "Form1OptionBtn1.Caption = \"Form1OptionBtn1\"",
      "Form1OptionBtn1.Hint = \"\"",
      "Form1OptionBtn1.ShowHint = 1",
      "Form1OptionBtn1.Enabled = 1",
      "Form1OptionBtn1.Visible = 1",
      "Form1OptionBtn1.Checked = 0",
      "Form1OptionBtn1.TabOrder = 4",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1List1.Font = Font",
      "Form1List1.Parent = Form1",
      "Form1List1.Top = 160",
      "Form1List1.Left = 200",
      "Form1List1.Width = 105",
      "Form1List1.Height = 121",
      "Form1List1.BorderStyle = 1",
      "Form1List1.Color = -2147483643",
      "Form1List1.Hint = \"\"",
      "Form1List1.ShowHint = 1",
      "Form1List1.Enabled = 1",
      "Form1List1.Visible = 1",
      "Form1List1.Cursor = -0",
      "Form1List1.Columns = 0",
      "Form1List1.MultiSelect = 0",
      "Form1List1.TabOrder = 5",
      "Form1List1.Sorted = 0",
      "Form1List1.AddItems \"Red\"",
      "Form1List1.AddItems \"Green\"",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = -2147483640",
      "Form1Combo1.Font = Font",
      "Form1Combo1.Parent = Form1",
      "Form1Combo1.Top = 290",
      "Form1Combo1.Left = 200",
      "Form1Combo1.Width = 129",
      "Form1Combo1.Height = 21",
      "Form1Combo1.Text = \"Form1Combo1\"",
      "Form1Combo1.Hint = \"\"",
      "Form1Combo1.ShowHint = 1",
      "Form1Combo1.Enabled = 1",
      "Form1Combo1.Visible = 1",
      "Form1Combo1.Cursor = -0",
      "Form1Combo1.TabOrder = 6",
      "Form1Combo1.Sorted = 0",
      "Form1Combo1.Additems \"One\"",
      "Form1Combo1.Additems \"\"",
      "Form1Combo1.Additems \"Two\"",
      "",
      "Form1.Visible = 1",
      "Form1.Top = Screen.Height + 500",
      "Form1Html1.Parent = Form1",
      "Form1Html1.Width = 241",
      "Form1Html1.Height = 105",
      "Form1Html1.Top = 300",
      "Form1Html1.Left = 10",
      "Form1Html1.createObject(\"Shell.Explorer.1\")",
      "Form1.Visible = 0",
      "Form1.Top = 10",
      "Form1.Left = 20",
      "Dim xpFl as qFileStream: Dim axp$ as string",
      "xpFl.Open (\"<proj>/page.htm\",2)",
      "for i = 0 to xpfl.linecount - 1",
      "axp$ = axp$ + xpfl.readline",
      "next i",
      "xpfl.close",
      "axp$ = \"about: \" + axp$",
      "Form1Html1.Navigate(axp$)",
      "",
      "Form1Time1.Enabled = 1",
      "Form1Time1.Interval = 500",
      "Form1Time1.OnTimer = Form1Time1_OnTimer",
      "",
      "Form1OpenDlg1.Caption = \"Open\"",
      "Form1OpenDlg1.Filter = \"Text|*.txt\"",
      "Form1OpenDlg1.InitialDir = \"\"",
      "Form1OpenDlg1.FileName = \"\"",
      "",
      "Form1SaveDlg1.Caption = \"\"",
      "Form1SaveDlg1.Filter = \"All Files|*.*\"",
      "Form1SaveDlg1.InitialDir = \"\"",
      "Form1SaveDlg1.FileName = \"\"",
      "",
      "Form1Sock1.Parent = Form1",
      "Form1Sock1.Family = AF_INET ",
      "Form1Sock1.Protocol = IPPROTO_IP",
      "Form1Sock1.Type = SOCK_STREAM",
      "Form1Sock1.WMessage = 0",
      "",
      "",
      "",
      "TrnspAbrFrm1",
      "Form1Html1.Free",
      "",
  }));
}

// Event procedures: the form's and a control's in the order of their events, array
// elements named by their base and ordinal, the same names in the forward
// declarations, the bodies and the hook-ups.
TEST_F(GeneratorTest, EventProceduresWithArrays) {
  // Three buttons: Button1 keeps its default name, and Button2 and Button3 are elements 7 and 2 of
  // the array Btn.
  DesignWindow* w = addForm();
  place(w, "Button")->setTag(QStringLiteral("Form1Btn1"));
  // Procedures for an array element are named by base and the control's own number, not its
  // subscript. Button2, tagged Btn(7), gets Btn2_OnClick.
  place(w, "Button")->setTag(QStringLiteral("Btn(7)"));
  place(w, "Button")->setTag(QStringLiteral("Btn(2)"));
  // OnShow is set before OnClose, yet OnClose is declared first: the order follows the list of
  // events, not the order the code was stored.
  code(QStringLiteral("Form1.OnShow"), QStringLiteral("Beep"));
  // The stored trailing CR LF is kept, and the body gets a further line break of its own, so a
  // blank line stands before End Sub.
  code(QStringLiteral("Form1.OnClose"), QStringLiteral("Action = 0\r\n"));
  // The key is all lower case and is still found. The procedure takes the proper spelling and the
  // event's parameter list.
  code(QStringLiteral("form1.button1.onmouseup"), QStringLiteral("Print X"));
  code(QStringLiteral("Form1.Button2.OnClick"), QStringLiteral("Print 2"));
  // Blanks alone still give a declaration and a body, but no hook-up for the control.
  code(QStringLiteral("Form1.Button2.OnKeyPress"), QStringLiteral("   "));
  code(QStringLiteral("Form1.Button3.OnClick"), QStringLiteral("Print 3"));
  // Code filed under events no form or control has never becomes a procedure.
  code(QStringLiteral("Form1.OnTimer"), QStringLiteral("Beep"));
  // Buttons have no OnShow, so this code is dropped as well.
  code(QStringLiteral("Form1.Button1.OnShow"), QStringLiteral("Beep"));
  const QString s = source();

  // Only two declarations: Btn(2) is not declared, because Btn(7) already declares the array with
  // its largest subscript.
  EXPECT_EQ(block(s, QStringLiteral("Dim Form1Btn1 As QButton"), 2),
            lines({"Dim Form1Btn1 As QButton", "Dim Btn(7) As QButton"}));
  // The form's declarations come first, then a blank line, then the controls' declarations in
  // order of control number.
  EXPECT_EQ(block(s, QStringLiteral("Declare Sub Form1_OnClose (Action As Integer)"), 8), lines({
      "Declare Sub Form1_OnClose (Action As Integer)",
      "Declare Sub Form1_OnShow",
      "",
      "Declare Sub Form1Btn1_OnMouseUp (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)",
      "Declare Sub Btn2_OnClick",
      "Declare Sub Btn2_OnKeyPress (Key As Byte)",
      "Declare Sub Btn3_OnClick",
      "",
  }));
  // The bodies follow the declarations' order. A blank line is added after each control procedure
  // that is not added after the form's.
  EXPECT_EQ(block(s, QStringLiteral("Sub Form1_OnClose (Action As Integer)"), 25), lines({
      "Sub Form1_OnClose (Action As Integer)",
      "Action = 0",
      "",
      "End Sub",
      "",
      "Sub Form1_OnShow",
      "Beep",
      "End Sub",
      "",
      "Sub Form1Btn1_OnMouseUp (Btn As Integer, X  As Integer, Y  As Integer, Shift  As Integer)",
      "Print X",
      "End Sub",
      "",
      "",
      "Sub Btn2_OnClick",
      "Print 2",
      "End Sub",
      "",
      "",
      "Sub Btn2_OnKeyPress (Key As Byte)",
      "   ",
      "End Sub",
      "",
      "",
      "Sub Btn3_OnClick",
  }));
  // The form's hook-ups come straight after its WindowState line, in the same event order as the
  // declarations.
  EXPECT_EQ(block(s, QStringLiteral("Form1.WindowState = 0"), 3),
            lines({"Form1.WindowState = 0", "Form1.OnClose = Form1_OnClose", "Form1.OnShow = Form1_OnShow"}));
  // The hook-up uses the object's name, Form1Btn1, even though the code was stored in lower case.
  EXPECT_TRUE(s.contains(QStringLiteral("Form1Btn1.OnMouseUp = Form1Btn1_OnMouseUp\r\n")));
  // Code of blanks alone is a procedure, but no control event is hooked to it.
  EXPECT_TRUE(s.contains(QStringLiteral("Layout = 2\r\nBtn(7).OnClick = Btn2_OnClick\r\n\r\n")));
  // Hook-ups assign to the element by its subscript but name the procedure by the control's
  // number.
  EXPECT_TRUE(s.contains(QStringLiteral("Btn(2).OnClick = Btn3_OnClick\r\n")));
  // Code under events no object has must not appear anywhere, not even as a declaration.
  EXPECT_FALSE(s.contains(QStringLiteral("OnTimer")));
  EXPECT_FALSE(s.contains(QStringLiteral("OnShow = Form1Btn1")));
}

// After a deletion a control's code and records are still its own: found by the index
// it keeps, not by its rank among the controls left.
TEST_F(GeneratorTest, CodeAndRecordsFollowTheControlsOwnIndexAfterADeletion) {
  // Controls get numbers 1 to 3 and 1 to 2 in the order they are placed.
  DesignWindow* w = addForm();
  for (int i = 0; i < 3; ++i) place(w, "Button");
  for (int i = 0; i < 2; ++i) place(w, "Label");
  // Record 3 belongs to Button3 and must still be read for it after Button2 is gone.
  rec(1).Buttons[3].FontColor = 333;
  // Label 2 is looked up by its own number, which it keeps after Label1 is unloaded.
  setProxyFlag(w->control(ControlKind::Label, 2), ProxyFlag::WordWrap, true);
  code(QStringLiteral("Form1.Button2.OnClick"), QStringLiteral("Print \"deleted\""));
  code(QStringLiteral("Form1.Button3.OnClick"), QStringLiteral("Print \"three\""));
  // After unloading, the buttons left are 1 and 3, with no renumbering. The code under Button2's
  // keys is then removed too, so no procedure of Button2 remains.
  w->designArray(ControlKind::Button).unload(2);
  project().EventCode.removeWithPrefix(QStringLiteral("Form1.Button2."));
  // Label2 is now the only label but is still written as Form1Label2.
  w->designArray(ControlKind::Label).unload(1);
  const QString s = source();

  EXPECT_EQ(block(s, QStringLiteral("Declare Sub Form1Btn3_OnClick"), 1), lines({"Declare Sub Form1Btn3_OnClick"}));
  EXPECT_EQ(block(s, QStringLiteral("Sub Form1Btn3_OnClick"), 2), lines({"Sub Form1Btn3_OnClick", "Print \"three\""}));
  // The record of the button numbered 3 supplies its font colour, not the record at its rank among
  // the buttons left.
  EXPECT_TRUE(s.contains(QStringLiteral("Font.Color = 333\r\nForm1Btn3.Font = Font\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("Form1Btn3.OnClick = Form1Btn3_OnClick\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("Form1Label2.WordWrap = 1\r\n")));
  // Nothing of the deleted button's code may remain.
  EXPECT_FALSE(s.contains(QStringLiteral("deleted")));
}

// Each form has its own menu bar and popup items; menus and items are declared once,
// arrays once with their largest subscript, and names left empty declare nothing.
TEST_F(GeneratorTest, MenusAndPopupsOfTwoForms) {
  DesignWindow* one = addForm();
  DesignWindow* two = addForm();
  MenuStore& menus = menuStore(1);
  // The first menu top is an empty record; items name their top by its position in this list, so 2
  // is &File and 3 is &Edit. The &Hidden top has no name, so it is neither declared nor added to
  // the bar.
  menus.MenuTops = {MenuTopRec{}, {QStringLiteral("&Hidden"), {}, 0, QString()},
                    {QStringLiteral("&File"), {}, 0, QStringLiteral("mnuFile")},
                    {QStringLiteral("&Edit"), {}, 0, QStringLiteral("mnuEdit")}};
  // The leading dots of an item's caption are dropped in its Caption line. mnuRecent(1) and
  // mnuRecent(2) share one declaration sized 2, and the entry with no name declares nothing.
  menus.MenuItems = {{QStringLiteral("...&Open"), 2, {}, QStringLiteral("mnuOpen")},
                     {QStringLiteral("...Recent 1"), 2, {}, QStringLiteral("mnuRecent(1)")},
                     {QStringLiteral("...Recent 2"), 2, {}, QStringLiteral("mnuRecent(2)")},
                     {QString(), 2, {}, QString()},
                     {QStringLiteral("...&Copy"), 3, {}, QStringLiteral("mnuCopy")}};
  // Only form 1's bar is shown, so only form 1 gets MenuBar.
  one->setMenuVisible(true);
  // Unlike a control's event, blank code on a menu item still gets both a procedure and a hook-up.
  code(QStringLiteral("Form1.mnuOpen.OnClick"), QStringLiteral("  "));
  // The parentheses are dropped from the procedure's name: mnuRecent2_OnClick.
  code(QStringLiteral("Form1.mnuRecent(2).OnClick"), QStringLiteral("Print 2"));
  // Form 2's menu bar is not shown: its menus are neither declared nor hooked up.
  menuStore(2).MenuTops = {MenuTopRec{}, {QStringLiteral("&Other"), {}, 0, QStringLiteral("mnuOther")}};

  place(one, "PopUpMenu");
  // The item ppmCopy holds three sub-item records, of which only the last has a name. Only ppmAll
  // is declared and added; the unnamed ones add nothing.
  PopupItemRec copy{{PopupSubItemRec{}, PopupSubItemRec{}, PopupSubItemRec{QStringLiteral("ppmAll"), QStringLiteral("&All")}},
                    QStringLiteral("ppmCopy"), QStringLiteral("&Copy"), 2};
  popupStore(1, 1).Items.append(copy);
  place(two, "PopUpMenu");
  // This item on form 2 has no sub-item with a name, so it gets no AddItems line of its own.
  popupStore(2, 1).Items.append(PopupItemRec{{PopupSubItemRec{}}, QStringLiteral("ppmPaste"), QStringLiteral("&Paste"), 0});
  // An item with no name adds nothing, not even its named sub-item ppmLost.
  popupStore(2, 1).Items.append(PopupItemRec{{PopupSubItemRec{}, PopupSubItemRec{QStringLiteral("ppmLost"), {}}}, QString(), {}, 1});
  code(QStringLiteral("Form2.PopUpMnu1.OnPopUp"), QStringLiteral("Beep"));
  code(QStringLiteral("Form2.ppmPaste.OnClick"), QStringLiteral("Print \"paste\""));
  const QString s = source();

  // In form 1's declarations the popup and its items come first, then the menu bar, its tops and
  // its items.
  EXPECT_EQ(block(s, QStringLiteral("Dim Form1 As QForm"), 11), lines({
      "Dim Form1 As QForm",
      "Dim Form1pMenu1 As QPopupmenu",
      "Dim ppmCopy As QMenuItem",
      "Dim ppmAll As QMenuItem",
      "Dim MenuBar As QMainMenu",
      "Dim mnuFile As QMenuItem",
      "Dim mnuEdit As QMenuItem",
      "Dim mnuOpen As QMenuItem",
      "Dim mnuRecent(2) As QMenuItem",
      "Dim mnuCopy As QMenuItem",
      "",
  }));
  // Form 2's declarations have no menu bar, only its popup and the named item.
  EXPECT_EQ(block(s, QStringLiteral("Dim Form2 As QForm"), 4),
            lines({"Dim Form2 As QForm", "Dim Form2pMenu1 As QPopupmenu", "Dim ppmPaste As QMenuItem", ""}));
  EXPECT_EQ(block(s, QStringLiteral("Sub mnuOpen_OnClick"), 8), lines({
      "Sub mnuOpen_OnClick",
      "  ",
      "End Sub",
      "",
      "Sub mnuRecent2_OnClick",
      "Print 2",
      "End Sub",
      "",
  }));
  // Form 1's menu lines, and then its popup lines, come before form 2's procedures. The bar's
  // AddItems line has two blanks before the first name.
  EXPECT_EQ(block(s, QStringLiteral("MenuBar.Parent = Form1"), 35), lines({
      "MenuBar.Parent = Form1",
      "MenuBar.AddItems  mnuFile, mnuEdit",
      "",
      "mnuFile.Caption = \"&File\"",
      "mnuFile.AddItems mnuOpen",
      "mnuOpen.Caption = \"&Open\"",
      "mnuOpen.OnClick = mnuOpen_OnClick",
      "mnuFile.AddItems mnuRecent(1)",
      "mnuRecent(1).Caption = \"Recent 1\"",
      "mnuFile.AddItems mnuRecent(2)",
      "mnuRecent(2).Caption = \"Recent 2\"",
      "mnuRecent(2).OnClick = mnuRecent2_OnClick",
      "",
      "mnuEdit.Caption = \"&Edit\"",
      "mnuEdit.AddItems mnuCopy",
      "mnuCopy.Caption = \"&Copy\"",
      "",
      "Form1.PopUpMenu = Form1pMenu1",
      "Form1pMenu1.Alignment = 0",
      "Form1pMenu1.AutoPopUp = 1",
      "Form1pMenu1.AddItems ppmCopy",
      "ppmCopy.Caption = \"&Copy\"",
      "ppmCopy.AddItems ppmAll",
      "ppmAll.Caption = \"&All\"",
      "",
      "Sub Form2pMenu1_OnPopUp",
      "Beep",
      "End Sub",
      "Sub ppmPaste_OnClick",
      "Print \"paste\"",
      "End Sub",
      "Form2.Top = 0",
      "Form2.Left = 0",
      "Form2.IcoHandle = Default_Icon",
      "Form2.Width = 400",
  }));
  EXPECT_EQ(block(s, QStringLiteral("Form2.PopUpMenu = Form2pMenu1"), 7), lines({
      "Form2.PopUpMenu = Form2pMenu1",
      "Form2pMenu1.Alignment = 0",
      "Form2pMenu1.AutoPopUp = 1",
      "Form2pMenu1.OnPopUp = Form2pMenu1_OnPopUp",
      "Form2pMenu1.AddItems ppmPaste",
      "ppmPaste.Caption = \"&Paste\"",
      "ppmPaste.OnClick = ppmPaste_OnClick",
  }));
  // Neither the unnamed item's sub-item nor the hidden bar's menu may appear anywhere.
  EXPECT_FALSE(s.contains(QStringLiteral("ppmLost")));
  EXPECT_FALSE(s.contains(QStringLiteral("mnuOther")));
}

// A popup menu pops up on the object it names while the program declares that object;
// once the object is gone (deleted, or its form removed), on the popup's own form.
TEST_F(GeneratorTest, PopupMenuOnAnObjectNoLongerThereGoesToItsForm) {
  // Form 3 exists only to be named as a parent and then removed.
  DesignWindow* one = addForm();
  DesignWindow* two = addForm();
  addForm();
  place(one, "Button");
  place(one, "Button");
  place(two, "Button");
  // Form 1 gets popups 1 to 3 and form 2 gets popup 1.
  for (DesignWindow* w : {one, one, one, two}) place(w, "PopUpMenu");
  // Form1Btn1 is unloaded below, so popup 1 falls back to Form1.
  rec(1).PopupMenus[1].Parent = QStringLiteral("Form1Btn1");
  // The parent is matched whatever its letters, and is written in the letters the record holds.
  rec(1).PopupMenus[2].Parent = QStringLiteral("FORM2BTN1");
  rec(1).PopupMenus[3].Parent = QStringLiteral("Form3");
  // A popup of form 2 may name a control on form 1 while that control is still declared.
  rec(2).PopupMenus[1].Parent = QStringLiteral("Form1Btn2");
  // Unloading Button1 leaves Form1Btn2 in place as the parent of form 2's popup.
  one->designArray(ControlKind::Button).unload(1);
  // Removing form 3 sends popup 3, which names Form3, back to Form1.
  rec(3).Removed = 1;
  const QString s = source();
  EXPECT_TRUE(s.contains(QStringLiteral("\r\nForm1.PopUpMenu = Form1pMenu1\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("\r\nFORM2BTN1.PopUpMenu = Form1pMenu2\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("\r\nForm1.PopUpMenu = Form1pMenu3\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("\r\nForm1Btn2.PopUpMenu = Form2pMenu1\r\n")));
}

// The default icon is declared once, by the first form that uses it; a picture file
// once per kind and form, named after the lowest placed control that shows it.
TEST_F(GeneratorTest, ResourcesDeclareTheDefaultIconOnceAndEachPictureOncePerKind) {
  // Forms 1 and 3 use the default icon and form 2 has its own. Default_Icon is declared with form
  // 1, right before Form2's declaration, and form 3 adds no resource.
  addForm();
  DesignWindow* two = addForm();
  addForm();
  rec(2).IcoHandle = QStringLiteral("icons\\f2.ico");
  for (int i = 0; i < 4; ++i) place(two, "Button");
  place(two, "Image");
  const QString logo = programFile(QStringLiteral("Logo.bmp"));
  // "(None)" means no picture: there is no resource and no BmpHandle line, but Layout = 2 is still
  // written.
  rec(2).Buttons[1].BmpFile = QStringLiteral("(None)");
  rec(2).Buttons[2].BmpFile = logo;
  // Worked example: the same path in upper case counts as the same file, so Button3 reuses
  // Frm2Btn2_Bmp.
  rec(2).Buttons[3].BmpFile = logo.toUpper();
  rec(2).Buttons[4].BmpFile = QStringLiteral("pics\\go.bmp");
  // The image shows the same file, yet gets Frm2Image1_Bmp of its own, because pictures are shared
  // only within one kind.
  rec(2).Images[1].BmpFile = logo;
  // A deleted button leaves its record behind, but no resource.
  rec(2).Buttons[4].BmpFile = QStringLiteral("pics\\gone.bmp");
  two->designArray(ControlKind::Button).unload(4);
  const QString s = source();

  EXPECT_EQ(block(s, QStringLiteral("$Resource Default_Icon As \"<prog>/IconApp.ico\""), 2),
            lines({"$Resource Default_Icon As \"<prog>/IconApp.ico\"", "Dim Form2 As QForm"}));
  EXPECT_EQ(block(s, QStringLiteral("$Resource Form2_Icon As \"<proj>/icons/f2.ico\""), 5), lines({
      "$Resource Form2_Icon As \"<proj>/icons/f2.ico\"",
      "$Resource Frm2Btn2_Bmp As \"<prog>/Logo.bmp\"",
      "$Resource Frm2Image1_Bmp As \"<prog>/Logo.bmp\"",
      "Dim Form3 As QForm",
      "",
  }));
  EXPECT_EQ(block(s, QStringLiteral("Dim Form3 As QForm"), 3), lines({"Dim Form3 As QForm", "", ""}));
  EXPECT_TRUE(s.contains(QStringLiteral("Form2Btn2.BmpHandle = Frm2Btn2_Bmp\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("Form2Btn3.BmpHandle = Frm2Btn2_Bmp\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("Form2Image1.BmpHandle = Frm2Image1_Bmp\r\n")));
  EXPECT_TRUE(s.contains(QStringLiteral("Form2Btn1.Cursor = -0\r\nForm2Btn1.Layout = 2\r\n")));
  // Four in all: Default_Icon, Form2_Icon, Frm2Btn2_Bmp and Frm2Image1_Bmp.
  EXPECT_EQ(s.count(QStringLiteral("$Resource")), 4);
  EXPECT_FALSE(s.contains(QStringLiteral("gone.bmp")));
}

// The program starts with form 1 through its opener when form 1 has a transparent
// frame, else with the main form, modally.
TEST_F(GeneratorTest, StartUpLine) {
  // The main form is given as the project stores it, a name followed by a file in parentheses. The
  // ending is the program's expected last lines.
  struct Case {
    const char* mainForm;
    int framedForm;  // 0: none
    bool removeFormOne;
    const char* lastLines;
  };
  // A frame on form 2 does not change the start-up line; only a frame on form 1 does.
  const Case cases[] = {
      {"Form1 ()", 0, false, "\r\n\r\nForm1.ShowModal\r\n\r\n"},
      {"Form2 (Form2.ftq)", 0, false, "\r\n\r\nForm2.ShowModal\r\n\r\n"},
      {"Form2 (Form2.ftq)", 1, false, "\r\n\r\nTrnspAbrFrm1\r\n\r\n"},
      {"Form1 ()", 2, false, "\r\n\r\nForm1.ShowModal\r\n\r\n"},
      {"Form2 (Form2.ftq)", 0, true, "\r\n\r\nForm2.ShowModal\r\n\r\n"},
      // A main form that cannot be named gives no start-up line.
      {"Form2", 0, false, "WindowState = 0\r\n\r\n\r\n\r\n"},
      // The form is found by its name whatever its letters; a name no form has any more
      // (renamed or removed since it was chosen) gives way to the first live form.
      {"FORM2 (Form2.ftq)", 0, false, "\r\n\r\nForm2.ShowModal\r\n\r\n"},
      {"Main ()", 0, false, "\r\n\r\nForm1.ShowModal\r\n\r\n"},
      {"Form1 (Form1.ftq)", 0, true, "\r\n\r\nForm2.ShowModal\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainForm);
    // TearDown then SetUp gives each case a fresh project folder and design windows. Without them,
    // forms would pile up from the case before.
    TearDown();
    SetUp();
    addForm();
    addForm();
    project().MainForm = QString::fromLatin1(c.mainForm);
    // FormUsers is indexed by form number, so this places the frame on form 1 or form 2.
    if (c.framedForm) place(project().FormUsers[c.framedForm], "TransparentFrame");
    if (c.removeFormOne) rec(1).Removed = 1;
    const QString s = source();
    // On failure the last 60 characters are shown.
    EXPECT_TRUE(s.endsWith(QString::fromLatin1(c.lastLines))) << qPrintable(s.right(60));
    // The include line stands once, before the first live form's declarations.
    EXPECT_EQ(s.count(QStringLiteral("$Include")), 1);
    // With form 1 removed, the first live form is form 2, and the include line stands before its
    // declarations.
    EXPECT_EQ(s.contains(QStringLiteral("Dim Form1 As QForm")), !c.removeFormOne);
  }
}

// Each viewer with a page reads it afresh; the page variables are declared once. Every
// viewer is released after the start-up line.
TEST_F(GeneratorTest, HtmlViewersReadTheirOwnPages) {
  DesignWindow* w = addForm();
  // A centred form writes "Form1.Center" where the viewer's set-up would put back Top and Left.
  rec(1).Center = 1;
  // Three viewers; viewer 3 is unloaded and a new one placed, which is freed as Form1Html3 and has
  // no page.
  for (int i = 0; i < 3; ++i) place(w, "HtmlViewer");
  rec(1).HtmlViewers[1].Navigate = QStringLiteral("one.htm");
  // An absolute path in the project folder is kept and written as "<proj>/two.htm".
  rec(1).HtmlViewers[2].Navigate = projectFile(QStringLiteral("two.htm"));
  w->designArray(ControlKind::HtmlViewer).unload(3);
  place(w, "HtmlViewer");
  const QString s = source();

  EXPECT_EQ(block(s, QStringLiteral("Form1.Visible = 0"), 3),
            lines({"Form1.Visible = 0", "Form1.Center", "Dim xpFl as qFileStream: Dim axp$ as string"}));
  // Each page after the first starts by emptying axp$, so no page keeps the text of the one read
  // before it.
  EXPECT_TRUE(s.contains(QStringLiteral("Form1.Center\r\naxp$ = \"\"\r\nxpFl.Open (\"<proj>/two.htm\",2)\r\n")));
  EXPECT_EQ(s.count(QStringLiteral("Dim xpFl")), 1);
  // Two pages, two Navigate lines: the viewer without a page reads nothing.
  EXPECT_EQ(s.count(QStringLiteral(".Navigate(axp$)")), 2);
  // Each viewer is freed after the start-up line, in order of number.
  EXPECT_TRUE(s.endsWith(QStringLiteral("Form1.ShowModal\r\nForm1Html1.Free\r\nForm1Html2.Free\r\nForm1Html3.Free\r\n\r\n")));
}

// Every control's font lines are its own: a combo box does not take over the font the
// control before it left in the shared font object.
TEST_F(GeneratorTest, ComboBoxWritesItsOwnFont) {
  DesignWindow* w = addForm();
  // The button's font is Arial 14 bold. The combo box's lines below must still show the
  // application's font as set in SetUp, not the button's.
  setProxyFont(place(w, "Button"), QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  DesignControl* combo = place(w, "ComboBox");
  // Only the combo box's fore colour is changed, and it appears as "Font.Color = 255".
  setProxyColor(combo, ProxyColor::Fore, 255);
  const QString s = source();
  EXPECT_EQ(block(s, QStringLiteral("Form1Btn1.ShowHint = 1"), 13), lines({
      "Form1Btn1.ShowHint = 1",
      "Form1Btn1.Enabled = 1",
      "Form1Btn1.Visible = 1",
      "Form1Btn1.TabOrder = 0",
      "Form1Btn1.Cursor = -0",
      "Form1Btn1.Layout = 2",
      "",
      "Font.Name = \"MS Sans Serif\"",
      "Font.Size = 8",
      "Font.Bold = False",
      "Font.Italic = False",
      "Font.Color = 255",
      "Form1Combo1.Font = Font",
  }));
}

// Control arrays: one declaration per base and kind, sized by the largest subscript; an
// image or a file stream is never an array of its own.
TEST_F(GeneratorTest, ArraysAreDeclaredOncePerBaseWithTheirLargestSubscript) {
  DesignWindow* w = addForm();
  // "A" and "a" are one base, declared as A(4) with the first spelling and the largest subscript.
  // C(x) has a subscript that is not a number and is declared as C(5).
  const char* labels[] = {"A(1)", "B(1)", "a(4)", "Solo", "C(x)"};
  for (const char* tag : labels) place(w, "Label")->setTag(QString::fromLatin1(tag));
  // The image is declared with its tag as it stands, Pic(1), and not merged with anything.
  place(w, "Image")->setTag(QStringLiteral("Pic(1)"));
  // The button's A is a separate array from the labels' A because its kind differs. Buttons are
  // declared before images, and images before labels.
  place(w, "Button")->setTag(QStringLiteral("A(0)"));
  const QString s = source();
  EXPECT_EQ(block(s, QStringLiteral("Dim Form1 As QForm"), 8), lines({
      "Dim Form1 As QForm",
      "Dim A(0) As QButton",
      "Dim Pic(1) As QImage",
      "Dim A(4) As Qlabel",
      "Dim B(1) As Qlabel",
      "Dim Solo As Qlabel",
      "Dim C(5) As Qlabel",
      "",
  }));
}

// A removed form and its design window add nothing to the program.
TEST_F(GeneratorTest, RemovedFormsAddNothing) {
  addForm();
  DesignWindow* gone = addForm();
  place(gone, "Button");
  code(QStringLiteral("Form2.Button1.OnClick"), QStringLiteral("Beep"));
  code(QStringLiteral("Form2.OnClick"), QStringLiteral("Beep"));
  // Removing the form must drop its declarations, its control and its code, because the check
  // below allows "Form2" nowhere in the source.
  rec(2).Removed = 1;
  EXPECT_FALSE(source().contains(QStringLiteral("Form2")));
}

// A centred form has no position of its own; blank code still hooks up a form's event.
TEST_F(GeneratorTest, CentredFormWithBlankCode) {
  addForm();
  rec(1).Center = 1;
  // A single blank is enough for the form's event to be hooked up, unlike a control's event.
  code(QStringLiteral("Form1.OnClick"), QStringLiteral(" "));
  const QString s = source();
  EXPECT_EQ(block(s, QStringLiteral("Form1.Center"), 2), lines({"Form1.Center", "Form1.IcoHandle = Default_Icon"}));
  // A centred form has no Top line at all, not even 0.
  EXPECT_FALSE(s.contains(QStringLiteral("Form1.Top")));
  EXPECT_TRUE(s.contains(QStringLiteral("Form1.WindowState = 0\r\nForm1.OnClick = Form1_OnClick\r\n")));
}

// A cursor is written as one number whatever the file held.
TEST_F(GeneratorTest, CursorIsOneNumber) {
  addForm();
  // Worked example: the stored value is negated, so 3 gives -3 and -3 gives 3. -32768 gives 32768,
  // which does not fit back into qint16.
  const std::pair<qint16, const char*> cases[] = {{3, "-3"}, {0, "-0"}, {-3, "3"}, {-32768, "32768"}};
  for (const auto& [cursor, written] : cases) {
    // The same form's record is changed and the program generated again for each case.
    rec(1).Cursor = cursor;
    EXPECT_TRUE(source().contains(QStringLiteral("Form1.Cursor = %1\r\n").arg(QLatin1String(written)))) << cursor;
  }
}

// Public declarations stand before every procedure body, exactly as stored.
TEST_F(GeneratorTest, PublicDeclarationsAsStored) {
  addForm();
  // The stored text already ends with CR LF. Three blank lines then follow it before the first
  // procedure or property line.
  rec(1).PublicDeclarations = QStringLiteral("Dim Count As Integer\r\nConst Max = 3\r\n");
  EXPECT_EQ(block(source(), QStringLiteral("'---Public Declarations"), 6), lines({
      "'---Public Declarations",
      "Dim Count As Integer",
      "Const Max = 3",
      "",
      "",
      "",
  }));
}

TEST(RapidqString, QuotesLineBreaksAndControlCharactersBecomeChrTerms) {
  using namespace std::string_view_literals;
  // string_view carries a length, so the NUL in one case stays part of the text instead of ending
  // it.
  const std::pair<std::string_view, const char*> cases[] = {
      {"", "\"\""},
      {"Plain, text", "\"Plain, text\""},
      {"Say \"Hi\"", "\"Say \" + Chr$(34) + \"Hi\" + Chr$(34) + \"\""},
      {"One\r\nTwo", "\"One\" + Chr$(13) + Chr$(10) + \"Two\""},
      {"One\nTwo", "\"One\" + Chr$(13) + Chr$(10) + \"Two\""},
      {"One\rTwo", "\"One\" + Chr$(13) + \"Two\""},
      // Raw, a NUL or a Ctrl+Z could end the source there for the compiler.
      {"Nul\0here"sv, "\"Nul\" + Chr$(0) + \"here\""},
      {"End\x1A" "of file", "\"End\" + Chr$(26) + \"of file\""},
      {"Tab\there", "\"Tab\" + Chr$(9) + \"here\""},
      {"\x1B\x07", "\"\" + Chr$(27) + \"\" + Chr$(7) + \"\""},
      {"Del\x7F", "\"Del\" + Chr$(127) + \"\""},
      {"Caf\xE9", "\"Caf\xE9\""},
  };
  // fromLatin1 with the explicit size keeps the NUL, and each byte becomes one character. Byte
  // 0xE9 is above 127, so it stays inside the quotes, while 127 and all below 32 become Chr$
  // terms.
  for (const auto& [text, literal] : cases)
    EXPECT_EQ(rapidqString(QString::fromLatin1(text.data(), qsizetype(text.size()))), QString::fromLatin1(literal))
        << text;
}

// Two forms with menu bars: each bar is an object of its own, declared once.
TEST_F(GeneratorTest, EachShownMenuBarIsAnObjectOfItsOwn) {
  // Both forms show a menu bar, each with one top named after its form's number.
  for (int form : {1, 2}) {
    addForm()->setMenuVisible(true);
    const QString n = QString::number(form);
    // The first record is left empty and the top itself comes second.
    menuStore(form).MenuTops = {MenuTopRec{}, {QStringLiteral("&File"), {}, 0, QStringLiteral("mnuFile") + n}};
  }
  const QString s = source();
  // The first form's bar is MenuBar, with no number, and the second's is MenuBar2.
  EXPECT_EQ(block(s, QStringLiteral("Dim Form1 As QForm"), 3),
            lines({"Dim Form1 As QForm", "Dim MenuBar As QMainMenu", "Dim mnuFile1 As QMenuItem"}));
  EXPECT_EQ(block(s, QStringLiteral("Dim Form2 As QForm"), 3),
            lines({"Dim Form2 As QForm", "Dim MenuBar2 As QMainMenu", "Dim mnuFile2 As QMenuItem"}));
  EXPECT_EQ(block(s, QStringLiteral("MenuBar.Parent = Form1"), 2),
            lines({"MenuBar.Parent = Form1", "MenuBar.AddItems  mnuFile1"}));
  // Each bar is parented to its own form and holds only that form's top.
  EXPECT_EQ(block(s, QStringLiteral("MenuBar2.Parent = Form2"), 2),
            lines({"MenuBar2.Parent = Form2", "MenuBar2.AddItems  mnuFile2"}));
}
