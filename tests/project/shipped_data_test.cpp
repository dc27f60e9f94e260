// The data files that ship in the program folder: they must load, and their
// texts must have the inner structure that the property grid, the code window
// and the generator rely on.
#include <QIcon>
#include <QImage>
#include <QSet>
#include <algorithm>
#include <cstring>

#include "platform/cp1252.h"
#include "support/test_env.h"
#include "project/data_files.h"
#include "project/event_vocabulary.h"

namespace {
using namespace datamarks;

// The form and every control kind; each must have a property list in the data files.
const QStringList kKinds = {"Form",       "Button",     "TextBox",    "RichTextBox",  "Label",
                            "Image",      "CheckBox",   "OptionButton", "ListBox",    "ComboBox",
                            "HtmlViewer", "Time",       "OpenDialog", "SaveDialog",   "FileStream",
                            "WinSock",    "PopupMenu",  "TransparentFrame"};

// Marker characters in the order the grid tests them.
const QList<QChar> kMarkers = {QChar(0x017E), QChar(0x2014), QChar(0x02DC), QChar(0x2122),
                               QChar(0x0161), QChar(0x203A), QChar(0x0153), QChar(0x009D),
                               QChar(0x0178), QChar(0x00A1), QChar(0x00A2)};
// The marker after which parseEntry splits the rest of an entry into choices.
const QChar kChoiceList(0x017E);

// One property-list entry as parseEntry splits it; a null marker means the value is typed.
struct PropEntry {
  QString name;
  QChar marker;  // null: typed value
  QStringList choices;
  QString rest;  // text after a non-choice marker (must be empty)
};

// Tries the markers in kMarkers order and splits at the first one found past position 0. A marker
// earlier in that list therefore wins over one that stands earlier in the text, and a marker at
// position 0 is no split. A choice marker with nothing after it gives no choices; any other marker
// keeps its tail in rest.
PropEntry parseEntry(const QString& e) {
  PropEntry p;
  for (QChar m : kMarkers) {
    const qsizetype at = e.indexOf(m);
    if (at > 0) {
      p.name = e.left(at);
      p.marker = m;
      const QString tail = e.mid(at + 1);
      if (m == kChoiceList) {
        if (!tail.isEmpty()) p.choices = tail.split(ChoiceMark);
      } else {
        p.rest = tail;
      }
      return p;
    }
  }
  p.name = e;
  return p;
}

QList<PropEntry> entriesOf(const QString& kind) {
  QList<PropEntry> out;
  // PropLists is keyed by the kind in capitals, with entries separated by LineMark; a missing kind
  // gives no entries.
  const QString text = dataFiles().PropLists.value(kind.toUpper());
  if (text.isEmpty()) return out;
  for (const QString& e : text.split(LineMark)) out << parseEntry(e);
  return out;
}

// The fields of a data line as a sequential reader sees them (commas and quotes).
QStringList fieldsOf(const QString& line) {
  QStringList fields;
  qsizetype i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    QString f;
    if (i < line.size() && line[i] == '"') {
      const qsizetype end = line.indexOf('"', i + 1);
      f = line.mid(i + 1, (end < 0 ? line.size() : end) - i - 1);
      i = end < 0 ? line.size() : end + 1;
      while (i < line.size() && line[i] != ',') ++i;
    } else {
      const qsizetype end = line.indexOf(',', i);
      f = line.mid(i, (end < 0 ? line.size() : end) - i);
      i = end < 0 ? line.size() : end;
    }
    fields << f;
    // Steps over the comma; at the end of the line this ends the loop.
    ++i;  // past the comma
  }
  return fields;
}

class ShippedDataTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Loads the Add002, Add001 and Add004 data before each test, so dataFiles() is filled when the
    // test reads it.
    CargarAdd002();
    CargarAdd001();
    CargarAdd004();
  }
};

