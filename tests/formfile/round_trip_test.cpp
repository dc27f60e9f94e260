// Every field the writer puts on a line reads back, through the same table, into the
// place it came from.
#include "formfile/form_lists.h"
#include "kind_cases.h"

using namespace formfile;
using kinds::KindCase;

namespace {
// Runs once for each entry of kinds::kCases, each a kind to place and a setup that fills its
// values.
class RoundTripTest : public FormFileTest, public ::testing::WithParamInterface<KindCase> {};

// A target with no control, so the fields of the form line and the declarations line read and
// write this window and its record. The number comes from the window, so a second form gets its
// own record.
LineTarget formTarget(DesignWindow* window) {
  LineTarget t;
  t.window = window;
  t.form = window->number();
  t.formRec = formRecord(t.form);
  return t;
}
}  // namespace

TEST_P(RoundTripTest, LineReadsBackIntoTheSamePlaces) {
  const KindCase& k = GetParam();
  DesignControl* c = place(k.kind);
  k.setup(*c, rec());
  // Writes the control's line and reads it into a new form; a null copy means it did not come
  // back.
  DesignControl* copy = reopenInto(c, addForm());
  ASSERT_NE(copy, nullptr);
  const LineSpec& layout = controlLine(c->kind());
  // Both sides go through the same table, so any field the reader puts somewhere other than where
  // the writer took it shows as a differing value.
  EXPECT_EQ(fieldValues(layout, targetOf(copy)), fieldValues(layout, targetOf(c)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTripTest, ::testing::ValuesIn(kinds::kCases),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(FormFileTest, FormLineAndDeclarationsReadBack) {
  FormRec& r = rec();
  r.Left = 5;
  r.Width = 400;
  r.IcoHandle = QStringLiteral("icons\\f.ico");
  r.Hint = QStringLiteral("a,b\r\nc");
  r.WindowState = 2;
  r.PublicDeclarations = QStringLiteral("Dim a, b\r\nDim c");
  w->setWindowTitle(QStringLiteral("Hello, world"));
  setFormBackColor(w, 255);
  setCode(QStringLiteral("Form1.OnResize"), QStringLiteral("a, b\r\nc"));
  const QStringList lines = fileLines();
  DesignWindow* other = addForm();

  // The form line is the first of the file and the declarations line the third; value() gives an
  // empty line rather than indexing past the end.
  for (const auto& [layout, line] : {std::pair{&formLine(), lines.first()}, std::pair{&declarationsLine(), lines.value(2)}}) {
    EXPECT_EQ(applyFields(*layout, parseLine(*layout, line, Mode::FormFile), formTarget(other), Mode::FormFile), QStringList{});
    EXPECT_EQ(fieldValues(*layout, formTarget(other)), fieldValues(*layout, formTarget(w)));
  }
}

TEST_F(FormFileTest, OlderLinesWithoutTheNewFieldsLeaveThemAsTheyWere) {
  DesignControl* c = place("CheckBox");
  rec().CheckBoxes[1].Cursor = 7;
  setProxyColor(c, ProxyColor::Back, 99);
  // This line has no Cursor tag and no back colour, so the values set just above must stay.
  const QString older = QStringLiteral(
      "[CheckBox]   (1) {Form1Check1}  Left<16>Left   Top<24>Top   Width<145>Width   Height<17>Height   String<Old>String  "
      "Checked<1>Checked  Enabled<0>Enabled   FontName<Arial>FontName  FontSize<8>FontSize  FontBold<0>FontBold  "
      "FontItalic<0>FontItalic  FontClr<0>FontClr  Tip<>Tip  TabOrder<0>TabOrder   Visible<1>Visible  Click<x>Click");
  const LineSpec& layout = controlLine(ControlKind::CheckBox);
  const ParsedLine parsed = parseLine(layout, older, Mode::FormFile);
  EXPECT_EQ(parsed.number, QStringLiteral("1"));
  EXPECT_EQ(parsed.name, QStringLiteral("Form1Check1"));

  EXPECT_EQ(applyFields(layout, parsed, targetOf(c), Mode::FormFile), QStringList{});
  EXPECT_EQ(c->caption(), "Old");
  EXPECT_TRUE(c->value());
  EXPECT_EQ(rec().CheckBoxes[1].Enabled, 0);
  // Click code lands under the kind and index, CheckBox1, not under the name in braces.
  EXPECT_EQ(project().EventCode.value(QStringLiteral("Form1.CheckBox1.OnClick")), "x");
  EXPECT_EQ(rec().CheckBoxes[1].Cursor, 7) << "not given";
  EXPECT_EQ(proxyColor(c, ProxyColor::Back), 99) << "not given";
}

TEST(FormLists, PopupItemListsAndMenuListsTakeApartAsTheyWereJoined) {
  PopupMenuData popup;
  PopupItemRec item;
  item.Name = QStringLiteral("ppmA");
  item.Caption = QStringLiteral("&A, b");
  item.SubItemCount = 2;
  item.SubItems.append({QStringLiteral("s1"), QStringLiteral("One")});
  item.SubItems.append({QStringLiteral("s2"), QString()});
  PopupItemRec plain;
  plain.Name = QStringLiteral("ppmB");
  popup.Items << item << plain;
  // The parsed data has one more entry at the front of Items and of each SubItems list than was
  // joined. Two items come back as three, the first at index 1 with its second sub-item at index
  // 2, and empty text gives just that front entry. Joining it again still gives the same text.
  const auto back = parsePopupItemList(popupItemList(&popup));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(popupItemList(&*back), popupItemList(&popup));
  EXPECT_EQ(back->Items.size(), 3);
  EXPECT_EQ(back->Items[1].SubItems.value(2).Name, "s2");
  EXPECT_EQ(parsePopupItemList(QString())->Items.size(), 1);
  // Malformed lists give no value at all rather than part of one.
  for (const QString& broken : {QStringLiteral("a\u008D1\u008D"), QStringLiteral("a\u008Dx\u008Dn\u008Dnoend\u008D")})
    EXPECT_FALSE(parsePopupItemList(broken).has_value()) << broken.toStdString();

  // Menu captions come back as given, empty and comma-holding ones included; text without the
  // list's marks is refused.
  for (const QStringList& captions : {QStringList{}, QStringList{QStringLiteral("&Open"), QString(), QStringLiteral("a,b")}})
    EXPECT_EQ(parseMenuList(menuList(captions)), captions);
  EXPECT_FALSE(parseMenuList(QStringLiteral("Open")).has_value());
}
