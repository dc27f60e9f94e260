// The generated program of whole projects, compared byte for byte.
#include "designer/design_array.h"
#include "designer/proxy_properties.h"
#include "generator/generator_fixture.h"

namespace {
const QChar kItem(0x2022);

// The `count` lines of `text` that start at the first line equal to `first`.
QString block(const QString& text, const QString& first, int count) {
  const QStringList all = text.split(QStringLiteral("\r\n"));
  const qsizetype at = all.indexOf(first);
  if (at < 0) return QStringLiteral("<no line ") + first + QStringLiteral(">");
  QString out;
  for (qsizetype i = at; i < at + count && i < all.size(); ++i) out += all[i] + QStringLiteral("\r\n");
  return out;
}
}  // namespace

TEST_F(GeneratorTest, SmallestProjectGivesTheFormTheIncludeLineAndTheStartUpLine) {
  addForm(400, 300);
  EXPECT_EQ(source(), lines({
      "Dim Font As QFont",
      "Dim Form1 As QForm",
      "",
      "$Resource Default_Icon As \"<prog>/IconApp.ico\"",
      "$Include \"<prog>/Tarvelle1.lib\"",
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
  DesignWindow* w = addForm();
  FormRec& f = rec(1);
  f.Top = 10;
  f.Left = 20;
  f.Cursor = 3;
  f.WindowState = 2;
  f.BorderStyle = 1;
  f.IcoHandle = QStringLiteral("icons\\game.ico");
  f.Hint = QStringLiteral("Two\r\nlines");
  w->setWindowTitle(QStringLiteral("Game \"One\""));
  place(w, "PopUpMenu", 10, 10);
  PopupItemRec copy;
  copy.Name = QStringLiteral("ppmCopy");
  copy.Caption = QStringLiteral("&Copy");
  copy.SubItemCount = 1;
  copy.SubItems.append(PopupSubItemRec{QStringLiteral("SubItem1"), QStringLiteral("&SubItem1")});
  popupStore(1, 1).Items.append(copy);
  code(QStringLiteral("Form1.PopUpMnu1.OnPopUp"), QStringLiteral("Beep"));
  code(QStringLiteral("Form1.ppmCopy.OnClick"), QStringLiteral("Clipboard.Text = \"x\""));
  place(w, "Button", 10, 40)->setCaption(QStringLiteral("Say \"Hi\""));
  f.Buttons[1].BmpFile = QStringLiteral("pics\\ok.bmp");
  f.Buttons[1].FontColor = 255;
  code(QStringLiteral("Form1.Button1.OnClick"), QStringLiteral("ShowMessage \"hi\""));
  setProxyNumber(place(w, "TextBox", 10, 80), ProxyNumber::BorderStyle, 0);
  f.TextBoxes[1].ReadOnly = 1;
  place(w, "RichTextBox", 10, 110)->setText(QStringLiteral("a\nb"));
  f.RichTextBoxes[1].WordWrap = 1;
  f.RichTextBoxes[1].ScrollBars = 2;
  DesignControl* label = place(w, "Label", 10, 230);
  setProxyNumber(label, ProxyNumber::BackStyle, 0);
  setProxyFlag(label, ProxyFlag::WordWrap, true);
  setProxyFlag(label, ProxyFlag::AutoSize, true);
  place(w, "Image", 200, 10);
  f.Images[1].BmpFile = programFile(QStringLiteral("IconApp.ico"));
  place(w, "CheckBox", 200, 100);
  f.CheckBoxes[1].Checked = 1;
  place(w, "OptionButton", 200, 130);
  // The proxy still shows the entry every new list box gets; the record holds the user's items.
  place(w, "ListBox", 200, 160);
  f.ListBoxes[1].Items = QStringLiteral("Red") + kItem + QStringLiteral("Green");
  place(w, "ComboBox", 200, 290);
  f.ComboBoxes[1].Items = QStringLiteral("One") + kItem + kItem + QStringLiteral("Two") + kItem;
  place(w, "HtmlViewer", 10, 300);
  f.HtmlViewers[1].Navigate = QStringLiteral("page.htm");
  place(w, "Time", 300, 10);
  f.Timers[1].Enabled = 1;
  f.Timers[1].Interval = 500;
  code(QStringLiteral("Form1.Time1.OnTimer"), QStringLiteral("Form1.Caption = Time$"));
  place(w, "OpenDialog", 300, 50);
  f.OpenDialogs[1].Title = QStringLiteral("Open");
  f.OpenDialogs[1].Filter = QStringLiteral("Text|*.txt");
  place(w, "SaveDialog", 300, 90);
  place(w, "FileStream", 300, 130);
  place(w, "WinSock", 300, 170);
  place(w, "TransparentFrame", 300, 210);
  ASSERT_FALSE(w->isVisible());

  EXPECT_EQ(source(), lines({
      "Dim Font As QFont",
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
      "$Include \"<prog>/Tarvelle1.lib\"",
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