TEST_F(ShippedDataTest, EveryKindHasWellFormedPropertyEntries) {
  // Parent's choices are the form's objects, so an empty list is allowed there.
  const QSet<QString> noChoicesNeeded = {"Parent"};  // the grid lists the form's objects
  for (const QString& kind : kKinds) {
    SCOPED_TRACE(kind.toStdString());
    ASSERT_TRUE(dataFiles().PropLists.contains(kind));
    const QList<PropEntry> entries = entriesOf(kind);
    // FileStream has no properties to list, so its text must be empty.
    if (kind == "FileStream") {
      EXPECT_TRUE(entries.isEmpty());
      continue;
    }
    ASSERT_FALSE(entries.isEmpty());
    QSet<QString> names;
    for (const PropEntry& p : entries) {
      SCOPED_TRACE(p.name.toStdString());
      EXPECT_FALSE(p.name.isEmpty());
      EXPECT_TRUE(p.rest.isEmpty()) << "text after the marker";
      // Names must be printable ASCII.
      for (QChar c : p.name) EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F);
      EXPECT_FALSE(names.contains(p.name)) << "row listed twice";
      names << p.name;
      if (p.marker == kChoiceList && !noChoicesNeeded.contains(p.name)) {
        EXPECT_FALSE(p.choices.isEmpty());
        for (const QString& c : p.choices) EXPECT_FALSE(c.isEmpty());
      }
    }
    // A choice list is read up to the separator that follows it.
    EXPECT_NE(entries.last().marker, kChoiceList);
  }
}

TEST_F(ShippedDataTest, RowsTheGridAndGeneratorUseCarryTheirEditors) {
  struct Row {
    const char* kind;
    const char* name;
    QChar marker;
  };
  // The editor markers named by what they edit; none, a null QChar, means a typed value.
  const QChar none, boolean(0x2014), bitmap(0x02DC), icon(0x2122), font(0x0161), colour(0x203A),
      folder(0x009D), items(0x0178), anyFile(0x00A1), html(0x00A2);
  const Row rows[] = {
      {"Form", "Caption", none},          {"Form", "BorderStyle", kChoiceList},
      {"Form", "Center", boolean},        {"Form", "Cursor", kChoiceList},
      {"Form", "Color", colour},          {"Form", "Icon(App)", icon},
      {"Form", "IcoHandle", icon},        {"Form", "WindowState", kChoiceList},
      {"Form", "Left", none},             {"Form", "Height", none},
      {"Button", "BmpHandle", bitmap},    {"Button", "Font", font},
      {"Button", "FontColor", colour},    {"Button", "Default", boolean},
      {"Button", "TabOrder", none},       {"Image", "IcoHandle", icon},
      {"Image", "Stretch", boolean},      {"RichTextBox", "ScrollBars", kChoiceList},
      {"RichTextBox", "HideScrollBars", boolean}, {"ListBox", "AddItems", items},
      {"ComboBox", "AddItems", items},    {"PopupMenu", "AddItems", items},
      {"PopupMenu", "Parent", kChoiceList}, {"PopupMenu", "Alignment", kChoiceList},
      {"HtmlViewer", "Navigate", html},   {"OpenDialog", "FileName", anyFile},
      {"SaveDialog", "InitialDir", folder}, {"Time", "Interval", none},
      {"WinSock", "Family", kChoiceList}, {"WinSock", "WMessage", none},
      {"TransparentFrame", "Align", kChoiceList}, {"TransparentFrame", "TranspColor", colour},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.kind) + "." + r.name);
    bool found = false;
    for (const PropEntry& p : entriesOf(r.kind)) {
      if (p.name != r.name) continue;
      found = true;
      EXPECT_EQ(p.marker, r.marker);
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(ShippedDataTest, ChoicePositionsAreTheNumbersTheProgramReceives) {
  auto choices = [](const QString& kind, const QString& name) {
    for (const PropEntry& p : entriesOf(kind))
      if (p.name == name) return p.choices;
    return QStringList();
  };
  // Positions count from 0 and must stay put, since the index is what the program receives.
  EXPECT_EQ(choices("Form", "BorderStyle").value(2), "bsSizeable");  // a new form's
  EXPECT_EQ(choices("Form", "WindowState"), QStringList({"wsNormal", "wsMinimized", "wsMaximized"}));
  EXPECT_EQ(choices("TransparentFrame", "Align").value(5), "alClient");  // a new frame's
  EXPECT_EQ(choices("PopupMenu", "Alignment").value(0), "paLeft");
  EXPECT_EQ(choices("RichTextBox", "ScrollBars").value(3), "ssBoth");
  EXPECT_EQ(choices("WinSock", "Type").value(0), "SOCK_STREAM");

  const QStringList cursors = choices("Form", "Cursor");
  EXPECT_EQ(cursors.value(0), "crDefault");
  EXPECT_EQ(cursors.value(11), "crHourGlass");
  // Every kind with a Cursor row must offer the same list as Form.
  for (const QString& kind : kKinds)
    for (const PropEntry& p : entriesOf(kind))
      if (p.name == "Cursor") EXPECT_EQ(p.choices, cursors) << kind.toStdString();
}

TEST_F(ShippedDataTest, NamesSearchedInAListTextFindTheirOwnEntry) {
  // Choice names are looked up by the first occurrence of the property's name in
  // the list text, so no earlier entry or choice may contain it.
  struct Search {
    const char* kind;
    const char* name;
  };
  const Search searches[] = {{"FORM", "cursor"},           {"FORM", "borderstyle"},
                             {"TEXTBOX", "borderstyle"},   {"RICHTEXTBOX", "borderstyle"},
                             {"LISTBOX", "borderstyle"},   {"POPUPMENU", "alignment"}};
  for (const Search& s : searches) {
    // Lowered so the search ignores case. The first hit must begin an entry and be followed at
    // once by the choice marker; otherwise a longer name, or a choice holding the word, was found
    // first.
    const QString text = dataFiles().PropLists.value(s.kind).toLower();
    const qsizetype at = text.indexOf(QLatin1String(s.name));
    ASSERT_GE(at, 0) << s.kind << " " << s.name;
    EXPECT_TRUE(at == 0 || text[at - 1] == LineMark) << s.kind << " " << s.name;
    EXPECT_EQ(text[at + qsizetype(strlen(s.name))], kChoiceList) << s.kind << " " << s.name;
  }
}

TEST_F(ShippedDataTest, PropertyFileHasOneHeaderLinePerKind) {
  // Each kind needs its header line, matched in any case, exactly once.
  const QStringList& lines = dataFiles().PropDefLines;
  for (const QString& kind : kKinds) {
    EXPECT_TRUE(events::hasKindHeader(kind, lines)) << kind.toStdString();
    const auto count = std::count_if(lines.begin(), lines.end(), [&](const QString& l) {
      return l.startsWith("[" + kind + "]", Qt::CaseInsensitive);
    });
    EXPECT_EQ(count, 1) << kind.toStdString();
  }
}

TEST_F(ShippedDataTest, CodeWindowFindsEveryWordListItAsksFor) {
  const DataFiles& d = dataFiles();
  const QStringList arrays = {"popupmnu", "htmlviewer", "button",      "combobox",   "optionbutton",
                              "checkbox", "textbox",    "listbox",     "richtextbox", "opendialog",
                              "time",     "savedialog", "filestream",  "transparentframe",
                              "winsock",  "label"};
  // Member lists are needed for every object array, the built-in objects, and the form, menu and
  // item types. The completion lists use images where the member lists use image.
  QStringList memberKeys = arrays;
  memberKeys << "as" << "clipboard" << "application" << "font" << "screen" << "form" << "menu"
             << "item(menu)" << "image";
  for (const QString& k : memberKeys) EXPECT_FALSE(d.MemberLists.value(k).isEmpty()) << k.toStdString();

  QStringList completionKeys = arrays;
  completionKeys << "form" << "menu" << "item(menu)" << "images";
  for (const QString& k : completionKeys) EXPECT_TRUE(d.CompletionLists.contains(k)) << k.toStdString();
  EXPECT_TRUE(d.CompletionLists.value("form").split(LineMark).contains("OnShow"));
  EXPECT_EQ(d.CompletionLists.value("time"), "OnTimer");

  // The objects examiner: every listed type has members and a help topic.
  ASSERT_FALSE(d.ListaObjetos.isEmpty());
  for (const QString& type : d.ListaObjetos) {
    const QString t = type.toLower();
    EXPECT_FALSE(d.MemberLists.value(t).isEmpty()) << t.toStdString();
    // The font help topic is keyed font% rather than font.
    EXPECT_TRUE(d.HelpTopics.contains(t == "font" ? "font%" : t)) << t.toStdString();
  }
  for (const char* key : {"openfile", "closeclip", "colorfont", "linerich", "alignmentpop",
                          "connectwinsock"})
    EXPECT_TRUE(d.HelpTopics.contains(key)) << key;
  // The openfile topic must hold real line breaks and no comma mark.
  EXPECT_FALSE(d.HelpTopics.value("openfile").contains(CommaMark2));
  EXPECT_TRUE(d.HelpTopics.value("openfile").contains("\r\n"));
}

TEST_F(ShippedDataTest, FunctionTabsNameCataloguedFunctions) {
  const DataFiles& d = dataFiles();
  // ListColFunc ends with one empty entry, so HelpTexts lines up with it index by index and LEFT$
  // finds its own help.
  ASSERT_GT(d.ListColFunc.size(), 100);
  EXPECT_TRUE(d.ListColFunc.last().isEmpty());
  EXPECT_EQ(d.HelpTexts.size(), d.ListColFunc.size() - 1);
  const qsizetype left = d.ListColFunc.indexOf("LEFT$");
  ASSERT_GE(left, 0);
  EXPECT_TRUE(d.HelpTexts[left].startsWith("LEFT$(text, n)\r\n"));

  // Lines 1 and 2 hold three fields; fields 2 and 3 are "*"-joined lists.
  const QStringList lines = readDataFileLines("Add002.tq");
  ASSERT_GE(lines.size(), 3);
  const QStringList fields = fieldsOf(lines[0]) + fieldsOf(lines[1]);
  ASSERT_EQ(fields.size(), 3);
  for (int f = 1; f <= 2; ++f) {
    const QStringList names = fields[f].split('*').mid(1);
    EXPECT_GT(names.size(), 10);
    for (const QString& n : names) EXPECT_TRUE(d.ListColFunc.contains(n)) << n.toStdString();
  }
}

TEST_F(ShippedDataTest, KeywordFileIsOneFieldOfSlashSeparatedKeywords) {
  // Add003.tq is a single line and a single field; its words split on / and none may be blank.
  const QStringList lines = readDataFileLines("Add003.tq");
  ASSERT_EQ(lines.size(), 1);
  ASSERT_EQ(fieldsOf(lines[0]).size(), 1);
  const QStringList words = lines[0].split('/');
  EXPECT_TRUE(words.contains("DIM"));
  EXPECT_TRUE(words.contains("SUB"));
  for (const QString& w : words) EXPECT_FALSE(w.trimmed().isEmpty());
}

TEST_F(ShippedDataTest, IconAndLibraryAreUsable) {
  // The icon must load both as a QIcon and as a 32 x 32 QImage.
  const QIcon icon(file("IconApp.ico"));
  EXPECT_FALSE(icon.isNull());
  const QImage image(file("IconApp.ico"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(32, 32));
  // The compiler swaps it for its stub's icon: one 32 x 32, 16-colour image, 766 bytes.
  const QByteArray bytes = readFile("IconApp.ico");
  ASSERT_EQ(bytes.size(), 766);
  EXPECT_EQ(bytes.left(10), QByteArray("\0\0\1\0\1\0\x20\x20\x10\0", 10));

  // The generated source declares these classes, which the library provides.
  const QString lib = cp1252::decode(readFile("Tarvelle1.lib"));
  EXPECT_TRUE(lib.contains("TYPE QGlassFrame EXTENDS"));
  EXPECT_TRUE(lib.contains("TYPE QOleContainer EXTENDS"));
  EXPECT_TRUE(lib.contains("CONST AF_INET"));
}
}  // namespace
